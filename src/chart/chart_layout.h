// Where a chart's parts lie in its cell: the title, the legend, the plot area and the ticks of its
// two axes, measured with the canvas's fonts.
#pragma once

#include <utility>
#include <vector>

#include "chart/canvas.h"
#include "chart/chart_mapping.h"
#include "chart/chart_picture.h"

namespace chart {

inline constexpr double kCellPadding = 8;

struct ChartFrame {
  Rect title, legend, plot;
  std::vector<double> xTicks, yTicks;
  double xStep = 1;
  std::pair<double, double> xRange, yRange;
};

ChartFrame FrameOf(const ChartPicture& picture, const Rect& cell, Canvas& canvas);
ChartMapping MappingOf(const ChartPicture& picture, const ChartFrame& frame);

// Where the plot area of `picture` lies in `cell` when drawn on `canvas`.
ChartMapping LayOutChart(const ChartPicture& picture, const Rect& cell, Canvas& canvas);

}  // namespace chart
