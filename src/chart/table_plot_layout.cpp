#include "chart/table_plot_layout.h"

#include <algorithm>

#include "chart/chart_drawing.h"

namespace chart {
namespace {

constexpr int kCellWidth = 420;
constexpr int kCellHeight = 300;
constexpr int kHeadingHeight = 36;
constexpr int kMaxColumns = 4;

int Columns(std::size_t charts) {
  return static_cast<int>(std::clamp<std::size_t>(charts, 1, kMaxColumns));
}

int Rows(std::size_t charts) {
  return charts == 0 ? 1 : static_cast<int>((charts + kMaxColumns - 1) / kMaxColumns);
}

}  // namespace

PictureSize TablePlotSize(std::size_t charts) {
  return {Columns(charts) * kCellWidth, kHeadingHeight + Rows(charts) * kCellHeight};
}

std::vector<PictureBand> TablePlotBands(std::size_t charts) {
  std::vector<PictureBand> bands = {{0, kHeadingHeight}};
  for (int row = 0; row < Rows(charts); ++row)
    bands.push_back({kHeadingHeight + row * kCellHeight, kCellHeight});
  return bands;
}

void DrawTablePlotBand(Canvas& canvas, const std::vector<report::TableChart>& charts,
                       const std::string& heading, std::size_t band) {
  const PictureSize size = TablePlotSize(charts.size());
  if (band == 0) {
    canvas.Text({0, 0, static_cast<double>(size.width), kHeadingHeight}, {}, FontRole::kHeading, kBlack,
                heading);
    return;
  }
  const int row = static_cast<int>(band) - 1;
  const double top = kHeadingHeight + row * kCellHeight;
  if (charts.empty()) {
    canvas.Text({0, top, static_cast<double>(size.width), kCellHeight}, {}, FontRole::kNote, kBlack,
                "No tables in this file");
    return;
  }
  const int columns = Columns(charts.size());
  for (int column = 0; column < columns; ++column) {
    const std::size_t i = static_cast<std::size_t>(row * columns + column);
    if (i >= charts.size()) break;
    ChartPicture picture;
    picture.chart = &charts[i];
    DrawChart(canvas, picture, {static_cast<double>(column * kCellWidth), top, kCellWidth, kCellHeight});
  }
}

}  // namespace chart
