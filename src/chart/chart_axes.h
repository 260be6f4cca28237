// A chart's axes: the ranges they show, their labelled ticks and the labels' texts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "chart/chart_picture.h"

namespace chart {

// The value axis's range for `picture`: both series' values with round numbers at the ends (a flat
// table gets one unit each side), or the range given.
std::pair<double, double> FittedValueRange(const ChartPicture& picture);

// The entry axis's range: the table's finite x values (one unit each side of a single one).
std::pair<double, double> EntryRange(const report::TableChart& chart);

// 1, 2 or 5 times a power of ten, near a fifth of the range.
double ValueStep(std::pair<double, double> range);

// The multiples of `step` within [low, high] (a step that would give thousands of them: the ends).
std::vector<double> Ticks(double low, double high, double step);

std::string ValueLabel(double v);
// An entry axis's label: whole numbers for whole steps.
std::string EntryLabel(double v, double step);

}  // namespace chart
