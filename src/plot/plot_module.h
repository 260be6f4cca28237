// The entry points of kelvaro98-plot.so, the --plot picture drawn without Qt, which bin/kelvaro98
// loads for --plot only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "report/tables.h"

namespace plot {

// Finds and opens the fonts and renders the usual glyphs on a thread of its own, while the caller
// reads the aircraft file; the drawing waits for it.
using PrepareEntry = void (*)();
inline constexpr const char* kPrepareEntrySymbol = "KelvaroPlotPrepare";

// Draws `charts` under `heading` (the file's name as the system gives it) into `png`; false with
// `why` (one line) when it cannot, `png` then empty unless only the encoding failed.
using PlotEntry = bool (*)(const std::vector<report::TableChart>* charts, const std::string* heading,
                           std::vector<uint8_t>* png, std::string* why);
inline constexpr const char* kPlotEntrySymbol = "KelvaroPlotPng";

}  // namespace plot
