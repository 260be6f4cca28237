// The picture's texts set in its fonts with FreeType: widths and line heights for the chart's
// layout, and each glyph's coverage where it stands on a line. The threads that draw the picture's
// bands share one: each glyph is rendered once, under a lock, and then read without one.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "chart/canvas.h"
#include "plot/font_files.h"

namespace plot {

// One glyph's coverage (0 to 255), `left` and `top` from the pen on the baseline to its top-left.
struct GlyphImage {
  int left = 0, top = 0, width = 0, rows = 0;
  std::vector<uint8_t> coverage;
  double advance = 0;
};

class GlyphText {
 public:
  // The fonts of `files` at the chart's sizes; none with `why` when FreeType cannot read them.
  static std::unique_ptr<GlyphText> Open(const FontFiles& files, std::string& why);
  ~GlyphText();
  GlyphText(const GlyphText&) = delete;
  GlyphText& operator=(const GlyphText&) = delete;

  double Width(chart::FontRole role, std::string_view text);
  double LineHeight(chart::FontRole role) const;
  double Ascent(chart::FontRole role) const;

  // Renders the glyphs of code points `from` .. `to` - 1 in each of `roles` ahead of their use.
  void Render(std::initializer_list<chart::FontRole> roles, char32_t from, char32_t to);

  // Each glyph of `text` (UTF-8) with its pen position from the line's start, in whole pixels.
  void Lay(chart::FontRole role, std::string_view text,
           const std::function<void(const GlyphImage&, int)>& glyph);

 private:
  struct RoleStyle;
  GlyphText() = default;
  const RoleStyle& Style(chart::FontRole role) const { return *styles_[static_cast<int>(role)]; }
  RoleStyle& Style(chart::FontRole role) { return *styles_[static_cast<int>(role)]; }
  const GlyphImage& Glyph(RoleStyle& style, char32_t c);
  // The extra advance between two glyphs that the font asks for.
  double Kerning(RoleStyle& style, char32_t left, char32_t right);

  std::mutex fonts_;         // FreeType's faces, and the glyphs not yet rendered
  void* library_ = nullptr;  // FT_Library
  std::array<std::unique_ptr<RoleStyle>, 4> styles_;
};

}  // namespace plot
