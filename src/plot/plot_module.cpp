#include "plot/plot_module.h"

#include <memory>
#include <system_error>
#include <thread>

#include "chart/text_encoding.h"
#include "plot/font_files.h"
#include "plot/glyph_text.h"
#include "plot/table_plot_png.h"

namespace {

// The fonts, or why there are none; ready once the preparing thread has ended.
struct Fonts {
  std::unique_ptr<plot::GlyphText> text;
  std::string why;
  bool tried = false;

  void Open() {
    tried = true;
    const std::optional<plot::FontFiles> files = plot::FindFontFiles(plot::DejaVuFolders(), true);
    if (!files) {
      why = "--plot finds no font to write with: install DejaVu Sans (fonts-dejavu-core) or fontconfig";
      return;
    }
    text = plot::GlyphText::Open(*files, why);
    // The glyphs of the charts' labels and titles, so that the threads drawing the bands find them
    // rendered rather than waiting for each other to render them.
    if (text) text->Render({chart::FontRole::kText, chart::FontRole::kTitle}, 0x20, 0x7F);
  }
};

Fonts fonts;

// Joined before the module goes, also when the program ends without drawing.
struct PreparingThread {
  std::thread thread;
  ~PreparingThread() {
    if (thread.joinable()) thread.join();
  }
} preparing;

}  // namespace

extern "C" __attribute__((visibility("default"))) void KelvaroPlotPrepare() {
  if (fonts.tried || preparing.thread.joinable()) return;
  try {
    preparing.thread = std::thread([] {
      try {
        fonts.Open();
      } catch (const std::bad_alloc&) {
        fonts.text.reset();  // tried again, and said so, when drawing
        fonts.tried = false;
      }
    });
  } catch (const std::system_error&) {
    // No thread: the fonts are opened when the picture is drawn.
  }
}

extern "C" __attribute__((visibility("default"))) bool KelvaroPlotPng(
    const std::vector<report::TableChart>* charts, const std::string* heading, std::vector<uint8_t>* png,
    std::string* why) {
  if (preparing.thread.joinable()) preparing.thread.join();
  if (!fonts.tried) fonts.Open();
  if (!fonts.text) {
    *why = fonts.why;
    return false;
  }
  *png = plot::TablePlotPng(*charts, chart::Utf8FromSystemText(*heading), *fonts.text);
  return true;
}
