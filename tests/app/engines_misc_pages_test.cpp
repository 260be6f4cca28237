// The Engines and Miscellaneous pages in the window: the refill after a new number of engines, the
// save of what the pages stored, the scalars group across a WEXO file, and changes by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/command_line.h"
#include "app/frm_kelvaro.h"
#include "support/fs6_file.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"
#include "support/wexo_file.h"

namespace app {
namespace {

using testing_support::Fs6File;
using testing_support::Payload;

// An FS95 aircraft with two reciprocating engines and record 1100, whose high RPM (5201) shows as
// 2,700, which stores as 5200.
Fs6File TwinPiston() {
  // The 230 is per engine: the tests see a total of 460 with two engines and 230 with one.
  return testing_support::MinimalFs95()
      .i16(0x0311, 2)
      .record(0x0500, Payload(58).i16(14, 5201).i16(30, 230))
      .record(0x1100, Payload(240).i16(166, 40).i16(172, -40));
}

class EnginesMiscPages : public ::testing::Test {
 protected:
  void SetUp() override { form_.Load(""); }
  // Opens `file` from the first page's Open button.
  void Open(const std::string& name, const Fs6File& file) {
    // For a file that is not on disk yet: writes it, then leaves the opening to the overload
    // below, which can also open the same path again later.
    const std::string path = dir_.file(name);
    file.writeTo(path);
    Open(name, path);
  }
  void Open(const std::string& name, const std::string& path) {
    // The answer must be queued before the click, because the form asks the host for a file while
    // it handles the click.
    host_.openAnswers.push_back(air::ChosenFile{path, name});
    // Until the tabs are visible, cmdAgree is the way to the first file; after that the Open
    // button of the first page is used.
    if (form_.tabControl().visible())
      Change("cmdOpen0", "");
    else
      form_.cmdAgree.click();
    // Inside a helper ASSERT_TRUE leaves only the helper, so the calling test carries on after a
    // failed open.
    ASSERT_TRUE(form_.state().FileLoaded) << name;
  }
  void Change(const std::string& name, const std::string& value) {
    EXPECT_EQ(form_.ChangeControl(name, value, problem_), ChangeOutcome::kDone) << name << ": " << problem_;
  }
  // An unknown name is recorded as a failure and answered with a shared placeholder label, so the
  // test goes on without following a null pointer.
  editor::Control& C(const std::string& name) {
    editor::Control* c = form_.registry().find(name);
    EXPECT_NE(c, nullptr) << name;
    static editor::Label none{"none"};
    return c != nullptr ? *c : none;
  }
  // The cast is unchecked, so `name` must be that of a text box.
  std::string Text(const std::string& name) { return static_cast<editor::TextBox&>(C(name)).text(); }
  bool Shown(const std::string& name) { return C(name).visible(); }

