// A text cut to the width it is shown in, with an ellipsis where it was cut.
#pragma once

#include <string>
#include <string_view>

#include "chart/canvas.h"

namespace chart {

enum class Elide { kRight, kMiddle };

// `text` (UTF-8) whole when it fits `width`, else as much of it as fits with "…" at its end or middle.
std::string Fitted(Canvas& canvas, FontRole role, std::string_view text, double width, Elide elide);

}  // namespace chart
