// Whether a program's arguments ask for the command line rather than the window: the one rule that
// bin/kelvaro98 decides by before it loads either, so that it needs nothing else of the program.
#pragma once

#include <span>
#include <string_view>

namespace app {

inline bool IsCommandLineRequest(std::span<const std::string_view> args) {
  return !args.empty() && (args.front().starts_with("--") || args.front() == "-h");
}

}  // namespace app
