// The entry point of kelvaro98-cli.so, the headless command line, which bin/kelvaro98 loads for a
// command-line request.
#pragma once

namespace cli {

// The command the arguments name; the program's exit status.
using CommandLineMain = int (*)(int argc, char** argv);
inline constexpr const char* kCommandLineMainSymbol = "KelvaroCommandLineMain";

}  // namespace cli