  testing_support::TempDir dir_;
  // Declared before form_, which is built on it and has to be destroyed first.
  testing_support::ScriptedHost host_;
  frmKelvaro form_{host_};
  std::string problem_;
};

TEST_F(EnginesMiscPages, ANewNumberOfEnginesStoresTheEnginesPageBackAndTheSaveWritesIt) {
  Open("twin.air", TwinPiston());
  ASSERT_EQ(Text("txtHighRPM"), "2,700");
  ASSERT_TRUE(Shown("txtEng2Loc(1)"));
  ASSERT_EQ(Text("txtThrustTotal"), "460");

  // One change sets off the whole chain: the engines page is filled again and what it shows is
  // stored in the document, including fields that nobody typed into.
  Change("txtNumEngines", "1");
  // The file held 5201, but the box shows it as 2,700 and that text stores as 5200. The refill
  // therefore changes the value although the text stays the same.
  EXPECT_EQ(form_.doc().HighRPM, 5200);
  EXPECT_EQ(Text("txtHighRPM"), "2,700");
  EXPECT_EQ(form_.doc().Rs0500_28, 3640);
  EXPECT_EQ(form_.doc().Rs0500_21[0], 25543);
  EXPECT_FALSE(Shown("txtEng2Loc(1)"));
  EXPECT_TRUE(Shown("txtEng1Loc(1)"));
  EXPECT_EQ(Text("txtThrustTotal"), "230");
  EXPECT_TRUE(host_.shown.empty());

  // What the pages stored is what the file holds.
  const std::string saved = dir_.file("saved.air");
  host_.saveAnswers.push_back(air::ChosenFile{saved, "saved.air"});
  Change("cmdSave3", "");
  testing_support::ScriptedHost again;
  // A second form with a host of its own reads the file, so nothing left in the first form can
  // stand in for what was saved.
  frmKelvaro reopened(again);
  reopened.Load(saved);
  ASSERT_TRUE(reopened.state().FileLoaded);
  EXPECT_EQ(reopened.doc().NumEngines, 1);
  EXPECT_EQ(reopened.doc().HighRPM, 5200);
  EXPECT_EQ(reopened.doc().Rs0500_29, 5333);
  // Hiding the second engine's boxes does not clear its location, and the save still writes it.
  EXPECT_EQ(reopened.doc().Eng2Loc[0], 40);
}

TEST_F(EnginesMiscPages, AThrustOfSixPoundsIsTakenButNotSaved) {
  Open("jet.air", testing_support::MinimalFs95().record(0x0600, Payload(44).i16(38, 1755)));
  ASSERT_EQ(Text("txtN1thrustMax"), "24,000");
  // In this file 1755 shows as 24,000, about 13.7 pounds to a stored unit. Six pounds is less than
  // half a unit and is stored as 0, which the box accepts but the save refuses.
  Change("txtN1thrustMax", "6");
  EXPECT_EQ(form_.doc().N1thrustMax, 0);
  const std::string out = dir_.file("out.air");
  host_.saveAnswers.push_back(air::ChosenFile{out, "out.air"});
  // Drops earlier messages, so that the first one looked at below comes from the save.
  host_.shown.clear();
  Change("cmdSave3", "");
  EXPECT_FALSE(std::filesystem::exists(out));
  // Has to stop the test here, since front() on an empty list is undefined.
  ASSERT_FALSE(host_.shown.empty());
  EXPECT_NE(host_.shown.front().text.find("N1thrustMax is 0"), std::string::npos) << host_.shown.front().text;
}

TEST_F(EnginesMiscPages, TheScalarsGroupAfterAWexoFileComesBackWithItsLinkText) {
  Open("cessna.air", testing_support::TypicalFs98());
  // Opens the scalars group, so that the next file is loaded while it is showing. That is the
  // state which must not carry over.
  Change("lblShowScal", "");
  EXPECT_TRUE(Shown("framTab4(2)"));
  EXPECT_TRUE(Shown("cmdHideScal"));

  const std::string wexo = dir_.file("wexo.air");
  testing_support::WexoFile().tplFlag(-1).writeTo(wexo);
  Open("wexo.air", wexo);
  for (const char* name : {"framTab4(0)", "framTab4(2)", "framTab4(3)", "framTab4(6)", "lblShowScal",
                           "cmdShowScal", "cmdHideScal"})
    EXPECT_FALSE(Shown(name)) << name;
  EXPECT_EQ(
      C("lblWexoMessage").caption(),
      "This aircraft uses a standard WEXO Template which is not available in the AIR file for editing.");
  EXPECT_TRUE(Shown("lblWexoMessage"));

  // The next file shows its other panels and the link text; the buttons wait for the link text.
  Open("cessna.air", dir_.file("cessna.air"));
  for (const char* name :
       {"framTab4(3)", "framTab4(4)", "framTab4(5)", "framTab4(6)", "framTab4(7)", "lblShowScal"})
    EXPECT_TRUE(Shown(name)) << name;
  for (const char* name :
       {"framTab4(0)", "framTab4(1)", "framTab4(2)", "cmdShowScal", "cmdHideScal", "lblWexoMessage"})
    EXPECT_FALSE(Shown(name)) << name;
  Change("lblShowScal", "");
  for (const char* name : {"framTab4(0)", "framTab4(1)", "framTab4(2)", "cmdHideScal"})
    EXPECT_TRUE(Shown(name)) << name;
  // The show and hide buttons exclude each other: with the group open, only the hide button is
  // visible.
  EXPECT_FALSE(Shown("cmdShowScal"));
}

TEST_F(EnginesMiscPages, TheRecord1100ButtonStandsInItsPanelUnderItsNote) {
  EXPECT_EQ(C("cmdSecondary").parent(), &C("framTab4(6)"));
  EXPECT_EQ(C("cmdSecondary").caption(), "Secondary Aerodynamics (&1100)");
  EXPECT_EQ(C("lblSecondary").parent(), &C("framTab4(6)"));
  // The button is usable although this test opens no file.
  EXPECT_EQ(form_.CheckChange("cmdSecondary", "", problem_), ChangeOutcome::kDone);
}

TEST_F(EnginesMiscPages, TheTablesButtonBesideItAsksTheWindowForTheTablesAndShowsNothingWithoutOne) {
  EXPECT_EQ(C("cmdTables").parent(), &C("framTab4(6)"));
  EXPECT_EQ(C("cmdTables").caption(), "&Tables");
  Open("cessna.air", testing_support::TypicalFs98());
  EXPECT_EQ(form_.ChangeControl("cmdTables", "", problem_), ChangeOutcome::kDone) << problem_;
  // No window opened: the main window still takes changes.
  EXPECT_EQ(form_.ChangeControl("txtCraftName", "Cub", problem_), ChangeOutcome::kDone) << problem_;
  int asked = 0;
  form_.onShowTables = [&] { ++asked; };
  EXPECT_EQ(form_.ChangeControl("cmdTables", "", problem_), ChangeOutcome::kDone) << problem_;
  EXPECT_EQ(asked, 1);
}

TEST_F(EnginesMiscPages, TheCommandLineReachesTheControlsOfBothPages) {
  const std::string in = dir_.file("in.air");
  const std::string out = dir_.file("out.air");
  testing_support::TypicalFs98().writeTo(in);
  std::ostringstream cout, cerr;
  // txtNumEngines=2 comes first because the location boxes of engine 2 are hidden for an aircraft
  // with one engine. cmdShowEng= and lblShowScal:click likewise go ahead of the boxes that follow
  // them.
  const int status = RunCommandLine(
      {"--edit", in, out, "txtNumEngines=2", "cmdShowEng=", "txtRs0500_17=7", "txtHighRPM=2700",
       "txtEng2Loc(1)=-40", "optMixType(0)=", "txtThrustTotal:dblclick", "lblShowScal:click", "txt1000b(0)=5",
       "txtMGImpact(1)=70000", "txtSPayload=2.5", "txtCtrlEffect(1)=75"},
      Locale{}, cout, cerr);
  ASSERT_EQ(status, 0) << cerr.str();
  // An empty error stream means that no change in the list raised a message box, the double-click
  // on the thrust total included.
  EXPECT_EQ(cerr.str(), "");
  std::ostringstream dump, dumpErr;
  ASSERT_EQ(RunCommandLine({"--dump", out}, Locale{}, dump, dumpErr), 0) << dumpErr.str();
  for (const char* part :
       {"\"NumEngines\": 2", "\"Rs0500_17\": 7", "\"HighRPM\": 5200", "\"Rs0500_28\": 3640",
        "\"Eng2Loc\": [0,-40,0]", "\"MixType\": 0", "\"SPayload\": 455", "\"MGImpact\": [0,70000]"})
    EXPECT_NE(dump.str().find(part), std::string::npos) << part;
  EXPECT_NE(dump.str().find("\"Rec1000b\": [5,"), std::string::npos);
  // The 75 typed in is stored as 75 / 100 x 1024 = 768.
  EXPECT_NE(dump.str().find("\"CtrlEffect\": [1,768,"), std::string::npos);
}

}  // namespace
}  // namespace app
