// The command line run in-process, as the program's main would run it: its exit status and what it
// wrote to standard output and standard error; and a shell command run as a process of its own.
#pragma once

#include <string>
#include <vector>

#include "app/command_line.h"

namespace testing_support {

struct CliRun {
  int status;
  std::string out, err;
};

CliRun Cli(const std::vector<std::string>& args, const app::Locale& locale = {});

// What `command`, run by the shell, writes to its standard output (empty when it cannot be run).
std::string ShellOutput(const std::string& command);

}  // namespace testing_support
