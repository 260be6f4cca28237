// The --plot picture: the aircraft's tables as line charts under a heading, in a grid of at most four
// columns, drawn one band of rows at a time so that the whole picture is never held at once.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "chart/canvas.h"
#include "report/tables.h"

namespace chart {

struct PictureSize {
  int width = 0, height = 0;
  friend bool operator==(PictureSize a, PictureSize b) = default;
};

// The picture's size for `charts` charts (one cell for the "No tables" text when there are none).
PictureSize TablePlotSize(std::size_t charts);

// The picture's bands from the top: the heading, then each row of charts (or the note of none).
struct PictureBand {
  int top = 0, height = 0;
};
std::vector<PictureBand> TablePlotBands(std::size_t charts);

// Draws what falls in band `band` of the picture; `heading` is UTF-8.
void DrawTablePlotBand(Canvas& canvas, const std::vector<report::TableChart>& charts,
                       const std::string& heading, std::size_t band);

}  // namespace chart
