// --controls: the window's controls for a file, as a script finds the names --edit takes.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/command_line_run.h"
#include "support/library_fixture.h"
#include "support/temp_dir.h"

namespace app {
namespace {

using testing_support::Cli;
using testing_support::CliRun;

class ControlsCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_.path() / "lib");
    files_ = testing_support::WriteLibrary(dir_.file("lib"));
  }
  // The line of control `name` in the text output for `file`.
  static std::string LineOf(const std::string& out, const std::string& name) {
    const std::size_t at = out.find("\n" + name + "\t");
    return at == std::string::npos ? std::string() : out.substr(at + 1, out.find('\n', at + 1) - at - 1);
  }
  testing_support::TempDir dir_;
  std::vector<std::string> files_;
};

TEST_F(ControlsCommand, SaysWhereEachControlIsWhatItShowsAndWhyItCannotBeChanged) {
  const CliRun fs98 = Cli({"--controls", files_[5]});
  ASSERT_EQ(fs98.status, 0) << fs98.err;
  EXPECT_EQ(fs98.out.rfind("name\tpage\tkind\tcaption\tshown\tenabled\twhy not\tvalue\trange\n", 0), 0u);
  EXPECT_EQ(LineOf(fs98.out, "txtNumEngines"),
            "txtNumEngines\tDescription\ttext box\tEngines\tyes\tyes\t\t1\t0 to 4");
  EXPECT_EQ(LineOf(fs98.out, "txtCraftName"),
            "txtCraftName\tDescription\ttext box\tName:\tyes\tyes\t\tCessna 182\t");
  EXPECT_EQ(LineOf(fs98.out, "txt1100(2)"),
            "txt1100(2)\tfrmCalc\ttext box\t1102:\tno\tyes\tfrmCalc is hidden\t\t-2100000000 to 2100000000");
  EXPECT_EQ(LineOf(fs98.out, "cmdHideLocn"),
            "cmdHideLocn\tGeneral\tbutton\tHide Locations\tno\tyes\tit is hidden\t\t");

  // A box whose record the file lacks is disabled with its tooltip's reason.
  const CliRun fs95 = Cli({"--controls", files_[4]});
  EXPECT_EQ(
      LineOf(fs95.out, "chkOpt0322"),
      "chkOpt0322\tReference\tcheck box\tOption 0322:\tyes\tno\tit is disabled: not in this file: record "
      "0322\t0\t");

  // Every kind of file lists its controls; the JSON says the same.
  for (const std::string& f : files_) EXPECT_EQ(Cli({"--controls", f}).status, 0) << f;
  const CliRun json = Cli({"--controls", files_[5], "--json"});
  EXPECT_NE(json.out.find("{\"name\": \"txtNumEngines\", \"page\": \"Description\", \"kind\": \"text box\", "
                          "\"caption\": \"Engines\", \"shown\": true, \"enabled\": true, \"whyNot\": \"\", "
                          "\"value\": \"1\", \"range\": {\"lo\": 0, \"hi\": 4}}"),
            std::string::npos);
  EXPECT_EQ(Cli({"--controls"}).status, 2);
  EXPECT_EQ(Cli({"--controls", dir_.file("none.air")}).status, 1);
}

}  // namespace
}  // namespace app
