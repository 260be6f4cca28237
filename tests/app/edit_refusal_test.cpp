// A change its box's own rule stores nothing of: the box says why, and --edit fails on it.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/frm_kelvaro.h"
#include "app/headless_host.h"
#include "support/command_line_run.h"
#include "support/fs5_fixture.h"
#include "support/fs6_file.h"
#include "support/temp_dir.h"

namespace app {
namespace {

using testing_support::Cli;
using testing_support::CliRun;
namespace fs = std::filesystem;

class EditRefusal : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::TypicalFs98().writeTo(fs98_); }
  testing_support::TempDir dir_;
  std::string fs98_ = dir_.file("in.air");
  std::string out_ = dir_.file("out.air");
};

TEST_F(EditRefusal, TheBoxKeepsWhyItsRuleStoredNothingUntilANewTextOrAFill) {
  HeadlessHost host{Locale{}};
  frmKelvaro form(host);
  form.Load(fs98_);
  const auto& box = static_cast<const editor::TextBox&>(*form.registry().find("txtNumEngines"));
  std::string problem;
  ASSERT_EQ(form.ChangeControl("txtNumEngines", "9", problem), ChangeOutcome::kDone) << problem;
  EXPECT_EQ(box.refusal(), "Valid range for this field is 0 to 4");
  ASSERT_EQ(form.ChangeControl("txtNumEngines", "many", problem), ChangeOutcome::kDone);
  EXPECT_EQ(box.refusal(), editor::kNotANumber);
  ASSERT_EQ(form.ChangeControl("txtNumEngines", "2", problem), ChangeOutcome::kDone);
  EXPECT_EQ(box.refusal(), "");
  ASSERT_EQ(form.ChangeControl("txtNumEngines", "9", problem), ChangeOutcome::kDone);
  form.Load(fs98_);  // the fill shows the stored number again
  EXPECT_EQ(box.refusal(), "");
  // A message of another rule on the way is no refusal of the box it was raised for.
  ASSERT_EQ(form.ChangeControl("txtNumEngines", "1", problem), ChangeOutcome::kDone);
  EXPECT_EQ(box.refusal(), "");
}

TEST_F(EditRefusal, ARefusedChangeFailsTheEditAndWritesNothingUnlessIgnored) {
  const std::string fs5 = dir_.file("fs5.air");
  testing_support::Fs5Fixture(51).file.writeTo(fs5);
  struct Case {
    std::string in;
    std::vector<std::string> changes;
    int status;
    std::string err;  // its end
  };
  const std::string notWritten = "; " + out_ + " not written\n";
  const std::vector<Case> cases = {
      {fs98_,
       {"txtCraftName=Cub", "txtNumEngines=9", "txtNumEngines=2"},
       1,
       "Kelvaro: Data Error: Valid range for this field is 0 to 4\n"
       "kelvaro98: txtNumEngines=9 refused: Valid range for this field is 0 to 4" +
           notWritten},
      {fs98_,
       {"txtNumEngines=two"},
       1,
       "kelvaro98: txtNumEngines=two refused: Not a number: not stored" + notWritten},
      // Rules that test their numbers themselves, and a text stored only up to a length.
      {fs98_,
       {"txtTankCap(0)=70000"},
       1,
       "kelvaro98: txtTankCap(0)=70000 refused: Max Fuel Capacity of 65,535 gals PER TANK in FS5 and FS95." +
           notWritten},
      {fs5,
       {"txtComplexID(5)=40000"},
       1,
       "kelvaro98: txtComplexID(5)=40000 refused: Does not fit the field: not stored" + notWritten},
      {fs5,
       {"txtDescription=" + std::string(255, 'D')},
       1,
       "refused: Maximum length in FS5 and WEXO is 254 characters" + notWritten},
      {fs5, {"txtDescription=" + std::string(254, 'D')}, 0, ""},
      // Stored with a message: the FS5 name cut to 29 characters.
      {fs5, {"txtCraftName=" + std::string(40, 'N')}, 0, ""},
      // Messages the refill of other boxes raises after a valid number.
      {fs98_, {"txtNumEngines=1"}, 0, ""},
  };
  for (const Case& k : cases) {
    std::vector<std::string> args = {"--edit", k.in, out_};
    args.insert(args.end(), k.changes.begin(), k.changes.end());
    const CliRun r = Cli(args);
    EXPECT_EQ(r.status, k.status) << r.err;
    EXPECT_TRUE(r.err.ends_with(k.err)) << r.err;
    EXPECT_EQ(fs::exists(out_), k.status == 0) << r.err;
    fs::remove(out_);
  }

  // --ignore-refused: the refused change is left out, the rest written; one the window would not
  // take at all still fails.
  const CliRun ignored =
      Cli({"--edit", fs98_, out_, "--ignore-refused", "txtNumEngines=9", "txtCraftName=Cub"});
  ASSERT_EQ(ignored.status, 0) << ignored.err;
  const std::string dump = Cli({"--dump", out_}).out;
  EXPECT_NE(dump.find("\"CraftName\": \"Cub\\u0000\""), std::string::npos);
  EXPECT_EQ(dump.find("\"NumEngines\": 9"), std::string::npos);
  fs::remove(out_);
  const CliRun unreachable = Cli({"--edit", fs98_, out_, "--ignore-refused", "cmdHideLocn="});
  EXPECT_EQ(unreachable.status, 1);
  EXPECT_FALSE(fs::exists(out_));
}

}  // namespace
}  // namespace app
