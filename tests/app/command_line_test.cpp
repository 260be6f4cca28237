#include "app/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/command_line_run.h"
#include "support/fs6_file.h"
#include "support/temp_dir.h"

namespace app {
namespace {

using testing_support::Cli;
using testing_support::CliRun;

namespace fs = std::filesystem;
using testing_support::MinimalFs95;

class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    good_ = (dir_.path() / "good.air").string();
    auto f = MinimalFs95(66);
    f.text(0x0104, std::string("src\xe9\0", 5)).i16(0x0311, 2);
    f.writeTo(good_);
    bad_ = (dir_.path() / "bad.air").string();
    // Seven engines is out of range, which makes the reader refuse the file with error #6311.
    MinimalFs95().i16(0x0311, 7).writeTo(bad_);
  }
  testing_support::TempDir dir_;
  std::string good_, bad_;
};

TEST_F(CommandLine, CheckGivesOneLinePerFileAndFailsWhenAnyIsRefused) {
  const CliRun r = Cli({"--check", good_, bad_, (dir_.path() / "none.air").string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, good_ + ": OK FS6.1 (FS98)\n" + bad_ +
                       ": Record Error #6311. There was a problem reading the AIR file you selected. (a "
                       "record stream of 4 records, 4 known: see --records)\n" +
                       (dir_.path() / "none.air").string() + ": cannot open: No such file or directory\n");
  EXPECT_EQ(Cli({"--check", good_}).status, 0);
}

TEST_F(CommandLine, DumpWritesEveryFieldByName) {
  const CliRun r = Cli({"--dump", good_});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* part :
       {"\"Version\": 61", "\"PnlIndex\": 2", "\"PnlCode\": 66", "\"NumEngines\": 2", "\"Has0104\": true",
        "\"Has0102\": false", "\"SourceName\": \"src\u00e9\\u0000\"", "\"SimpleModel\": \"#na#\"",
        "\"Sect\": [{\"Id\":0,\"Offset\":0,\"Flag\":0},", "\"Tab0503\": [[0,0,0,0,0,0,0,0,0],",
        "\"WexoTail\": \"\"", "\"AirFileLength\": "}) {
    EXPECT_NE(r.out.find(part), std::string::npos) << part;
  }
  const CliRun refused = Cli({"--dump", bad_});
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(refused.out.empty());
  // A match of rfind at position 0 means "starts with". The message goes to standard error and
  // standard output stays empty, so a caller gets no partial dump.
  EXPECT_EQ(refused.err.rfind(bad_ + ": Record Error #6311.", 0), 0u);
}

TEST_F(CommandLine, ResaveWritesAsTheSaveButtonAndReplacesOnlyWithForce) {
  const std::string out = (dir_.path() / "out.air").string();
  ASSERT_EQ(Cli({"--resave", good_, out}).status, 0);
  EXPECT_EQ(Cli({"--check", out}).out, out + ": OK FS6.1 (FS98)\n");
  const CliRun again = Cli({"--resave", good_, out});
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.err.find("--force"), std::string::npos);
  EXPECT_EQ(Cli({"--resave", good_, out, "--force"}).status, 0);
  EXPECT_EQ(Cli({"--resave", bad_, (dir_.path() / "x.air").string()}).status, 1);
  // The input is refused before any output file is created.
  EXPECT_FALSE(fs::exists(dir_.path() / "x.air"));
}

TEST_F(CommandLine, UsageErrors) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--check"}, {"--dump"}, {"--dump", "a", "b"}, {"--resave", "a"}, {"--frobnicate"}}) {
    const CliRun r = Cli(args);
    EXPECT_EQ(r.status, 2) << args[0];
    // One line that names the mistake and where the usage is, not the whole usage text.
    EXPECT_EQ(r.err.rfind("kelvaro98: ", 0), 0u) << r.err;
    EXPECT_TRUE(r.err.ends_with("; see --help\n")) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  EXPECT_EQ(Cli({"--version"}).status, 0);
  EXPECT_EQ(Cli({"--help"}).out.rfind("Usage:", 0), 0u);
  EXPECT_TRUE(IsCommandLineRequest({"--check"}));
  EXPECT_FALSE(IsCommandLineRequest({"C:\\My", "Planes\\x.air"}));
}

}  // namespace
}  // namespace app
