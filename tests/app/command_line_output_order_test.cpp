// A run over many files written to one file, standard output and standard error together: each
// file's messages and then its result line, in the order the files were given, however many threads
// made them and however the program buffers its result lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/command_line_run.h"
#include "support/fs6_file.h"
#include "support/temp_dir.h"

namespace app {
namespace {

// Standard output and standard error of the program, together.
std::string RunTogether(const std::string& args) {
  return testing_support::ShellOutput("'" + std::string(KELVARO_CLI) + "' " + args + " 2>&1");
}

TEST(CommandLineOutputOrder, MessagesAndResultLinesKeepTheFilesOrderInOneStream) {
  testing_support::TempDir dir;
  std::string files;
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) {
    const std::string name = "a" + std::to_string(i) + ".air";
    if (i % 5 == 2)
      dir.put(name, {'j', 'u', 'n', 'k'});
    else
      testing_support::TypicalFs98().writeTo(dir.file(name));
    files += " '" + dir.file(name) + "'";
    names.push_back(name);
  }
  for (const char* jobs : {"1", "4"}) {
    const std::string out = dir.file(std::string("out") + jobs);
    std::filesystem::create_directory(out);
    std::string expected;
    for (std::size_t i = 0; i < names.size(); ++i) {
      const std::string in = dir.file(names[i]);
      if (i % 5 == 2) {
        const std::string refusal =
            in + ": Error 999. The AIR file is an unsupported version.  Try another file.";
        expected += refusal + "\n" + in + ": failed: " + refusal + "\n";
      } else {
        expected += in + ": OK " + out + "/" + names[i].substr(0, names[i].size() - 4) + ".txt\n";
      }
    }
    EXPECT_EQ(RunTogether("--report --out-dir '" + out + "' --jobs " + jobs + files), expected) << jobs;
  }
}

}  // namespace
}  // namespace app
