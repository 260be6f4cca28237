// kelvaro98 --report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/command_line.h"
#include "support/fs6_file.h"
#include "support/temp_dir.h"

namespace report {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

struct CliRun {
  int status;
  std::string out, err;
};

CliRun Cli(std::vector<std::string> args) {
  std::ostringstream out, err;
  app::Locale locale;
  locale.longDate = [] { return std::string("Friday, 2 January 1970"); };
  locale.longTime = [] { return std::string("00:00:00"); };
  const int status = app::RunCommandLine(args, locale, out, err);
  return {status, out.str(), err.str()};
}

std::string Read(const std::string& path) {
  const auto bytes = TempDir::read(path);
  return {bytes.begin(), bytes.end()};
}

// An FS95 file whose gear value has a fraction (384 / 256).
testing_support::Fs6File GearFile() {
  testing_support::Fs6File f;
  f.text(0x0001, std::string("Test Plane\0", 11))
      .text(0x0002, "A test aircraft")
      .record(0x1000, testing_support::Rec1000Payload(48).i16(72, 384));
  return f;
}

class ReportCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    in_ = dir_.file("Plane.air");
    GearFile().writeTo(in_);
  }
  TempDir dir_;
  std::string in_;
};

TEST_F(ReportCommand, ReplacesOnlyWithForceAndNeverTheAircraft) {
  const std::string out = dir_.file("old.txt");
  dir_.put("old.txt", {'o', 'l', 'd'});
  const CliRun refused = Cli({"--report", in_, out});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("--force"), std::string::npos);
  EXPECT_EQ(Read(out), "old");

  const std::string aircraft = Read(in_);
  const CliRun self = Cli({"--report", in_, (dir_.path() / "." / "Plane.air").string(), "--force"});
  EXPECT_EQ(self.status, 1);
  EXPECT_NE(self.err.find("aircraft file"), std::string::npos);
  EXPECT_EQ(Read(in_), aircraft);
}

TEST_F(ReportCommand, RefusedFilesAndUsageErrors) {
  const std::string bad = dir_.put("bad.air", {1, 2, 3});
  const CliRun refused = Cli({"--report", bad, dir_.file("bad.txt")});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err.rfind(bad + ": Error 999.", 0), 0u);
  EXPECT_FALSE(fs::exists(dir_.path() / "bad.txt"));
  EXPECT_EQ(Cli({"--report"}).status, 2);
  EXPECT_EQ(Cli({"--report", in_, "a", "b"}).status, 2);
  EXPECT_NE(Cli({"--help"}).out.find("--report IN [OUT] [--force]"), std::string::npos);
}

}  // namespace
}  // namespace report
