#include "chart/chart_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "chart/chart_axes.h"
#include "chart/chart_layout.h"
#include "chart/text_encoding.h"
#include "chart/text_fit.h"
#include "report/utf8_text.h"

namespace chart {
namespace {

constexpr Colour kLineColour{32, 159, 223};
constexpr Colour kOverlayColour{230, 115, 0};
constexpr Colour kSelectionBand{255, 214, 102, 110};
constexpr Colour kSelectedPoint{200, 30, 30};
constexpr Colour kGridColour{225, 225, 225};
constexpr Colour kAxisColour{110, 110, 110};

void DrawSeries(Canvas& canvas, const report::TableChart& chart, const ChartMapping& map, Colour colour,
                double radius) {
  // A point that is no finite number breaks the line rather than being drawn.
  const auto drawable = [&](std::size_t i) { return std::isfinite(chart.x[i]) && std::isfinite(chart.y[i]); };
  const std::size_t count = std::min(chart.x.size(), chart.y.size());
  std::vector<Point> run;
  for (std::size_t i = 0; i <= count; ++i) {
    if (i < count && drawable(i)) {
      run.push_back(map.toPixel(chart.x[i], chart.y[i]));
      continue;
    }
    if (run.size() > 1) canvas.Polyline(run, {colour, 2});
    run.clear();
  }
  for (std::size_t i = 0; i < count; ++i)
    if (drawable(i)) canvas.Circle(map.toPixel(chart.x[i], chart.y[i]), radius, {colour, 1.5}, kWhite);
}

void DrawLegend(Canvas& canvas, const ChartPicture& picture, const Rect& area) {
  double x = area.left;
  const double middle = area.centre().y;
  for (const auto& [colour, label] :
       {std::pair{kLineColour, &picture.chartLabel}, std::pair{kOverlayColour, &picture.overlayLabel}}) {
    canvas.Line({x, middle}, {x + 18, middle}, {colour, 2});
    const std::string text = Fitted(canvas, FontRole::kText, *label, area.width / 2 - 30, Elide::kMiddle);
    canvas.Text({x + 22, area.top, area.width / 2 - 26, area.height},
                {HorizontalAlign::kLeft, VerticalAlign::kCentre}, FontRole::kText, kBlack, text);
    x += area.width / 2;
  }
}

// The selected entries' stretch of the axis, half-way to their neighbours.
void DrawSelectionBand(Canvas& canvas, const ChartPicture& picture, const ChartMapping& map,
                       const Rect& plot) {
  const report::TableChart& chart = *picture.chart;
  const std::size_t last = chart.x.size() - 1;
  const std::size_t from = std::min(picture.selection->first, last);
  const std::size_t to = std::min(picture.selection->second, last);
  const auto edge = [&](std::size_t i, int side) {
    const std::size_t j = side < 0 ? (i == 0 ? 0 : i - 1) : std::min(i + 1, last);
    return map.toPixel(j == i ? chart.x[i] : (chart.x[i] + chart.x[j]) / 2, 0).x;
  };
  canvas.FillRect(Rect::Between({edge(from, -1), plot.top}, {edge(to, 1), plot.bottom()}), kSelectionBand);
}

void DrawAxes(Canvas& canvas, const report::TableChart& chart, const ChartFrame& f, const ChartMapping& map,
              const Rect& cell) {
  const double line = canvas.LineHeight(FontRole::kText);
  for (const double y : f.yTicks) {
    const double py = map.toPixel(0, y).y;
    canvas.Line({f.plot.left, py}, {f.plot.right(), py}, {kGridColour, 1});
  }
  for (const double x : f.xTicks) {
    const double px = map.toPixel(x, 0).x;
    canvas.Line({px, f.plot.top}, {px, f.plot.bottom()}, {kGridColour, 1});
  }
  for (const double y : f.yTicks) {
    const double py = map.toPixel(0, y).y;
    canvas.Text({cell.left, py - line / 2, f.plot.left - 6 - cell.left, line},
                {HorizontalAlign::kRight, VerticalAlign::kCentre}, FontRole::kText, kBlack, ValueLabel(y));
  }
  for (const double x : f.xTicks) {
    const double px = map.toPixel(x, 0).x;
    canvas.Text({px - 40, f.plot.bottom() + 4, 80, line}, {HorizontalAlign::kCentre, VerticalAlign::kTop},
                FontRole::kText, kBlack, EntryLabel(x, f.xStep));
  }
  canvas.Text(
      {f.plot.left, f.plot.bottom() + 6 + line, f.plot.width, line},
      {HorizontalAlign::kCentre, VerticalAlign::kTop}, FontRole::kText, kBlack,
      Fitted(canvas, FontRole::kText, report::Utf8From1252(chart.xAxis), f.plot.width, Elide::kRight));
  canvas.Text({cell.left + kCellPadding, f.plot.top, line, f.plot.height}, {}, FontRole::kText, kBlack,
              "value", true);
  canvas.OutlineRect(f.plot, {kAxisColour, 1});
}

}  // namespace

ChartMapping DrawChart(Canvas& canvas, const ChartPicture& picture, const Rect& cell) {
  const ChartFrame f = FrameOf(picture, cell, canvas);
  const ChartMapping map = MappingOf(picture, f);
  const report::TableChart& chart = *picture.chart;

  canvas.Text(
      f.title, {}, FontRole::kTitle, kBlack,
      Fitted(canvas, FontRole::kTitle, report::Utf8From1252(chart.title), f.title.width, Elide::kRight));
  if (picture.overlay != nullptr) DrawLegend(canvas, picture, f.legend);
  if (picture.selection && !chart.x.empty()) DrawSelectionBand(canvas, picture, map, f.plot);
  DrawAxes(canvas, chart, f, map, cell);

  // The lines, clipped to the plot area (a value range held still during a drag may leave some out).
  canvas.SetClip(f.plot.grownBy(5));
  const double radius =
      f.plot.width / static_cast<double>(std::max<std::size_t>(chart.x.size(), 1)) > 12 ? 3.5 : 2.5;
  if (picture.overlay != nullptr) DrawSeries(canvas, *picture.overlay, map, kOverlayColour, radius);
  DrawSeries(canvas, chart, map, kLineColour, radius);
  if (picture.selection)
    for (std::size_t i = picture.selection->first; i <= picture.selection->second && i < chart.y.size(); ++i)
      if (std::isfinite(chart.x[i]) && std::isfinite(chart.y[i]))
        canvas.Circle(map.toPixel(chart.x[i], chart.y[i]), radius + 0.5, {kSelectedPoint, 1.5},
                      kSelectedPoint);
  canvas.SetClip(std::nullopt);
  return map;
}

}  // namespace chart
