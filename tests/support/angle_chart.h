// A table's chart as the chart tests draw it: TableA03 of the given entries against an angle axis
// with ticks every 10.
#pragma once

#include <utility>
#include <vector>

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

}  // namespace testing_support
