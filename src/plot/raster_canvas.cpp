#include "plot/raster_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace plot {
namespace {

// Enough corners that a circle's edge strays from it by well under a tenth of a pixel.
int CornersOf(double radius) {
  return std::clamp(static_cast<int>(std::ceil(2 * std::numbers::pi * std::sqrt(radius * 10))), 8, 96);
}

}  // namespace

RasterCanvas::RasterCanvas(GlyphText& text, int width) : text_(text), width_(std::max(width, 0)) {}

void RasterCanvas::Reserve(int height) {
  pixels_.Reserve(static_cast<std::size_t>(width_) * std::max(height, 0) * 3);
  rasterizer_.Reserve(width_, height);
}

void RasterCanvas::StartBand(int top, int height) {
  top_ = top;
  height_ = std::max(height, 0);
  const std::size_t bytes = static_cast<std::size_t>(width_) * height_ * 3;
  pixels_.Reserve(bytes);
  std::memset(pixels_.data(), 255, bytes);
}

std::span<const uint8_t> RasterCanvas::Row(int y) const {
  return Rows().subspan(static_cast<std::size_t>(y) * width_ * 3, static_cast<std::size_t>(width_) * 3);
}

std::span<const uint8_t> RasterCanvas::Rows() const {
  return {pixels_.data(), static_cast<std::size_t>(width_) * height_ * 3};
}

double RasterCanvas::TextWidth(chart::FontRole role, std::string_view text) {
  return text_.Width(role, text);
}

double RasterCanvas::LineHeight(chart::FontRole role) {
  return text_.LineHeight(role);
}

PixelBounds RasterCanvas::Limit() const {
  PixelBounds band{0, top_, width_, top_ + height_};
  if (!clip_) return band;
  return {std::max(band.left, clip_->left), std::max(band.top, clip_->top),
          std::min(band.right, clip_->right), std::min(band.bottom, clip_->bottom)};
}

void RasterCanvas::Blend(int x, int y, float coverage, chart::Colour colour) {
  const float alpha = coverage * static_cast<float>(colour.alpha) / 255.0f;
  uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y - top_) * width_ + x) * 3;
  // Rounded to the nearest: the result lies between the two, so never below zero.
  for (const uint8_t sample : {colour.red, colour.green, colour.blue}) {
    *p = static_cast<uint8_t>(*p + (sample - *p) * alpha + 0.5f);
    ++p;
  }
}

void RasterCanvas::Paint(chart::Colour colour) {
  const float alpha = colour.alpha / 255.0f;
  const float red = colour.red, green = colour.green, blue = colour.blue;
  rasterizer_.Render(Limit(), [&](int y, int left, const float* coverage, int count) {
    uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y - top_) * width_ + left) * 3;
    for (int i = 0; i < count; ++i, p += 3) {
      const float a = coverage[i] * alpha;
      if (a <= 0) continue;
      p[0] = static_cast<uint8_t>(p[0] + (red - p[0]) * a + 0.5f);
      p[1] = static_cast<uint8_t>(p[1] + (green - p[1]) * a + 0.5f);
      p[2] = static_cast<uint8_t>(p[2] + (blue - p[2]) * a + 0.5f);
    }
  });
}

void RasterCanvas::AddSegment(chart::Point from, chart::Point to, double halfWidth, double startCap,
                              double endCap) {
  const chart::Point along = to - from;
  const double length = std::hypot(along.x, along.y);
  if (!(length > 0)) return;
  const chart::Point unit = along / length;
  const chart::Point side{-unit.y * halfWidth, unit.x * halfWidth};
  const chart::Point a = from - unit * startCap, b = to + unit * endCap;
  const double reach = std::max(startCap, endCap) + halfWidth;
  if (OutsideRows(std::min(from.y, to.y) - reach, std::max(from.y, to.y) + reach)) return;
  const chart::Point corners[] = {a + side, b + side, b - side, a - side};
  rasterizer_.AddContour(corners);
}

bool RasterCanvas::OutsideRows(double top, double bottom) const {
  const PixelBounds limit = Limit();
  return bottom < limit.top || top > limit.bottom;
}

void RasterCanvas::AddDisc(chart::Point centre, double radius, bool hole) {
  if (OutsideRows(centre.y - radius, centre.y + radius)) return;
  // The unit circle's corners, worked out once for each number of them.
  const int corners = CornersOf(radius);
  std::vector<chart::Point>& unit = unitCircles_[corners];
  if (unit.empty())
    for (int i = 0; i < corners; ++i) {
      const double angle = 2 * std::numbers::pi * i / corners;
      unit.push_back({std::cos(angle), std::sin(angle)});
    }
  scratch_.clear();
  for (const chart::Point p : unit) scratch_.push_back(centre + p * radius);
  rasterizer_.AddContour(scratch_, hole);
}

void RasterCanvas::Line(chart::Point from, chart::Point to, const chart::Pen& pen) {
  AddSegment(from, to, pen.width / 2, pen.width / 2, pen.width / 2);
  Paint(pen.colour);
}

