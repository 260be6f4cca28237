#include "support/command_line_run.h"

#include <array>
#include <cstdio>
#include <sstream>

namespace testing_support {

CliRun Cli(const std::vector<std::string>& args, const app::Locale& locale) {
  std::ostringstream out, err;
  const int status = app::RunCommandLine(args, locale, out, err);
  return {status, out.str(), err.str()};
}

std::string ShellOutput(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  std::array<char, 4096> buffer;
  while (const size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  ::pclose(pipe);
  return output;
}

}  // namespace testing_support
