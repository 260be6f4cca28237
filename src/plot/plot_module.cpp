#include "plot/plot_module.h"

#include <memory>

#include "chart/text_encoding.h"
#include "plot/font_files.h"
#include "plot/glyph_text.h"
#include "plot/table_plot_png.h"

extern "C" __attribute__((visibility("default"))) bool KelvaroPlotPng(
    const std::vector<report::TableChart>* charts, const std::string* heading, std::vector<uint8_t>* png,
    std::string* why) {
  static std::unique_ptr<plot::GlyphText> text;
  if (!text) {
    const std::optional<plot::FontFiles> files = plot::FindFontFiles(plot::DejaVuFolders(), true);
    if (!files) {
      *why = "--plot finds no font to write with: install DejaVu Sans (fonts-dejavu-core) or fontconfig";
      return false;
    }
    text = plot::GlyphText::Open(*files, *why);
    if (!text) return false;
  }
  *png = plot::TablePlotPng(*charts, chart::Utf8FromSystemText(*heading), *text);
  return true;
}
