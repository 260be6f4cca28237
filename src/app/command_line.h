// The headless command line: batch work on aircraft libraries with the same code as the window.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line_request.h"
#include "app/headless_host.h"
#include "report/tables.h"

namespace app {

// True when the arguments ask for the command line rather than the window.
bool IsCommandLineRequest(const std::vector<std::string>& args);

// Draws the charts of --plot under a heading as a PNG file's bytes; none when it cannot. The drawing
// needs the window system's painting, which the caller brings.
using PlotDrawer =
    std::function<std::vector<uint8_t>(const std::vector<report::TableChart>&, const std::string&)>;

// Runs one command; `args` excludes the program name. Returns the exit code: 0 success, 1 a file was
// refused or not written, 2 a usage error. Without `plot`, --plot writes nothing.
int RunCommandLine(const std::vector<std::string>& args, const Locale& locale, std::ostream& out,
                   std::ostream& err, const PlotDrawer& plot = nullptr);
// The same over views of arguments that outlive the run (the process's own): none is copied.
int RunCommandLine(std::span<const std::string_view> args, const Locale& locale, std::ostream& out,
                   std::ostream& err, const PlotDrawer& plot = nullptr);

}  // namespace app
