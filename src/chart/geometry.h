// Points, rectangles and colours of a chart, in pixels of the surface it is drawn on (y down).
#pragma once

#include <cstdint>

namespace chart {

struct Point {
  double x = 0, y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
  friend Point operator/(Point a, double k) { return {a.x / k, a.y / k}; }
  friend bool operator==(Point a, Point b) = default;
};

struct Rect {
  double left = 0, top = 0, width = 0, height = 0;

  static Rect Between(Point topLeft, Point bottomRight) {
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
  }
  double right() const { return left + width; }
  double bottom() const { return top + height; }
  Point centre() const { return {left + width / 2, top + height / 2}; }
  bool contains(const Rect& r) const {
    return r.left >= left && r.top >= top && r.right() <= right() && r.bottom() <= bottom();
  }
  Rect grownBy(double d) const { return {left - d, top - d, width + 2 * d, height + 2 * d}; }
  friend bool operator==(const Rect& a, const Rect& b) = default;
};

struct Colour {
  uint8_t red = 0, green = 0, blue = 0, alpha = 255;
  friend bool operator==(Colour a, Colour b) = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};

// A line's colour and width; it ends square, half its width past its end points.
struct Pen {
  Colour colour;
  double width = 1;
};

}  // namespace chart
