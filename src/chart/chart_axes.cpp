#include "chart/chart_axes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace chart {
namespace {

constexpr int kValueTicks = 5;

// 1, 2 or 5 times a power of ten, at least `rough`.
double RoundStep(double rough) {
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double m : {1.0, 2.0, 5.0})
    if (m * power >= rough * (1 - 1e-9)) return m * power;
  return 10 * power;
}

// The least and greatest finite value of `values`; none when there is none.
std::optional<std::pair<double, double>> FiniteSpan(const std::vector<double>& values) {
  std::optional<std::pair<double, double>> span;
  for (const double v : values)
    if (std::isfinite(v))
      span = span ? std::pair{std::min(span->first, v), std::max(span->second, v)} : std::pair{v, v};
  return span;
}

std::string Printed(const char* format, double v) {
  char text[64];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

}  // namespace

double ValueStep(std::pair<double, double> range) {
  return RoundStep((range.second - range.first) / kValueTicks);
}

std::vector<double> Ticks(double low, double high, double step) {
  if (!(step > 0) || (high - low) / step > 200) return {low, high};
  std::vector<double> ticks;
  for (double k = std::ceil(low / step - 1e-9); k * step <= high + step * 1e-9; ++k)
    ticks.push_back(k * step == 0 ? 0.0 : k * step);  // never "-0"
  return ticks;
}

std::string ValueLabel(double v) {
  return Printed("%.6g", v);
}

std::string EntryLabel(double v, double step) {
  return step >= 1 ? Printed("%.0f", v) : ValueLabel(v);
}

std::pair<double, double> EntryRange(const report::TableChart& chart) {
  const auto span = FiniteSpan(chart.x);
  if (!span) return {0, 1};
  if (span->first == span->second) return {span->first - 1, span->second + 1};
  return *span;
}

std::pair<double, double> FittedValueRange(const ChartPicture& picture) {
  if (picture.valueRange && picture.valueRange->first < picture.valueRange->second)
    return *picture.valueRange;
  // A value no chart can show (a point table's file may hold any bits) leaves the axis as it would be.
  double low = INFINITY, high = -INFINITY;
  for (const report::TableChart* c : {picture.chart, picture.overlay})
    if (const auto span = c != nullptr ? FiniteSpan(c->y) : std::nullopt) {
      low = std::min(low, span->first);
      high = std::max(high, span->second);
    }
  if (low > high) return {0, 1};
  if (low == high) {
    --low;
    ++high;
  }
  const double step = ValueStep({low, high});
  if (!std::isfinite(step)) return {low, high};  // values at the ends of what a double holds
  return {std::floor(low / step) * step, std::ceil(high / step) * step};
}

}  // namespace chart
