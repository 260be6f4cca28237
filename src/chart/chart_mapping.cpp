#include "chart/chart_mapping.h"

#include <cmath>

namespace chart {
namespace {

// Where `v` stands between `low` (0) and `high` (1), and back: in halves, so that a range as wide as
// doubles go does not overflow.
double Fraction(double v, double low, double high) {
  return (v / 2 - low / 2) / (high / 2 - low / 2);
}
double Between(double fraction, double low, double high) {
  return low * (1 - fraction) + high * fraction;
}

}  // namespace

ChartMapping::ChartMapping(Rect plot, std::pair<double, double> xRange, std::pair<double, double> yRange,
                           std::vector<double> entriesX)
    : plot_(plot),
      xLow_(xRange.first),
      xHigh_(xRange.second),
      yLow_(yRange.first),
      yHigh_(yRange.second),
      entriesX_(std::move(entriesX)) {}

Point ChartMapping::toPixel(double x, double y) const {
  return {plot_.left + Fraction(x, xLow_, xHigh_) * plot_.width,
          plot_.bottom() - Fraction(y, yLow_, yHigh_) * plot_.height};
}

Point ChartMapping::toValue(Point pixel) const {
  return {Between((pixel.x - plot_.left) / plot_.width, xLow_, xHigh_),
          Between((plot_.bottom() - pixel.y) / plot_.height, yLow_, yHigh_)};
}

std::optional<std::size_t> ChartMapping::entryNearest(Point pixel) const {
  if (entriesX_.empty()) return std::nullopt;
  const double x = toValue(pixel).x;
  std::size_t best = 0;
  for (std::size_t i = 1; i < entriesX_.size(); ++i)
    if (std::fabs(entriesX_[i] - x) < std::fabs(entriesX_[best] - x)) best = i;
  return best;
}

}  // namespace chart
