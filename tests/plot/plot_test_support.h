// The fonts the picture tests draw with: the program's own lookup, so that they run where --plot does.
#pragma once

#include <memory>
#include <string>

#include "plot/font_files.h"
#include "plot/glyph_text.h"

namespace testing_support {

inline plot::GlyphText* PlotText() {
  static const std::unique_ptr<plot::GlyphText> text = [] {
    std::string why;
    const auto files = plot::FindFontFiles(plot::DejaVuFolders(), true);
    return files ? plot::GlyphText::Open(*files, why) : nullptr;
  }();
  return text.get();
}

}  // namespace testing_support
