// A chart canvas over a band of an RGB picture's rows (8 bits a sample), drawn in the picture's own
// coordinates: what falls outside the band is left out, so that a tall picture is drawn a band at a
// time into one buffer.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "chart/canvas.h"
#include "plot/coverage_rasterizer.h"
#include "plot/glyph_text.h"
#include "plot/page_buffer.h"

namespace plot {

class RasterCanvas : public chart::Canvas {
 public:
  RasterCanvas(GlyphText& text, int width);

  // Memory for bands of up to `height` rows, so that drawing them asks the system for no more.
  void Reserve(int height);
  // From now on the canvas holds rows top .. top + height - 1, all white.
  void StartBand(int top, int height);
  int width() const { return width_; }
  // Row `y` of the band (its picture row top + y) as R, G, B bytes, and all the band's rows.
  std::span<const uint8_t> Row(int y) const;
  std::span<const uint8_t> Rows() const;

  double TextWidth(chart::FontRole role, std::string_view text) override;
  double LineHeight(chart::FontRole role) override;
  void Line(chart::Point from, chart::Point to, const chart::Pen& pen) override;
  void Polyline(std::span<const chart::Point> points, const chart::Pen& pen) override;
  void FillRect(const chart::Rect& rect, chart::Colour colour) override;
  void OutlineRect(const chart::Rect& rect, const chart::Pen& pen) override;
  void Circle(chart::Point centre, double radius, const chart::Pen& pen,
              std::optional<chart::Colour> fill) override;
  void SetClip(std::optional<chart::Rect> clip) override;
  void Text(const chart::Rect& box, chart::TextAlign align, chart::FontRole role, chart::Colour colour,
            std::string_view text, bool upright) override;

 private:
  // The band's rows within the clip.
  PixelBounds Limit() const;
  // Whether a shape from `top` to `bottom` lies wholly above or below them (a band is drawn a strip at
  // a time: most shapes are in other strips).
  bool OutsideRows(double top, double bottom) const;
  // Fills what the rasteriser holds in `colour`.
  void Paint(chart::Colour colour);
  void Blend(int x, int y, float coverage, chart::Colour colour);
  void AddSegment(chart::Point from, chart::Point to, double halfWidth, double startCap, double endCap);
  void AddDisc(chart::Point centre, double radius, bool hole = false);

  GlyphText& text_;
  int width_;
  int top_ = 0, height_ = 0;
  PageBuffer pixels_;
  std::optional<PixelBounds> clip_;
  CoverageRasterizer rasterizer_;
  std::vector<chart::Point> scratch_;
  std::map<int, std::vector<chart::Point>> unitCircles_;
};

}  // namespace plot
