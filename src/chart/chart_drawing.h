// One table's line chart: its title, labelled axes with ticks and a grid, the line through its
// entries, optionally another aircraft's table overlaid in a second colour with a legend, and a
// highlighted range of entries.
#pragma once

#include "chart/canvas.h"
#include "chart/chart_mapping.h"
#include "chart/chart_picture.h"

namespace chart {

// Draws `picture` into `cell`; returns its mapping.
ChartMapping DrawChart(Canvas& canvas, const ChartPicture& picture, const Rect& cell);

}  // namespace chart
