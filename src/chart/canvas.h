// What a chart is drawn on: the few shapes and texts its layout needs, so that one layout serves the
// window's painter and the --plot picture's own rasteriser. Texts are UTF-8.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "chart/geometry.h"

namespace chart {

// The chart's text and its bold titles; the picture's heading and its note, larger.
enum class FontRole { kText, kTitle, kHeading, kNote };

enum class HorizontalAlign { kLeft, kCentre, kRight };
enum class VerticalAlign { kTop, kCentre };

struct TextAlign {
  HorizontalAlign horizontal = HorizontalAlign::kCentre;
  VerticalAlign vertical = VerticalAlign::kCentre;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // How far a text advances, and the height of a line (ascent and descent).
  virtual double TextWidth(FontRole role, std::string_view text) = 0;
  virtual double LineHeight(FontRole role) = 0;

  virtual void Line(Point from, Point to, const Pen& pen) = 0;
  virtual void Polyline(std::span<const Point> points, const Pen& pen) = 0;
  virtual void FillRect(const Rect& rect, Colour colour) = 0;
  virtual void OutlineRect(const Rect& rect, const Pen& pen) = 0;
  // A circle filled with `fill` (none: left as it is) and outlined with `pen`.
  virtual void Circle(Point centre, double radius, const Pen& pen, std::optional<Colour> fill) = 0;
  // Shapes drawn from now on are cut to `clip`; none: not cut.
  virtual void SetClip(std::optional<Rect> clip) = 0;
  // One line of text placed in `box`; `upright` turns it a quarter left (read bottom to top), placed
  // in `box` as it stands on the surface.
  virtual void Text(const Rect& box, TextAlign align, FontRole role, Colour colour, std::string_view text,
                    bool upright = false) = 0;
};

}  // namespace chart
