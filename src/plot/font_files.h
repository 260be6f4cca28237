// Where the picture's fonts are: DejaVu Sans and its bold at the places distributions install them,
// or, only when none of those holds it, the sans-serif fonts fontconfig names (loaded for that alone,
// since starting it costs more than drawing the whole picture).
#pragma once

#include <optional>
#include <span>
#include <string>

namespace plot {

struct FontFiles {
  std::string regular, bold;
};

// The usual folders of DejaVu Sans.
std::span<const char* const> DejaVuFolders();

// The first of `folders` that holds DejaVuSans.ttf (its bold beside it, or the regular one for
// both); else, when `askFontconfig`, fontconfig's sans-serif fonts; else none.
std::optional<FontFiles> FindFontFiles(std::span<const char* const> folders, bool askFontconfig);

}  // namespace plot
