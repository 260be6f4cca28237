// A table's chart as the chart tests draw it: TableA03 of the given entries against an angle axis
// with ticks every 10; and a picture of one against another aircraft's, entries 3 and 4 selected.
#pragma once

#include <utility>
#include <vector>

#include "chart/chart_picture.h"
#include "report/tables.h"

namespace testing_support {

inline report::TableChart AngleChart(std::vector<double> x, std::vector<double> y) {
  report::TableChart c;
  c.name = c.title = "TableA03";
  c.xAxis = "angle";
  c.xTicks = 10;
  c.x = std::move(x);
  c.y = std::move(y);
  return c;
}

inline chart::ChartPicture OverlaidPicture(const report::TableChart& own, const report::TableChart& other) {
  chart::ChartPicture picture;
  picture.chart = &own;
  picture.overlay = &other;
  picture.chartLabel = "This aircraft";
  picture.overlayLabel = "Other";
  picture.selection = std::pair<std::size_t, std::size_t>{3, 4};
  return picture;
}

}  // namespace testing_support
