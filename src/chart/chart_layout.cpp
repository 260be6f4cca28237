#include "chart/chart_layout.h"

#include <algorithm>

#include "chart/chart_axes.h"

namespace chart {

ChartFrame FrameOf(const ChartPicture& picture, const Rect& cell, Canvas& canvas) {
  ChartFrame f;
  f.xRange = EntryRange(*picture.chart);
  f.yRange = FittedValueRange(picture);
  // A chart without a tick spacing of its own (points at any x) gets round numbers, as the values do.
  f.xStep = picture.chart->xTicks > 0 ? picture.chart->xTicks : ValueStep(f.xRange);
  f.xTicks = Ticks(f.xRange.first, f.xRange.second, f.xStep);
  f.yTicks = Ticks(f.yRange.first, f.yRange.second, ValueStep(f.yRange));
  double labelWidth = 0;
  for (const double y : f.yTicks)
    labelWidth = std::max(labelWidth, canvas.TextWidth(FontRole::kText, ValueLabel(y)));
  const double line = canvas.LineHeight(FontRole::kText);
  double top = cell.top + kCellPadding;
  f.title = {cell.left + kCellPadding, top, cell.width - 2 * kCellPadding,
             canvas.LineHeight(FontRole::kTitle)};
  top = f.title.bottom() + 4;
  if (picture.overlay != nullptr) {
    f.legend = {cell.left + kCellPadding, top, cell.width - 2 * kCellPadding, line};
    top = f.legend.bottom() + 2;
  }
  top += line / 2;  // room for the top tick's label
  // Left: the axis title turned upright, then the tick labels. Below: tick labels and the axis title.
  const double left = cell.left + kCellPadding + line + 4 + labelWidth + 6;
  const double lastLabel =
      f.xTicks.empty() ? 0 : canvas.TextWidth(FontRole::kText, EntryLabel(f.xTicks.back(), f.xStep));
  const double right = cell.right() - kCellPadding - std::max(4.0, lastLabel / 2);
  const double bottom = cell.bottom() - kCellPadding - 2 * line - 8;
  f.plot = Rect::Between({left, top}, {std::max(left + 1, right), std::max(top + 1, bottom)});
  return f;
}

ChartMapping MappingOf(const ChartPicture& picture, const ChartFrame& frame) {
  return ChartMapping(frame.plot, frame.xRange, frame.yRange, picture.chart->x);
}

ChartMapping LayOutChart(const ChartPicture& picture, const Rect& cell, Canvas& canvas) {
  return MappingOf(picture, FrameOf(picture, cell, canvas));
}

}  // namespace chart
