#include "plot/glyph_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <atomic>
#include <cmath>

#include "chart/text_encoding.h"

namespace plot {

// The chart's text at 9 points and the picture's heading at 12, at 96 dots an inch.
struct GlyphText::RoleStyle {
  FT_Face face = nullptr;
  double ascent = 0, descent = 0;
  bool kerned = false;
  std::unordered_map<char32_t, GlyphImage> glyphs;  // under the lock
  // Those of ASCII once rendered, and the kerning of ASCII pairs once asked (in 64ths of a pixel,
  // offset so that 0 stands for not yet): read by every thread without the lock.
  std::array<std::atomic<const GlyphImage*>, 128> ascii{};
  std::array<std::atomic<int32_t>, 128 * 128> asciiKerning{};
};

namespace {

constexpr int kDotsPerInch = 96;

struct RoleFont {
  bool bold;
  int points;
};
constexpr std::array<RoleFont, 4> kRoleFonts = {{{false, 9}, {true, 9}, {true, 12}, {false, 12}}};

FT_Library Library(void* library) {
  return static_cast<FT_Library>(library);
}

}  // namespace

std::unique_ptr<GlyphText> GlyphText::Open(const FontFiles& files, std::string& why) {
  std::unique_ptr<GlyphText> text(new GlyphText);
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    why = "FreeType cannot start";
    return nullptr;
  }
  text->library_ = library;
  for (std::size_t role = 0; role < kRoleFonts.size(); ++role) {
    auto style = std::make_unique<RoleStyle>();
    const std::string& path = kRoleFonts[role].bold ? files.bold : files.regular;
    if (FT_New_Face(library, path.c_str(), 0, &style->face) != 0 ||
        FT_Set_Char_Size(style->face, 0, kRoleFonts[role].points * 64, kDotsPerInch, kDotsPerInch) != 0) {
      why = path + " is no font FreeType reads";
      return nullptr;
    }
    const FT_Fixed scale = style->face->size->metrics.y_scale;
    style->ascent = FT_MulFix(style->face->ascender, scale) / 64.0;
    style->descent = -FT_MulFix(style->face->descender, scale) / 64.0;
    style->kerned = FT_HAS_KERNING(style->face);
    text->styles_[role] = std::move(style);
  }
  return text;
}

GlyphText::~GlyphText() {
  for (const auto& style : styles_)
    if (style && style->face != nullptr) FT_Done_Face(style->face);
  if (library_ != nullptr) FT_Done_FreeType(Library(library_));
}

const GlyphImage& GlyphText::Glyph(RoleStyle& style, char32_t c) {
  if (c < 128)
    if (const GlyphImage* known = style.ascii[c].load(std::memory_order_acquire)) return *known;
  const std::lock_guard lock(fonts_);
  if (const auto found = style.glyphs.find(c); found != style.glyphs.end()) return found->second;
  GlyphImage image;
  // Hinted up and down only, as desktops draw text, so that the widths stay the font's own.
  if (FT_Load_Char(style.face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
    const FT_GlyphSlot slot = style.face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    image.left = slot->bitmap_left;
    image.top = slot->bitmap_top;
    image.advance = slot->linearHoriAdvance / 65536.0;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
      image.width = static_cast<int>(bitmap.width);
      image.rows = static_cast<int>(bitmap.rows);
      image.coverage.resize(static_cast<std::size_t>(image.width) * image.rows);
      for (int y = 0; y < image.rows; ++y)
        for (int x = 0; x < image.width; ++x)
          image.coverage[static_cast<std::size_t>(y) * image.width + x] = bitmap.buffer[y * bitmap.pitch + x];
    }
  }
  const GlyphImage& kept = style.glyphs.emplace(c, std::move(image)).first->second;
  if (c < 128) style.ascii[c].store(&kept, std::memory_order_release);
  return kept;
}

double GlyphText::Kerning(RoleStyle& style, char32_t left, char32_t right) {
  if (!style.kerned || left == 0) return 0;
  constexpr int32_t kKnown = 1 << 24;
  const bool ascii = left < 128 && right < 128;
  std::atomic<int32_t>* kept = ascii ? &style.asciiKerning[left * 128 + right] : nullptr;
  if (kept != nullptr)
    if (const int32_t k = kept->load(std::memory_order_relaxed); k != 0) return (k - kKnown) / 64.0;
  FT_Vector delta{};
  {
    const std::lock_guard lock(fonts_);
    if (FT_Get_Kerning(style.face, FT_Get_Char_Index(style.face, left), FT_Get_Char_Index(style.face, right),
                       FT_KERNING_UNFITTED, &delta) != 0)
      delta.x = 0;
  }
  if (kept != nullptr) kept->store(static_cast<int32_t>(delta.x) + kKnown, std::memory_order_relaxed);
  return delta.x / 64.0;
}

double GlyphText::LineHeight(chart::FontRole role) const {
  return Style(role).ascent + Style(role).descent;
}

double GlyphText::Ascent(chart::FontRole role) const {
  return Style(role).ascent;
}

void GlyphText::Render(std::initializer_list<chart::FontRole> roles, char32_t from, char32_t to) {
  for (const chart::FontRole role : roles)
    for (char32_t c = from; c < to; ++c) Glyph(Style(role), c);
}

double GlyphText::Width(chart::FontRole role, std::string_view text) {
  RoleStyle& style = Style(role);
  double width = 0;
  char32_t previous = 0;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t c = chart::NextCodePoint(text, at);
    width += Kerning(style, previous, c) + Glyph(style, c).advance;
    previous = c;
  }
  return width;
}

void GlyphText::Lay(chart::FontRole role, std::string_view text,
                    const std::function<void(const GlyphImage&, int)>& glyph) {
  RoleStyle& style = Style(role);
  double pen = 0;
  char32_t previous = 0;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t c = chart::NextCodePoint(text, at);
    pen += Kerning(style, previous, c);
    const GlyphImage& image = Glyph(style, c);
    glyph(image, static_cast<int>(std::lround(pen)));
    pen += image.advance;
    previous = c;
  }
}

}  // namespace plot
