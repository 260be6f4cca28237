// kelvaro98 --plot's picture as a PNG file's bytes: each band of charts drawn and packed on a thread
// of its own, a strip of rows at a time, the bands joined in order, so that the picture is never
// held whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plot/glyph_text.h"
#include "report/tables.h"

namespace plot {

// `heading` is UTF-8; `text` sets the texts of every thread. None when the picture cannot be
// encoded; out of memory on any thread is thrown as std::bad_alloc.
std::vector<uint8_t> TablePlotPng(const std::vector<report::TableChart>& charts, const std::string& heading,
                                  GlyphText& text);

}  // namespace plot
