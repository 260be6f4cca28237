#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/command_line.h"
#include "support/command_line_run.h"
#include "support/fs5_fixture.h"
#include "support/fs6_file.h"
#include "support/temp_dir.h"

namespace app {
namespace {

using testing_support::Cli;
using testing_support::CliRun;

namespace fs = std::filesystem;

class EditCommand : public ::testing::Test {
 protected:
  // Runs before each test, so a test that needs another aircraft simply writes over in_.
  void SetUp() override { testing_support::TypicalFs98().writeTo(in_); }
  std::string Dump(const std::string& path) { return Cli({"--dump", path}).out; }
  static bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }

  testing_support::TempDir dir_;
  // The initialisers of in_ and out_ call dir_, so dir_ has to stay declared above them.
  std::string in_ = dir_.file("in.air");
  std::string out_ = dir_.file("out.air");
};

TEST_F(EditCommand, ChangesTheDescriptionPageInOrderAndWritesAsSaveWould) {
  const CliRun r = Cli({"--edit", in_, out_, "--ignore-refused", "txtCraftName=Piper Cub", "chkLandMe=0",
                        "optNav2(1)=", "txtNumEngines=9", "txtNumEngines=2", "cboPnlName=3"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string dump = Dump(out_);
  EXPECT_TRUE(Has(dump, "\"CraftName\": \"Piper Cub\\u0000\"")) << dump.substr(0, 400);
  EXPECT_TRUE(Has(dump, "\"LandMe\": 0"));
  EXPECT_TRUE(Has(dump, "\"Nav2\": 0"));
  EXPECT_TRUE(Has(dump, "\"NumEngines\": 2"));
  // The out-of-range entry was refused with its message and stored nothing; each box is one line.
  EXPECT_EQ(r.err, "Kelvaro: Data Error: Valid range for this field is 0 to 4\n");
  EXPECT_EQ(MessageLine("Kelvaro 98 Error", "Error 99.\r\rYou may"),
            "Kelvaro 98 Error: Error 99.\\r\\rYou may");

  // Without the changes the document comes out otherwise.
  ASSERT_EQ(Cli({"--resave", in_, dir_.file("plain.air")}).status, 0);
  EXPECT_NE(Dump(dir_.file("plain.air")), dump);
}

TEST_F(EditCommand, RefusesWhatAUserCouldNotDoAndWritesNothing) {
  struct Case {
    std::vector<std::string> changes;
    // 2 stands for a request that makes no sense, such as an unknown control or a value of the
    // wrong form; 1 for a control that exists but cannot be used at that moment, or that ends the
    // program.
    int status;
    const char* says;
  };
  const std::vector<Case> cases = {
      {{"txtNoSuch=1"}, 2, "unknown control txtNoSuch"},
      {{"chkLandMe=5"}, 2, "give 0, 1 or 2"},
      {{"txtCraftName"}, 2, "is not NAME=VALUE"},
      {{}, 2, "at least one NAME=VALUE"},
      {{"txtCraftName=A", "txtFileTitle(1)=B"}, 1, "txtFileTitle(1) cannot be changed now: it is read-only"},
      {{"cmdHideLocn="}, 1, "cmdHideLocn cannot be changed now: it is hidden"},
      {{"cmdExit3="}, 1, "left the program"},
  };
  for (const Case& k : cases) {
    std::vector<std::string> args = {"--edit", in_, out_};
    args.insert(args.end(), k.changes.begin(), k.changes.end());
    const CliRun r = Cli(args);
    EXPECT_EQ(r.status, k.status) << k.says;
    EXPECT_TRUE(Has(r.err, k.says)) << r.err;
    // This matters most where a good change comes first, as with txtCraftName=A: changes made
    // before the refusal must not be saved either.
    EXPECT_FALSE(fs::exists(out_)) << k.says;
  }
}

TEST_F(EditCommand, ReplacesAnExistingFileOnlyWithForceAndReportsARefusedInput) {
  ASSERT_EQ(Cli({"--edit", in_, out_, "chkLandMe=0"}).status, 0);
  const CliRun again = Cli({"--edit", in_, out_, "chkLandMe=1"});
  EXPECT_EQ(again.status, 1);
  EXPECT_TRUE(Has(again.err, "--force"));
  // --force is accepted between the paths and the changes and is not taken for a change itself.
  EXPECT_EQ(Cli({"--edit", in_, out_, "--force", "chkLandMe=1"}).status, 0);
  EXPECT_TRUE(Has(Dump(out_), "\"LandMe\": 1"));

  const std::string bad = dir_.file("bad.air");
  testing_support::MinimalFs95().i16(0x0311, 7).writeTo(bad);
  const CliRun refused = Cli({"--edit", bad, dir_.file("x.air"), "chkLandMe=1"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err.rfind(bad + ": Record Error #6311.", 0), 0u);
  EXPECT_FALSE(fs::exists(dir_.file("x.air")));
}

}  // namespace
}  // namespace app

namespace app {
namespace {

TEST_F(EditCommand, DoubleClicksAndClicksActAsTheUsersWouldAndSayWhatTheyShow) {
  // Mmo 0.29 (record 0316 holds 6000): Vmo 600 / 2048 x 661.9 = 193.9, stored as FS98 knots.
  const CliRun r = Cli({"--edit", in_, out_, "lblTab3(2):dblclick", "cmdShowSurfaces=", "txtWingArea:click",
                        "optGearType(0):click", "txtFuelTGals:dblclick"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The Vmo label recalculates Vmo, then shows its help text, each carriage return written as \r.
  EXPECT_EQ(
      r.err,
      "Kelvaro Help: Hot Tip (FS95 only):  Specify 1 engine for a glider to simulate a silent tow plane.  "
      "Cut "
      "the engine (Ctl-Shift-F1) after takeoff.\\r\n"
      "Kelvaro Status: Change the Span (below) or the Aspect Ratio (above) to effect a change in the Wing "
      "Area. [Area = Span^2/Aspect]\n");
  const std::string dump = Dump(out_);
  // The speed is rounded to whole knots before it is scaled: 194 x 128.4625 = 24921.7, stored as
  // 24922. The unrounded 193.916 would have given 24911.
  EXPECT_TRUE(Has(dump, "\"OSpeed\": 24922"));
  // A Help button's click and a frame's double-click each write one help line.
  const CliRun help = Cli({"--edit", in_, dir_.file("help.air"), "cmdHelp5=", "framConfigOptions:dblclick"});
  ASSERT_EQ(help.status, 0) << help.err;
  EXPECT_EQ(help.err.find("Kelvaro Help: 1.  Use this tab to change file and module reference information."),
            0u)
      << help.err;
  EXPECT_NE(
      help.err.find("\nKelvaro Help: These options were placed here because of a lack of space elsewhere.  "
                    "Their usage is unknown at press time.\\r(They are included for the sake of "
                    "completeness).\\r\n"),
      std::string::npos)
      << help.err;  // 194 x 128.4625
  EXPECT_TRUE(Has(dump, "\"GearType\": 0"));

  struct Case {
    std::vector<std::string> changes;
    int status;
    const char* says;
  };
  // The first five cases fail with 2 whatever the state of the window. The others name a real
  // action and fail with 1 because the control, or the frame that holds it, is hidden, read-only
  // or disabled; the message names whichever of them is in the way.
  const std::vector<Case> cases = {
      {{"txtWingSpan:click"}, 2, "txtWingSpan does nothing when clicked"},
      {{"txtDihedral:dblclick"}, 2, "txtDihedral does nothing when double-clicked"},
      {{"cmdSave0:dblclick"}, 2, "cmdSave0 is not double-clicked"},
      {{"txtNoSuch:dblclick"}, 2, "unknown control txtNoSuch"},
      {{"txtWingArea:hover"}, 2, "is not NAME=VALUE, NAME:click or NAME:dblclick"},
      {{"txtWingArea:click"}, 1, "txtWingArea cannot be changed now: Frame1(13) is hidden"},
      {{"cmdShowSurfaces=", "txtWingArea=5"}, 1, "txtWingArea cannot be changed now: it is read-only"},
      {{"txtMGTOW=5"}, 1, "txtMGTOW cannot be changed now: it is hidden"},
      {{"optGearType(0)=", "txtCdGear=1"}, 1, "txtCdGear cannot be changed now: it is disabled"},
  };
  for (const Case& k : cases) {
    std::vector<std::string> args = {"--edit", in_, dir_.file("refused.air")};
    args.insert(args.end(), k.changes.begin(), k.changes.end());
    const CliRun refused = Cli(args);
    EXPECT_EQ(refused.status, k.status) << k.says;
    EXPECT_TRUE(Has(refused.err, k.says)) << refused.err;
    EXPECT_FALSE(fs::exists(dir_.file("refused.air"))) << k.says;
  }
}

TEST_F(EditCommand, TheDumpAfterOpeningHoldsWhatTheAirframeFillDerived) {
  // An FS95 aircraft without record 1100: every design scalar lacks its denominator and is neutral.
  const std::string fs95 = dir_.file("fs95.air");
  testing_support::MinimalFs95().writeTo(fs95);
  const std::string dump = Dump(fs95);
  for (const char* part : {"\"DihedScalar\": 1000", "\"FSRollStab\": 1000", "\"FSPitchStab\": 1000",
                           "\"FSYawStab\": 1000", "\"FlapFit\": 0"})
    EXPECT_TRUE(Has(dump, part)) << part;

  // FS5 aircraft have flaps and spoilers.
  const std::string fs5 = dir_.file("fs5.air");
  {
    const testing_support::Fs5Fixture fixture(51);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before Dump reads it. Binary mode keeps bytes that look like line ends unchanged.
    std::ofstream(fs5, std::ios::binary)
        .write(reinterpret_cast<const char*>(fixture.bytes().data()),
               static_cast<std::streamsize>(fixture.bytes().size()));
  }
  const std::string fs5Dump = Dump(fs5);
  // The FS95 file above gives 0 for the same field, so the 1 comes from the FS5 aircraft and is
  // not a default.
  EXPECT_TRUE(Has(fs5Dump, "\"FlapFit\": 1")) << fs5Dump.substr(0, 200);
  EXPECT_TRUE(Has(fs5Dump, "\"SpoilerFit\": 1"));
}

}  // namespace
}  // namespace app

namespace app {
namespace {

TEST_F(EditCommand, TheRecord1100WindowTakesChangesBetweenItsButtonAndBack) {
  testing_support::MinimalFs95().record(0x1100, testing_support::Payload(240)).writeTo(in_);
  const CliRun r = Cli({"--edit", in_, out_, "--ignore-refused", "cmdSecondary=", "txt1100(2)=2100000001",
                        "txt1100(2)=5000", "txtWingLift=40000", "cmdBack=", "txtCraftName=Cub"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "Kelvaro: Data Error: Valid range for this field is -2100000000 to 2100000000\n");
  const std::string dump = Dump(out_);
  EXPECT_TRUE(Has(dump, "\"Rec1102\": 5000,")) << dump;
  EXPECT_TRUE(Has(dump, "\"WingLift\": -25536,"));

  struct Case {
    std::vector<std::string> changes;
    const char* says;
  };
  for (const Case& k :
       {Case{{"txt1100(2)=5"}, "txt1100(2) cannot be changed now: frmCalc is hidden"},
        Case{{"cmdSecondary=", "txtCraftName=Cub"}, "txtCraftName cannot be changed now: frmCalc is open"},
        Case{{"cmdSecondary=", "cmdExitC="}, "cmdExitC left the program"}}) {
    std::vector<std::string> args = {"--edit", in_, dir_.file("refused.air")};
    args.insert(args.end(), k.changes.begin(), k.changes.end());
    const CliRun refused = Cli(args);
    EXPECT_EQ(refused.status, 1) << k.says;
    EXPECT_TRUE(Has(refused.err, k.says)) << refused.err;
    EXPECT_FALSE(fs::exists(dir_.file("refused.air")));
  }
}

TEST_F(EditCommand, TheRecalcButtonOpensTheOptionsWindowUntilRecalcNowOrCancel) {
  testing_support::MinimalFs95().record(0x1100, testing_support::Payload(240)).writeTo(in_);
  for (const char* close : {"cmdRecalcNow=", "cmdCancelCalc="}) {
    // Putting the button's name into the path gives each pass its own output file; the second pass
    // would otherwise be refused for lack of --force.
    const std::string out = dir_.file(std::string("out") + close + "air");
    // The craft name at the end is taken only if the closing button really gave control back to
    // the main window.
    const CliRun r = Cli({"--edit", in_, out, "cmdRecalcP(1)=", "chkMOI=0", "txtMomAdjust=1.5",
                          "optSetClear(1)=", "chkDance=1", close, "txtCraftName=Cub"});
    ASSERT_EQ(r.status, 0) << close << r.err;
    EXPECT_TRUE(Has(Dump(out), "\"CraftName\": \"Cub")) << close;
  }
  // Opened from the record 1100 window, the options window returns there when cancelled: cmdBack=
  // belongs to that window and is accepted next.
  const CliRun s = Cli({"--edit", in_, out_, "cmdSecondary=", "cmdRecalcS=", "cmdCancelCalc=", "cmdBack="});
  EXPECT_EQ(s.status, 0) << s.err;

  struct Case {
    std::vector<std::string> changes;
    const char* says;
  };
  // The last case shows that cmdRecalcNow= closes the window by itself, so a cancel after it finds
  // nothing to act on.
  for (const Case& k :
       {Case{{"chkMOI=0"}, "chkMOI cannot be changed now: frmRecalc is hidden"},
        Case{{"cmdRecalcP(1)=", "txtCraftName=Cub"}, "txtCraftName cannot be changed now: frmRecalc is open"},
        Case{{"cmdRecalcP(1)=", "cmdRecalcNow=", "cmdCancelCalc="},
             "cmdCancelCalc cannot be changed now: frmRecalc is hidden"}}) {
    std::vector<std::string> args = {"--edit", in_, dir_.file("refused.air")};
    args.insert(args.end(), k.changes.begin(), k.changes.end());
    const CliRun refused = Cli(args);
    EXPECT_EQ(refused.status, 1) << k.says;
    EXPECT_TRUE(Has(refused.err, k.says)) << refused.err;
    EXPECT_FALSE(fs::exists(dir_.file("refused.air")));
  }
}

TEST_F(EditCommand, AnFs98RecalcButtonShowsItsStatusBoxAndOpensNothing) {
  // in_ is still the FS98 aircraft from SetUp. The craft name follows with no closing button
  // between, which would be refused if a window had opened.
  const CliRun r = Cli({"--edit", in_, out_, "cmdRecalcP(0)=", "txtCraftName=Cub"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.rfind("Kelvaro Status: Recalc for FS98 models is not available yet.  Sorry!\\r\\r", 0), 0u)
      << r.err;
}

}  // namespace
}  // namespace app
