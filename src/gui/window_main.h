// The window module's entry: what bin/kelvaro98 loads for the window and --plot, so that the
// other commands never load Qt's GUI libraries.
#pragma once

namespace gui {

// The window on the start-up path the arguments name, or --plot; the program's exit status.
using WindowMain = int (*)(int argc, char** argv);
inline constexpr const char* kWindowMainSymbol = "KelvaroWindowMain";

}  // namespace gui