void RasterCanvas::Polyline(std::span<const chart::Point> points, const chart::Pen& pen) {
  const double half = pen.width / 2;
  // Square ends, and round corners between the segments: one shape, so overlaps are not drawn twice.
  for (std::size_t i = 1; i < points.size(); ++i)
    AddSegment(points[i - 1], points[i], half, i == 1 ? half : 0, i + 1 == points.size() ? half : 0);
  for (std::size_t i = 1; i + 1 < points.size(); ++i) AddDisc(points[i], half);
  Paint(pen.colour);
}

void RasterCanvas::FillRect(const chart::Rect& rect, chart::Colour colour) {
  if (OutsideRows(rect.top, rect.bottom())) return;
  const chart::Point corners[] = {{rect.left, rect.top},
                                  {rect.right(), rect.top},
                                  {rect.right(), rect.bottom()},
                                  {rect.left, rect.bottom()}};
  rasterizer_.AddContour(corners);
  Paint(colour);
}

void RasterCanvas::OutlineRect(const chart::Rect& rect, const chart::Pen& pen) {
  // Four sides that do not overlap, each its own small shape: a ring's coverage would be summed over
  // the whole inside.
  const chart::Rect outer = rect.grownBy(pen.width / 2), inner = rect.grownBy(-pen.width / 2);
  if (!(inner.width > 0 && inner.height > 0)) return FillRect(outer, pen.colour);
  FillRect({outer.left, outer.top, outer.width, inner.top - outer.top}, pen.colour);
  FillRect({outer.left, inner.bottom(), outer.width, outer.bottom() - inner.bottom()}, pen.colour);
  FillRect({outer.left, inner.top, inner.left - outer.left, inner.height}, pen.colour);
  FillRect({inner.right(), inner.top, outer.right() - inner.right(), inner.height}, pen.colour);
}

void RasterCanvas::Circle(chart::Point centre, double radius, const chart::Pen& pen,
                          std::optional<chart::Colour> fill) {
  if (fill) {
    AddDisc(centre, radius);
    Paint(*fill);
  }
  AddDisc(centre, radius + pen.width / 2);
  if (radius > pen.width / 2) AddDisc(centre, radius - pen.width / 2, true);
  Paint(pen.colour);
}

void RasterCanvas::SetClip(std::optional<chart::Rect> clip) {
  if (!clip) {
    clip_.reset();
    return;
  }
  // Whole pixels that the rectangle touches, and none when it is no rectangle at all.
  const auto whole = [](double v, bool up) {
    const double r = up ? std::ceil(v) : std::floor(v);
    return static_cast<int>(std::clamp(std::isfinite(r) ? r : 0.0, -1e9, 1e9));
  };
  clip_ = PixelBounds{whole(clip->left, false), whole(clip->top, false), whole(clip->right(), true),
                      whole(clip->bottom(), true)};
}

void RasterCanvas::Text(const chart::Rect& box, chart::TextAlign align, chart::FontRole role,
                        chart::Colour colour, std::string_view text, bool upright) {
  const auto onSurface = [](double v) { return std::isfinite(v) && std::fabs(v) < 1e7; };
  if (text.empty() || !onSurface(box.left) || !onSurface(box.top) || !onSurface(box.bottom())) return;
  // The line's box, placed along the line and across it as the alignment asks.
  const double along = upright ? box.height : box.width, across = upright ? box.width : box.height;
  const double width = text_.Width(role, text), height = text_.LineHeight(role);
  const double start = align.horizontal == chart::HorizontalAlign::kLeft     ? 0
                       : align.horizontal == chart::HorizontalAlign::kCentre ? (along - width) / 2
                                                                             : along - width;
  const double lineTop = align.vertical == chart::VerticalAlign::kTop ? 0 : (across - height) / 2;
  if (!std::isfinite(start) || !std::isfinite(lineTop)) return;
  const int baseline = static_cast<int>(std::lround(lineTop + text_.Ascent(role)));
  const int penStart = static_cast<int>(std::lround(start));
  const PixelBounds limit = Limit();
  // A line that lies outside the rows drawn now (by more than a line: accents may stand above it) is
  // passed over whole.
  if (box.bottom() + height < limit.top || box.top - height > limit.bottom) return;
  const int boxLeft = static_cast<int>(std::lround(box.left)),
            boxTop = static_cast<int>(std::lround(box.top));
  const int boxBottom = static_cast<int>(std::lround(box.bottom()));
  text_.Lay(role, text, [&](const GlyphImage& glyph, int pen) {
    for (int gy = 0; gy < glyph.rows; ++gy)
      for (int gx = 0; gx < glyph.width; ++gx) {
        const uint8_t c = glyph.coverage[static_cast<std::size_t>(gy) * glyph.width + gx];
        if (c == 0) continue;
        // Along the line and down from its top, then onto the surface (turned: up from the box's foot).
        const int u = penStart + pen + glyph.left + gx, v = baseline - glyph.top + gy;
        const int x = upright ? boxLeft + v : boxLeft + u;
        const int y = upright ? boxBottom - 1 - u : boxTop + v;
        if (x >= limit.left && x < limit.right && y >= limit.top && y < limit.bottom)
          Blend(x, y, c / 255.0f, colour);
      }
  });
}

}  // namespace plot
