// The headless command line: batch work on aircraft libraries with the same code as the window.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/headless_host.h"

namespace app {

// True when the arguments ask for the command line rather than the window.
bool IsCommandLineRequest(const std::vector<std::string>& args);

// Runs one command; `args` excludes the program name. Returns the exit code: 0 success, 1 a file was
// refused or not written, 2 a usage error.
int RunCommandLine(const std::vector<std::string>& args, const Locale& locale, std::ostream& out,
                   std::ostream& err);

}  // namespace app
