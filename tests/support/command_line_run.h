// The command line run in-process, as the program's main would run it: its exit status and what it
// wrote to standard output and standard error.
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

}  // namespace testing_support
