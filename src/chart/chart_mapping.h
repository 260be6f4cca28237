// Where values stand in a chart's plot area, and back.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "chart/geometry.h"

namespace chart {

class ChartMapping {
 public:
  ChartMapping() = default;
  // `plot` in pixels shows x from `xLow` to `xHigh` left to right and y from `yLow` to `yHigh` bottom
  // to top; `entriesX` are the x values of the chart's entries, in order.
  ChartMapping(Rect plot, std::pair<double, double> xRange, std::pair<double, double> yRange,
               std::vector<double> entriesX);

  Rect plotArea() const { return plot_; }
  std::pair<double, double> xRange() const { return {xLow_, xHigh_}; }
  std::pair<double, double> yRange() const { return {yLow_, yHigh_}; }

  Point toPixel(double x, double y) const;
  // The (x, y) values a pixel stands for (also outside the plot area).
  Point toValue(Point pixel) const;
  // The entry whose x is nearest the pixel's, left and right only; none for a chart without entries.
  std::optional<std::size_t> entryNearest(Point pixel) const;

 private:
  Rect plot_{0, 0, 1, 1};
  double xLow_ = 0, xHigh_ = 1, yLow_ = 0, yHigh_ = 1;
  std::vector<double> entriesX_;
};

}  // namespace chart
