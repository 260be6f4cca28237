// kelvaro98 --report, and Print in the window model: the report made of the real pages' boxes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/command_line.h"
#include "app/frm_kelvaro.h"
#include "report/report.h"
#include "support/command_line_run.h"
#include "support/fs6_file.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"

namespace report {
namespace {

using testing_support::CliRun;

namespace fs = std::filesystem;
using testing_support::TempDir;

// A clock that stands still, so that reports compare byte for byte.
CliRun Cli(const std::vector<std::string>& args) {
  app::Locale locale;
  locale.longDate = [] { return std::string("Friday, 2 January 1970"); };
  locale.longTime = [] { return std::string("00:00:00"); };
  return testing_support::Cli(args, locale);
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

TEST(ReportNames, EveryBoxTheLayoutsReadIsOnTheWindows) {
  testing_support::ScriptedHost host;
  app::frmKelvaro form(host);
  EXPECT_EQ(Report(form.doc(), form.state(), form.registry(), host).missing(), std::vector<std::string>{});
}

TEST_F(ReportCommand, WritesToAFileOrStandardOutputAndReplacesWithForce) {
  const std::string out = dir_.file("plane.txt");
  const CliRun toFile = Cli({"--report", in_, out});
  ASSERT_EQ(toFile.status, 0) << toFile.err;
  EXPECT_TRUE(toFile.out.empty());
  const std::string report = Read(out);
  EXPECT_EQ(report.rfind("Printed by Kelvaro98 Version 1.3.0c  on Friday, 2 January 1970 at 00:00:00\r\n", 0),
            0u);
  EXPECT_NE(report.find("\r\n\t\tModel File: \tPLANE.AIR\r\n"), std::string::npos);
  EXPECT_NE(report.find("\r\n\t0001\tAircraft Name: \tTest Plane\r\n"), std::string::npos);
  EXPECT_NE(report.find("\r\n\t1030\tRetract Gear:   \t1.5\r\n"), std::string::npos);
  EXPECT_EQ(report.substr(report.size() - 24), "End of PLANE.AIR file.\r\n");

  dir_.put("old.txt", {'o', 'l', 'd'});
  ASSERT_EQ(Cli({"--report", "--force", in_, dir_.file("old.txt")}).status, 0);
  EXPECT_EQ(Read(dir_.file("old.txt")), report);

  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--report", in_}, std::vector<std::string>{"--report", in_, "-"}}) {
    const CliRun toStdout = Cli(args);
    EXPECT_EQ(toStdout.status, 0) << toStdout.err;
    EXPECT_EQ(toStdout.out, report);
  }
}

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

// The program itself, in a locale with comma decimals and a fixed time: the same bytes every run.
TEST_F(ReportCommand, SourceDateEpochMakesTheReportRepeatableInAnyLocale) {
  const auto run = [&](const std::string& out) {
    const std::string command = "SOURCE_DATE_EPOCH=86400 LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 '" +
                                std::string(KELVARO_CLI) + "' --report '" + in_ + "' '" + out + "'";
    return std::system(command.c_str());
  };
  ASSERT_EQ(run(dir_.file("a.txt")), 0);
  ASSERT_EQ(run(dir_.file("b.txt")), 0);
  const std::string a = Read(dir_.file("a.txt"));
  EXPECT_EQ(a, Read(dir_.file("b.txt")));
  EXPECT_NE(a.substr(0, a.find("\r\n")).find("1970"), std::string::npos);
  EXPECT_NE(a.find("\r\n\t1030\tRetract Gear:   \t1,5\r\n"), std::string::npos);
}

TEST(PrintButton, ReportsTheWindowsBoxesWithTheRecord1100WindowFilledAndHidden) {
  TempDir dir;
  testing_support::ScriptedHost host;
  app::frmKelvaro form(host);
  const std::string in = dir.file("c182.air");
  testing_support::TypicalFs98().writeTo(in);
  form.Load(in);
  ASSERT_TRUE(form.state().FileLoaded);
  host.saveAnswers.push_back(air::ChosenFile{dir.file("c182.txt"), "c182.txt"});
  std::string problem;
  ASSERT_EQ(form.ChangeControl("cmdPrint", "", problem), app::ChangeOutcome::kDone) << problem;

  const std::string report = Read(dir.file("c182.txt"));
  const auto box = [&](const std::string& name) {
    return static_cast<const editor::TextBox*>(form.registry().find(name))->text();
  };
  EXPECT_NE(box("txt1100(2)"), "");
  EXPECT_NE(report.find("\r\n\t1102\tPitch Stab Mom 1: \t" + box("txt1100(2)") + "\r\n"), std::string::npos);
  EXPECT_NE(report.find("\r\n\t1046\tWing Span:      \t" + box("txtWingSpan") + "\r\n"), std::string::npos);
  EXPECT_NE(report.find("\r\n\t\tFS Version: \tFS6.1 (FS98)\r\n"), std::string::npos);
  EXPECT_EQ(form.modals().active(), nullptr);
  ASSERT_FALSE(host.shown.empty());
  EXPECT_EQ(host.shown.back().text, "c182.air parameters printed to text file: c182.txt !!");
}

}  // namespace
}  // namespace report
