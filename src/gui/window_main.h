// The window module's entry: what bin/kelvaro98 loads for the window, so that the commands never
// load Qt's GUI libraries.
#pragma once

namespace gui {

// The window on the start-up path the arguments name; the program's exit status.
using WindowMain = int (*)(int argc, char** argv);
inline constexpr const char* kWindowMainSymbol = "KelvaroWindowMain";

}  // namespace gui
