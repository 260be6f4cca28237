#include "support/command_line_run.h"

#include <sstream>

namespace testing_support {

CliRun Cli(const std::vector<std::string>& args, const app::Locale& locale) {
  std::ostringstream out, err;
  const int status = app::RunCommandLine(args, locale, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace testing_support
