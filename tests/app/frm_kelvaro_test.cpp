#include "app/frm_kelvaro.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "air/flow/messages.h"
#include "support/fs5_fixture.h"
#include "support/fs6_file.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"
#include "support/wexo_file.h"

namespace app {
namespace {

using editor::Control;
using testing_support::ScriptedHost;

// The members are built in declaration order, so host_ must stay above form_, which is constructed
// with it. SetUp only writes the files and hooks onExit; it does not call Load, so each test picks
// its own start, with or without a path.
class MainWindowModel : public ::testing::Test {
 protected:
  void SetUp() override {
    fs98_ = dir_.file("cessna.air");
    testing_support::TypicalFs98().writeTo(fs98_);
    fs5_ = dir_.file("fs5.air");
    testing_support::Fs5Fixture fs5(51);
    Write(fs5_, fs5.bytes());
    wexo_ = dir_.file("wexo.air");
    testing_support::WexoFile().writeTo(wexo_);
    form_.onExit = [this] { ++exits_; };
  }
  // Binary mode keeps the bytes exactly as given; in text mode some platforms would rewrite
  // line-end bytes and so change the aircraft data.
  static void Write(const std::string& path, const testing_support::Bytes& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  // Looks a control up by its registered name. A missing name records a failure but does not stop
  // the test: the shared label is returned in its place, so the caller still has an object to work
  // with and the name appears in the output.
  Control& c(const std::string& name) {
    Control* found = form_.registry().find(name);
    EXPECT_NE(found, nullptr) << name;
    static editor::Label none{"none"};
    return found != nullptr ? *found : none;
  }
  bool shown(const std::string& name) { return c(name).visible(); }

  testing_support::TempDir dir_;
  std::string fs98_, fs5_, wexo_;
  ScriptedHost host_;
  frmKelvaro form_{host_};
  int exits_ = 0;
};

// The panels of the four groups in one flat list. Unlike the three arrays below it is not indexed
// by group, so it serves checks over the whole set.
constexpr const char* kGroupPanels[] = {"Frame1(4)",   "Frame1(5)",   "framFuelLoc(0)",  "framFuelLoc(1)",
                                        "Frame1(13)",  "Frame1(14)",  "framUnknownProp", "framUnknownJet",
                                        "framPropRPM", "framTab4(0)", "framTab4(1)",     "framTab4(2)"};
// These three arrays run in parallel: index g stands for the same group in each, for example 1 for
// cmdShowSurfaces, cmdHideSurfaces and lblShowSurfaces. Reordering one of them means reordering
// the other two.
constexpr const char* kShowButtons[] = {"cmdShowLocn", "cmdShowSurfaces", "cmdShowEng", "cmdShowScal"};
constexpr const char* kHideButtons[] = {"cmdHideLocn", "cmdHideSurfaces", "cmdHideEng", "cmdHideScal"};
constexpr const char* kPrompts[] = {"lblShowLocn", "lblShowSurfaces", "lblShowEng(0)", "lblShowScal"};

TEST_F(MainWindowModel, WithoutACommandLineTheTitleScreenWaitsWithEveryGroupHidden) {
  // An empty path means no command line, so the window stays on the title screen and no dialog is
  // opened until cmdAgree is clicked.
  form_.Load("");
  EXPECT_FALSE(shown("SSTab1"));
  EXPECT_TRUE(shown("cmdAgree"));
  EXPECT_EQ(form_.form().caption(), "Kelvaro98 - The Kelvaro for FS98");
  EXPECT_TRUE(host_.dialogs.empty());
  EXPECT_FALSE(form_.state().EditingEnabled);
  for (const char* panel : kGroupPanels) EXPECT_FALSE(shown(panel)) << panel;
  for (int g = 0; g < 4; ++g) {
    EXPECT_TRUE(shown(kShowButtons[g]));
    EXPECT_FALSE(shown(kHideButtons[g]));
    EXPECT_TRUE(shown(kPrompts[g]));
  }

  // The answer has to be queued before the click, because the open dialog is asked and answered
  // inside click().
  host_.openAnswers.push_back(air::ChosenFile{fs98_, "cessna.air"});
  c("cmdAgree").click();
  EXPECT_EQ(host_.dialogs.at(0).filter, "Aircraft files (*.air)|*.air|All files (*.*)|*.*");
  EXPECT_FALSE(shown("cmdAgree"));
  EXPECT_TRUE(shown("SSTab1"));
  // An open puts the file name into the caption in capitals, so cessna.air becomes CESSNA.AIR. A
  // save keeps the case as typed, which a later test checks with copy.air.
  EXPECT_EQ(form_.form().caption(), "Kelvaro - Editing: CESSNA.AIR");
  EXPECT_TRUE(form_.state().EditingEnabled);
  EXPECT_EQ(exits_, 0);
}

TEST_F(MainWindowModel, ACommandLinePathOpensAtOnceWithoutADialog) {
  form_.Load(fs98_);
  EXPECT_TRUE(host_.dialogs.empty());
  EXPECT_TRUE(shown("SSTab1"));
  EXPECT_EQ(form_.form().caption(), "Kelvaro - Editing: CESSNA.AIR");
  // The flag is down again once the load has finished, although a path was given.
  EXPECT_FALSE(form_.state().UseCommandLine);
}

TEST_F(MainWindowModel, AFirstOpenThatFailsOrIsCancelledEndsTheProgram) {
  const std::string text = dir_.file("notes.txt");
  // 2000 bytes of plain text make a file that exists and can be read but is refused as an
  // aircraft, which sets this case apart from the one whose path does not exist.
  Write(text, testing_support::Bytes(2000, 'x'));
  struct Case {
    const char* what;
    std::string commandLine;
    const char* title;  // the box shown, if any
  };
  // Three ways for the first open to come to nothing. The first two report through a message box
  // with different titles; the cancelled dialog says nothing, hence the null title.
  for (const Case& k : {Case{"refused file", text, "Kelvaro 98 Error"},
                        Case{"no such file", dir_.file("none.air"), "Kelvaro: Data Error"},
                        Case{"dialog cancelled", "", nullptr}}) {
    // Each case gets its own host and window, because a window that has asked to exit cannot serve
    // the next case and the recorded boxes must not add up between cases.
    ScriptedHost host;
    frmKelvaro form(host);
    int exits = 0;
    form.onExit = [&] { ++exits; };
    form.Load(k.commandLine);
    // No answer was queued, so the dialog counts as cancelled. This case needs the click because
    // an empty command line stops at the title screen.
    if (k.commandLine.empty()) form.cmdAgree.click();
    EXPECT_TRUE(form.exitRequested()) << k.what;
    EXPECT_EQ(exits, 1) << k.what;
    EXPECT_FALSE(form.tabControl().visible()) << k.what;
    // An assertion rather than an expectation: the title check below reads element 0, which must
    // not happen when the list is empty.
    ASSERT_EQ(host.shown.size(), k.title ? 1u : 0u) << k.what;
    if (k.title) {
      EXPECT_EQ(host.shown[0].title, k.title) << k.what;
    }
  }
}

TEST_F(MainWindowModel, LaterOpensAndExitsKeepOrLeaveTheWindowAsTheButtonsSay) {
  form_.Load(fs98_);
  // A cancelled open from a page keeps the pages, with editing off, and does not end the program.
  c("cmdOpen3").click();
  EXPECT_TRUE(shown("SSTab1"));
  EXPECT_FALSE(form_.state().EditingEnabled);
  EXPECT_EQ(exits_, 0);
  // The failed open left the window usable, so another open from a different page turns editing
  // back on without a restart.
  host_.openAnswers.push_back(air::ChosenFile{fs5_, "fs5.air"});
  c("cmdOpen5").click();
  EXPECT_EQ(form_.form().caption(), "Kelvaro - Editing: FS5.AIR");
  EXPECT_TRUE(form_.state().EditingEnabled);

  // Every page's Save runs the save flow; the caption keeps the name as chosen and the Description
  // page shows the new path.
  const std::string copy = dir_.file("copy.air");
  host_.saveAnswers.push_back(air::ChosenFile{copy, "copy.air"});
  c("cmdSave4").click();
  EXPECT_EQ(form_.form().caption(), "Kelvaro - Editing: copy.air");
  // The message names the file as chosen, copy.air, while the Description page holds the full path
  // in the temporary folder.
  EXPECT_EQ(host_.shown.back().text, "Modified .AIR file saved as copy.air !!");
  EXPECT_EQ(static_cast<editor::TextBox&>(c("txtFileName")).text(), copy);
  EXPECT_EQ(host_.dialogs.back().defaultExt, "air");

  // The exit button of any page ends in the same exit routine. The counter shows that onExit fires
  // once even when ExitProgram runs a second time.
  c("cmdExit2").click();
  EXPECT_EQ(exits_, 1);
  // Closing the window runs the exit again; the program leaves once.
  form_.ExitProgram();
  EXPECT_EQ(exits_, 1);
}

TEST_F(MainWindowModel, EveryPageHasItsCommandsWithTheirCaptions) {
  // The per-page commands carry the page index, 0 to 5, as a suffix to their name. The ampersand
  // in a caption marks the access key and is part of the stored text, so it has to be in the
  // expected string too.
  for (int page = 0; page < 6; ++page) {
    const std::string n = std::to_string(page);
    EXPECT_EQ(c("cmdOpen" + n).caption(), "&Open .AIR");
    EXPECT_EQ(c("cmdSave" + n).caption(), "&Save");
    EXPECT_EQ(c("cmdHelp" + n).caption(), "&Help");
    EXPECT_EQ(c("cmdExit" + n).caption(), "E&XIT");
  }
  EXPECT_EQ(c("cmdPrint").caption(), "&Print");
  EXPECT_EQ(c("cmdRecalcP(0)").caption(), "Re&calc");
  EXPECT_EQ(c("cmdSecondary").caption(), "Secondary Aerodynamics (&1100)");
  const char* captions[] = {"&Description", "&General",       "&Airframe",
                            "&Engines",     "&Miscellaneous", "&Reference"};
  for (int page = 0; page < 6; ++page)
    EXPECT_EQ(form_.tabControl().children().at(page)->caption(), captions[page]);
  EXPECT_EQ(
      c("lblShowLocn").caption(),
      "To view/edit  Fuel Tank, Gear and Ground Scrape locations, click here or on the \"Show Locations\" "
      "button below");
}

// Which panels Show brings up, by version.
TEST_F(MainWindowModel, ShowFollowsTheVersionAndHideTakesTheWholeGroupAway) {
  // shownPanels is the complete set expected after all groups are shown; a panel of kGroupPanels
  // that is not listed must stay hidden. FS98 leaves out only framFuelLoc(1), FS5 leaves out
  // framPropRPM as well, and WEXO swaps in framFuelLoc(1) for framFuelLoc(0) and drops the two
  // unknown-data panels and framPropRPM.
  struct Case {
    const char* file;
    std::vector<std::string> shownPanels;
  };
  const std::vector<Case> cases = {
      {"fs98",
       {"Frame1(4)", "Frame1(5)", "framFuelLoc(0)", "Frame1(13)", "Frame1(14)", "framUnknownProp",
        "framUnknownJet", "framPropRPM", "framTab4(0)", "framTab4(1)", "framTab4(2)"}},
      {"fs5",
       {"Frame1(4)", "Frame1(5)", "framFuelLoc(0)", "Frame1(13)", "Frame1(14)", "framUnknownProp",
        "framUnknownJet", "framTab4(0)", "framTab4(1)", "framTab4(2)"}},
      {"wexo",
       {"Frame1(4)", "Frame1(5)", "framFuelLoc(1)", "Frame1(13)", "Frame1(14)", "framTab4(0)", "framTab4(1)",
        "framTab4(2)"}},
  };
  for (const Case& k : cases) {
    // A new window for each file, so that panels shown for one version cannot pass as shown for
    // the next.
    ScriptedHost host;
    frmKelvaro form(host);
    const std::string path = std::string(k.file) == "fs98"  ? fs98_
                             : std::string(k.file) == "fs5" ? fs5_
                                                            : wexo_;
    form.Load(path);
    ASSERT_TRUE(form.state().FileLoaded) << k.file;
    for (PanelGroup g : kPanelGroups) form.ShowGroup(g);
    for (const char* panel : kGroupPanels) {
      // The search compares the panel name with std::string elements, so it matches by content.
      // Checking the full list catches a panel that appears when it should not, as well as one
      // that is missing.
      const bool expected =
          std::find(k.shownPanels.begin(), k.shownPanels.end(), panel) != k.shownPanels.end();
      EXPECT_EQ(form.registry().find(panel)->visible(), expected) << k.file << " " << panel;
    }
    // ShowGroup swaps the buttons of a group for every file kind. That includes the scalars group
    // of a WEXO file, whose two buttons are both hidden right after loading.
    for (int g = 0; g < 4; ++g) {
      EXPECT_FALSE(form.registry().find(kShowButtons[g])->visible()) << k.file << " " << kShowButtons[g];
      EXPECT_TRUE(form.registry().find(kHideButtons[g])->visible()) << k.file << " " << kHideButtons[g];
    }
    // Hiding does not depend on the version: the same twelve panels must be gone, whichever of
    // them were up.
    for (PanelGroup g : kPanelGroups) form.HideGroup(g);
    for (const char* panel : kGroupPanels)
      EXPECT_FALSE(form.registry().find(panel)->visible()) << k.file << panel;
  }
}

TEST_F(MainWindowModel, APromptShowsItsGroupAndIsSeenOnlyWhileNothingCoversIt) {
  form_.Load(fs98_);
  // The prompt label works as a second Show button: clicking it brings the panels, swaps Show for
  // Hide and hides the label itself, which the panels now cover.
  c("lblShowSurfaces").click();
  EXPECT_TRUE(shown("Frame1(13)"));
  EXPECT_TRUE(shown("cmdHideSurfaces"));
  EXPECT_FALSE(shown("cmdShowSurfaces"));
  EXPECT_FALSE(shown("lblShowSurfaces"));
  c("cmdHideSurfaces").click();
  EXPECT_TRUE(shown("lblShowSurfaces"));
  EXPECT_TRUE(shown("cmdShowSurfaces"));
}

TEST_F(MainWindowModel, AWexoFileTakesTheScalarsPromptAndButtonsAwayUntilThePromptIsBack) {
  // Loading alone is enough to remove the prompt and both buttons; no Show or Hide has been
  // pressed yet.
  form_.Load(wexo_);
  EXPECT_FALSE(shown("lblShowScal"));
  EXPECT_FALSE(shown("cmdShowScal"));
  EXPECT_FALSE(shown("cmdHideScal"));
  // Another kind of file brings the prompt back but not the buttons; the prompt then shows the group.
  host_.openAnswers.push_back(air::ChosenFile{fs98_, "cessna.air"});
  c("cmdOpen0").click();
  EXPECT_TRUE(shown("lblShowScal"));
  EXPECT_FALSE(shown("cmdShowScal"));
  EXPECT_FALSE(shown("cmdHideScal"));
  // With cmdShowScal still hidden, the prompt is the way into the group here. Showing the group
  // also brings cmdHideScal back, so it can be closed again.
  c("lblShowScal").click();
  EXPECT_TRUE(shown("framTab4(0)"));
  EXPECT_TRUE(shown("cmdHideScal"));
}

TEST_F(MainWindowModel, ChangesByNameReachOnlyWhatAUserCouldReach) {
  std::string problem;
  // Whether a name exists is decided before anything is loaded, so an unknown name is reported as
  // such and not as a control that is out of reach.
  EXPECT_EQ(form_.ChangeControl("txtNoSuch", "1", problem), ChangeOutcome::kUnknownName);
  form_.Load("");
  // The pages are not reachable from the title screen.
  EXPECT_EQ(form_.ChangeControl("txtCraftName", "Piper", problem), ChangeOutcome::kUnreachable);
  form_.Load(fs98_);
  // The order of the cases matters. cmdHideLocn is first out of reach because its group is closed;
  // the lblShowLocn case then opens the group, and the same cmdHideLocn change succeeds.
  // Command-like controls take an empty value, so the "1" for cmdShowLocn is a bad value.
  struct Case {
    const char* name;
    const char* value;
    ChangeOutcome outcome;
  };
  for (const Case& k :
       {Case{"chkLandMe", "3", ChangeOutcome::kBadValue}, Case{"cboPnlName", "x", ChangeOutcome::kBadValue},
        Case{"cboPnlName", "999", ChangeOutcome::kBadValue},
        Case{"cmdShowLocn", "1", ChangeOutcome::kBadValue}, Case{"SSTab1", "", ChangeOutcome::kBadValue},
        Case{"txtFileTitle(1)", "x", ChangeOutcome::kUnreachable},
        Case{"cmdHideLocn", "", ChangeOutcome::kUnreachable}, Case{"lblShowLocn", "", ChangeOutcome::kDone},
        Case{"cmdHideLocn", "", ChangeOutcome::kDone},
        Case{"txtCraftName", "Piper Cub", ChangeOutcome::kDone}, Case{"chkLandMe", "0", ChangeOutcome::kDone},
        Case{"optNav2(1)", "", ChangeOutcome::kDone}}) {
    // Cleared on each turn so that the check below sees the message of this change alone: it must
    // be empty exactly when the outcome is kDone.
    problem.clear();
    EXPECT_EQ(form_.ChangeControl(k.name, k.value, problem), k.outcome)
        << k.name << "=" << k.value << " " << problem;
    EXPECT_EQ(problem.empty(), k.outcome == ChangeOutcome::kDone) << k.name;
  }
  // CraftName is longer than the typed text, so just its start is compared: nine letters of "Piper
  // Cub" and the zero byte after them make ten. The explicit length keeps that zero in the
  // expected string, where a plain literal would end before it.
  EXPECT_EQ(form_.doc().CraftName.substr(0, 10), std::string("Piper Cub\0", 10));
  EXPECT_EQ(form_.doc().LandMe, 0);
  // The index of the option button is not the stored value: choosing optNav2(1) leaves Nav2 at 0.
  EXPECT_EQ(form_.doc().Nav2, 0);
  // The craft name typed on one page is copied to the title box of another, which is itself not
  // open to change, as the txtFileTitle(1) case shows.
  EXPECT_EQ(static_cast<editor::TextBox&>(c("txtFileTitle(3)")).text(), "Piper Cub");
}

}  // namespace
}  // namespace app

namespace app {
namespace {

TEST_F(MainWindowModel, WhileASecondaryWindowIsOpenOnlyItsControlsTakeInput) {
  form_.Load(fs98_);
  // A secondary window as its owner builds it: hidden until it is opened, its controls by name.
  editor::Page window{"frmSample"};
  editor::TextBox box{"txtSample"};
  editor::Button back{"cmdSampleBack"};
  // The window starts hidden because ChangeControl judges reach by the containing window too; the
  // first change below must fail for that reason alone.
  window.setVisible(false);
  window.place(box, {0, 0});
  window.place(back, {1, 0});
  form_.registry().add(box);
  form_.registry().add(back);
  back.onClick = [&] { form_.modals().Close(window); };

  std::string problem;
  EXPECT_EQ(form_.ChangeControl("txtSample", "1", problem), ChangeOutcome::kUnreachable);
  EXPECT_EQ(problem, "txtSample cannot be changed now: frmSample is hidden");

  // While this window is active it shuts out the main pages, and the refusal names the window in
  // the way, not the control's own page.
  form_.modals().Open(window);
  EXPECT_EQ(form_.modals().active(), &window);
  EXPECT_EQ(form_.ChangeControl("txtCraftName", "Piper", problem), ChangeOutcome::kUnreachable);
  EXPECT_EQ(problem, "txtCraftName cannot be changed now: frmSample is open");
  EXPECT_EQ(form_.ChangeControl("txtSample", "5", problem), ChangeOutcome::kDone);
  EXPECT_EQ(box.text(), "5");
  // The change clicks Back, whose handler closes the window from inside the call. The outcome is
  // still kDone, and afterwards the two refusals swap: the sample box is out of reach and the main
  // page takes input again.
  EXPECT_EQ(form_.ChangeControl("cmdSampleBack", "", problem), ChangeOutcome::kDone);

  EXPECT_FALSE(form_.modals().isOpen(window));
  EXPECT_EQ(form_.ChangeControl("txtSample", "6", problem), ChangeOutcome::kUnreachable);
  EXPECT_EQ(form_.ChangeControl("txtCraftName", "Piper", problem), ChangeOutcome::kDone);
}

TEST_F(MainWindowModel, EveryControlHasANameOfItsOwn) {
  // ChangeControl and the tests find controls by name, so two controls with one name would make
  // one of them impossible to address. The tabs keep a registry of their own, which is checked
  // separately.
  EXPECT_TRUE(form_.registry().clashes().empty()) << ::testing::PrintToString(form_.registry().clashes());
  EXPECT_TRUE(form_.tabs().registry().clashes().empty());
}

}  // namespace
}  // namespace app

namespace app {
namespace {

TEST_F(MainWindowModel, ThePagesActOnOneAnotherAsTheWindowIsUsed) {
  // The lambda returns nothing, as ASSERT_TRUE needs. A failed assertion leaves the lambda but not
  // the test, so the name is printed to show which open went wrong.
  const auto open = [&](const std::string& name, const testing_support::Fs6File& file) {
    const std::string path = dir_.file(name);
    file.writeTo(path);
    host_.openAnswers.push_back(air::ChosenFile{path, name});
    c("cmdOpen1").click();
    ASSERT_TRUE(form_.state().FileLoaded) << name;
  };
  const auto change = [&](const std::string& name, const std::string& value) {
    std::string problem;
    EXPECT_EQ(form_.ChangeControl(name, value, problem), ChangeOutcome::kDone) << name << ": " << problem;
  };
  form_.Load(fs98_);

  // The Description page derives the panel index that names the General page's colour slots.
  const std::vector<int16_t> colours(16, -4093);
  open("index3.air", testing_support::MinimalFs95(51).words(0x0200, colours));
  // The index picks the names of the colour slots: slot 1 is Upper Cowl for index 3 and Wings for
  // index 5. The captions are padded on the left to twelve characters, so the spaces count. Slots
  // are numbered from 0 but named from 1, so lblCol(5) reads Colour 6 when the index has no name
  // for it.
  EXPECT_EQ(form_.doc().PnlIndex, 3);
  EXPECT_EQ(c("lblCol(1)").caption(), " Upper Cowl:");
  EXPECT_EQ(c("lblCol(5)").caption(), "   Colour 6:");
  // With record 1100, where the gear moment is saved.
  open("index5.air",
       testing_support::MinimalFs95(53).words(0x0200, colours).record(0x1100, testing_support::Payload(240)));
  EXPECT_EQ(form_.doc().PnlIndex, 5);
  EXPECT_EQ(c("lblCol(1)").caption(), "      Wings:");
  EXPECT_EQ(c("lblCol(5)").caption(), "WheelStruts:");

  // The gear type of the General page enables the Airframe page's gear boxes.
  change("optGearType(1)", "");
  EXPECT_TRUE(c("txtCdGear").enabled());
  EXPECT_TRUE(c("txtMomGear").enabled());
  change("optGearType(0)", "");
  EXPECT_FALSE(c("txtCdGear").enabled());
  std::string problem;
  // A disabled box is refused just like a hidden one, so the gear type decides whether the moment
  // can be changed at all.
  EXPECT_EQ(form_.ChangeControl("txtMomGear", "1", problem), ChangeOutcome::kUnreachable);

  // Weights on the Airframe page refresh the General page's weight, ratio and warning.
  open("fuel.air", testing_support::MinimalFs95().words(0x0302, {100, 100, 0, 0, 0, 0}).i16(0x0312, 1536));
  // Two tanks of 100 at 6 each give 1200 of fuel. A gross weight of 1000 is below that and warns;
  // 2000 is enough; a zero-fuel weight of 900 makes 2100 and warns again. That gives two warnings
  // for three edits, and the list is cleared first so nothing else is counted.
  host_.shown.clear();
  change("txtMGTOW", "1000");  // 0 + 6 x 200 = 1200
  change("txtMGTOW", "2000");
  change("txtZFW", "900");
  ASSERT_EQ(host_.shown.size(), 2u);
  EXPECT_EQ(host_.shown[0].title, "Kelvaro: Kelvaro Warning");
  EXPECT_EQ(host_.shown[1].text, host_.shown[0].text);
  // The ratio is fuel weight over gross weight: 1200 / 2000 is 60%. Emptying tank 0 below leaves
  // 100 x 6 = 600.
  EXPECT_EQ(static_cast<editor::TextBox&>(c("txtFuelRatio")).text(), "60%");
  change("txtTankCap(0)", "0");  // the General page's own edit warns no more: 900 + 600 < 2000
  EXPECT_EQ(host_.shown.size(), 2u);
  EXPECT_EQ(static_cast<editor::TextBox&>(c("txtFuelTWeight")).text(), "600");

  // A shown locations group keeps showing the fuel tank panel that the next file has.
  change("cmdShowLocn", "");
  host_.openAnswers.push_back(air::ChosenFile{wexo_, "wexo.air"});
  c("cmdOpen1").click();
  EXPECT_FALSE(shown("framFuelLoc(0)"));
  EXPECT_TRUE(shown("framFuelLoc(1)"));
  // The group is still open after the file change, so its prompt stays hidden while the tank panel
  // beneath is exchanged.
  EXPECT_FALSE(shown("lblShowLocn"));
  host_.openAnswers.push_back(air::ChosenFile{fs5_, "fs5.air"});
  c("cmdOpen1").click();
  EXPECT_TRUE(shown("framFuelLoc(0)"));
  EXPECT_FALSE(shown("framFuelLoc(1)"));
}

}  // namespace
}  // namespace app

namespace app {
namespace {

TEST_F(MainWindowModel, AfterACancelledOpenThePagesTakeNothingUntilAnOpenSucceeds) {
  form_.Load(fs98_);
  std::string problem;
  EXPECT_FALSE(c("txtCraftName").locked());
  // An explicit empty answer is a cancelled dialog. A file was open before, so the program keeps
  // running but the pages are locked.
  host_.openAnswers.push_back(std::nullopt);
  form_.ChangeControl("cmdOpen0", "", problem);
  for (const char* name : {"txtCraftName", "chkLandMe", "optNav2(0)", "cboPnlName", "txtFileName"})
    EXPECT_TRUE(c(name).locked()) << name;
  // Locking covers the data fields and leaves the commands alone; the second cmdOpen0 below has to
  // get through for editing to come back.
  EXPECT_FALSE(c("cmdSave0").locked());
  EXPECT_EQ(form_.ChangeControl("txtCraftName", "Piper", problem), ChangeOutcome::kUnreachable);
  EXPECT_EQ(problem, "txtCraftName cannot be changed now: editing is disabled");

  host_.openAnswers.push_back(air::ChosenFile{fs98_, "cessna.air"});
  form_.ChangeControl("cmdOpen0", "", problem);
  EXPECT_FALSE(c("txtCraftName").locked());
  EXPECT_EQ(form_.ChangeControl("txtCraftName", "Piper", problem), ChangeOutcome::kDone) << problem;
}

}  // namespace
}  // namespace app

namespace app {
namespace {

TEST_F(MainWindowModel, TheRecord1100WindowOpensFromTheMiscellaneousPageAndTakesEditsUntilBack) {
  const std::string fs95 = dir_.file("fs95.air");
  // Offsets 2 and 32 of the payload are the values that the window later shows in txt1100(2) and
  // txtWingLift.
  testing_support::MinimalFs95()
      .record(0x1100, testing_support::Payload(240).i32(2, 1234).i16(32, -25536))
      .writeTo(fs95);
  form_.Load(fs95);
  int helps = 0;
  form_.onCalcHelp = [&] { ++helps; };
  std::string problem;
  const auto change = [&](const std::string& name, const std::string& value) {
    problem.clear();
    return form_.ChangeControl(name, value, problem);
  };
  const auto text = [&](const std::string& name) { return static_cast<editor::TextBox&>(c(name)).text(); };

  // The name is already registered although the window is not loaded, so the answer is that it is
  // hidden, not that it is unknown.
  EXPECT_EQ(change("txt1100(2)", "5"), ChangeOutcome::kUnreachable);
  EXPECT_EQ(problem, "txt1100(2) cannot be changed now: frmCalc is hidden");
  EXPECT_FALSE(form_.calc().loaded());

  ASSERT_EQ(change("cmdSecondary", ""), ChangeOutcome::kDone) << problem;
  EXPECT_EQ(form_.modals().active(), &form_.calc().form());
  EXPECT_EQ(form_.calc().form().caption(), "Kelvaro - Calculated Values for: FS95.AIR");
  EXPECT_EQ(text("txtFileTitle"), "Test Plane");
  EXPECT_EQ(text("txt1100(2)"), "1,234");
  // The stored 16-bit value is -25536 but the box reads it as unsigned: -25536 + 65536 = 40,000.
  EXPECT_EQ(text("txtWingLift"), "40,000");
  EXPECT_EQ(change("txtCraftName", "Cub"), ChangeOutcome::kUnreachable);
  EXPECT_EQ(problem, "txtCraftName cannot be changed now: frmCalc is open");
  EXPECT_EQ(change("txt1100(2)", "5000"), ChangeOutcome::kDone);
  EXPECT_EQ(change("txtWingLift", "1"), ChangeOutcome::kDone);
  EXPECT_EQ(change("cmdHelpC", ""), ChangeOutcome::kDone);
  EXPECT_EQ(helps, 1);
  // Its Recalc button opens the options window over it; Cancel gives input back to it.
  EXPECT_EQ(change("cmdRecalcS", ""), ChangeOutcome::kDone);
  EXPECT_EQ(form_.modals().active(), &form_.recalcOptions().form());
  EXPECT_EQ(change("cmdCancelCalc", ""), ChangeOutcome::kDone);
  EXPECT_EQ(form_.modals().active(), &form_.calc().form());
  // Help shows the window's own text in the help box.
  ASSERT_EQ(host_.shown.size(), 1u);
  EXPECT_EQ(host_.shown[0].title, "Kelvaro Help");
  // Searching backwards from position 0 can match at the very start and nowhere else, so this
  // tests how the text begins.
  EXPECT_EQ(host_.shown[0].text.rfind("1.  WARNING!! Be sure to keep a record of values changed.", 0), 0u);
  host_.shown.clear();
  // Edits go into the document as they are made, before Back is pressed. That is why the window
  // can be discarded and later show 5,000 again.
  EXPECT_EQ(form_.doc().Rec1102, 5000);
  EXPECT_EQ(form_.doc().WingLift, 1);

  // Back discards the window; the button creates it again with the document's values.
  EXPECT_EQ(change("cmdBack", ""), ChangeOutcome::kDone);
  EXPECT_EQ(form_.modals().active(), nullptr);
  EXPECT_FALSE(form_.calc().loaded());
  EXPECT_EQ(change("txt1100(2)", "6"), ChangeOutcome::kUnreachable);
  EXPECT_EQ(change("txtCraftName", "Cub"), ChangeOutcome::kDone);
  EXPECT_EQ(change("cmdSecondary", ""), ChangeOutcome::kDone);
  EXPECT_EQ(text("txt1100(2)"), "5,000");
  EXPECT_EQ(text("txtWingLift"), "1");

  // Another aircraft: its values, and the boxes of its version. The close control is Back.
  form_.calc().form().onCloseRequest();
  host_.openAnswers.push_back(air::ChosenFile{fs98_, "cessna.air"});
  c("cmdOpen4").click();
  EXPECT_EQ(change("cmdSecondary", ""), ChangeOutcome::kDone);
  // The values of the former aircraft must be gone: the box held 5,000 before this file was
  // opened.
  EXPECT_EQ(text("txt1100(2)"), "0");
  EXPECT_EQ(change("txtWingLift", "1"), ChangeOutcome::kUnreachable);
  EXPECT_EQ(problem, "txtWingLift cannot be changed now: it is hidden");
  EXPECT_EQ(change("txt1100(28)", "3"), ChangeOutcome::kDone);

  // EXIT leaves the program without a question.
  EXPECT_EQ(change("cmdExitC", ""), ChangeOutcome::kDone);
  EXPECT_EQ(exits_, 1);
  EXPECT_EQ(form_.modals().active(), nullptr);
  EXPECT_TRUE(host_.shown.empty());
}

TEST_F(MainWindowModel, AHiddenRecord1100WindowIsFilledAgainWhenTheButtonShowsIt) {
  form_.Load(fs98_);
  // As a recalculation finds it: created hidden, then delivered into.
  form_.calc().Load();
  form_.calc().txt1100(2)->setText("77");
  EXPECT_EQ(form_.doc().Rec1102, 77);
  EXPECT_FALSE(form_.calc().form().visible());
  // The document is changed behind the box, which still holds 77. Reading 88 after the click
  // proves that showing the window fills it anew instead of reusing what was there.
  form_.doc().Rec1102 = 88;
  c("cmdSecondary").click();
  EXPECT_EQ(form_.calc().txt1100(2)->text(), "88");
  EXPECT_TRUE(form_.calc().form().visible());
}

TEST_F(MainWindowModel, AnFs5SaveShowsTheNewAirFileNameOnTheReferencePage) {
  form_.Load(fs5_);
  const std::string copy = dir_.file("plane.air");
  host_.saveAnswers.push_back(air::ChosenFile{copy, "plane.air"});
  c("cmdSave5").click();
  // The Reference page gets the chosen name in capitals behind the SIM folder, so plane.air is
  // shown as SIM\PLANE.AIR.
  EXPECT_EQ(static_cast<editor::TextBox&>(c("txtAIRfileName")).text(), "SIM\\PLANE.AIR");
}

TEST_F(MainWindowModel, TheRecalcButtonsOfferTheOptionsWindowByVersionAndDoNothingWhileEditingIsOff) {
  const std::string fs95 = dir_.file("fs95.air");
  testing_support::MinimalFs95().writeTo(fs95);
  std::string problem;
  const auto press = [&](const std::string& name) {
    problem.clear();
    return form_.ChangeControl(name, "", problem);
  };
  // The reference stays in use through many openings: closing unloads the window but keeps this
  // object, so loaded() and options() can be asked at any time.
  recalc::frmRecalc& options = form_.recalcOptions();
  const auto open = [&](const std::string& path, const std::string& name) {
    host_.openAnswers.push_back(air::ChosenFile{path, name});
    c("cmdOpen0").click();
  };

  // FS98 and WEXO: a status box in place of the window, from each of the three buttons.
  form_.Load(fs98_);
  for (const char* button : {"cmdRecalcP(0)", "cmdRecalcP(1)", "cmdRecalcP(2)"}) {
    host_.shown.clear();
    ASSERT_EQ(press(button), ChangeOutcome::kDone) << problem;
    ASSERT_EQ(host_.shown.size(), 1u) << button;
    EXPECT_EQ(host_.shown[0].title, "Kelvaro Status");
    EXPECT_EQ(host_.shown[0].text, *recalc::RecalcNotOfferedText(air::kVersionFs98));
    EXPECT_EQ(form_.modals().active(), nullptr);
  }
  // The record 1100 window's button opens it for every version.
  ASSERT_EQ(press("cmdSecondary"), ChangeOutcome::kDone);
  ASSERT_EQ(press("cmdRecalcS"), ChangeOutcome::kDone);
  EXPECT_EQ(form_.modals().active(), &options.form());
  EXPECT_EQ(press("cmdCancelCalc"), ChangeOutcome::kDone);
  EXPECT_EQ(press("cmdBack"), ChangeOutcome::kDone);
  host_.shown.clear();
  open(wexo_, "wexo.air");
  ASSERT_EQ(press("cmdRecalcP(0)"), ChangeOutcome::kDone);
  ASSERT_EQ(host_.shown.size(), 1u);
  EXPECT_EQ(host_.shown[0].text, *recalc::RecalcNotOfferedText(air::kVersionWexo));

  // FS5 and FS95: the window, modal, with the defaults at every opening.
  for (const std::string& path : {fs5_, fs95}) {
    SCOPED_TRACE(path);
    open(path, "plane.air");
    host_.shown.clear();
    ASSERT_EQ(press("cmdRecalcP(2)"), ChangeOutcome::kDone);
    EXPECT_TRUE(host_.shown.empty());
    EXPECT_EQ(form_.modals().active(), &options.form());
    EXPECT_TRUE(options.form().visible());
    EXPECT_EQ(press("txtCraftName"), ChangeOutcome::kUnreachable);
    EXPECT_EQ(problem, "txtCraftName cannot be changed now: frmRecalc is open");
    // Two settings are moved off their defaults on purpose. After cmdRecalcNow has closed the
    // window, the next opening must equal a default RecalcOptions, so nothing carries over from
    // one use to the next.
    EXPECT_EQ(form_.ChangeControl("chkDance", "1", problem), ChangeOutcome::kDone);
    EXPECT_EQ(form_.ChangeControl("txtMomAdjust", "2", problem), ChangeOutcome::kDone);
    EXPECT_EQ(press("cmdRecalcNow"), ChangeOutcome::kDone);
    EXPECT_EQ(form_.modals().active(), nullptr);
    EXPECT_FALSE(options.loaded());
    EXPECT_EQ(form_.ChangeControl("chkMOI", "1", problem), ChangeOutcome::kUnreachable);
    ASSERT_EQ(press("cmdRecalcP(1)"), ChangeOutcome::kDone);
    EXPECT_EQ(options.options(), recalc::RecalcOptions{});
    options.form().onCloseRequest();
    EXPECT_EQ(form_.modals().active(), nullptr);
  }

  // After a cancelled open no Recalc button does anything.
  host_.openAnswers.push_back(std::nullopt);
  c("cmdOpen0").click();
  host_.shown.clear();
  // kDone says that the click was delivered, not that it had an effect. The effect is judged by
  // the active window and the empty list of boxes.
  EXPECT_EQ(press("cmdRecalcP(0)"), ChangeOutcome::kDone);
  ASSERT_EQ(press("cmdSecondary"), ChangeOutcome::kDone);
  EXPECT_EQ(press("cmdRecalcS"), ChangeOutcome::kDone);
  EXPECT_EQ(form_.modals().active(), &form_.calc().form());
  EXPECT_TRUE(host_.shown.empty());
}

// The access key of a caption ("Sho&w" has W); none for a caption without one.
char AccessKey(const std::string& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&')
      return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
    ++i;
  }
  return 0;
}

// Every access key of a window leads to one control: on each page with the tabs' own keys, and in
// the recalculation options window, whose Enter is Recalc Now.
TEST_F(MainWindowModel, AccessKeysClashWithNoneInTheirWindow) {
  const auto keysOf = [](Control& top, std::map<char, std::vector<std::string>>& keys) {
    const auto walk = [&](const auto& self, Control& c) -> void {
      if (const char key = AccessKey(c.caption())) keys[key].push_back(c.name());
      for (Control* child : c.children()) self(self, *child);
    };
    walk(walk, top);
  };
  const auto clashes = [](const std::map<char, std::vector<std::string>>& keys) {
    std::vector<std::string> found;
    for (const auto& [key, names] : keys)
      if (names.size() > 1) {
        std::string line = std::string(1, key) + ":";
        for (const std::string& n : names) line += " " + n;
        found.push_back(line);
      }
    return found;
  };
  for (int page = 0; page < editor::Tabs::kPageCount; ++page) {
    std::map<char, std::vector<std::string>> keys;
    for (int tab = 0; tab < editor::Tabs::kPageCount; ++tab)
      if (tab != page)
        keys[AccessKey(form_.tabs().page(tab).caption())].push_back(form_.tabs().page(tab).name());
    keysOf(form_.tabs().page(page), keys);
    EXPECT_EQ(clashes(keys), std::vector<std::string>{}) << form_.tabs().page(page).name();
  }
  for (const char* name :
       {"cmdShowLocn", "cmdHideLocn", "cmdShowSurfaces", "cmdHideEng", "cmdShowScal", "cmdTables"})
    EXPECT_NE(AccessKey(c(name).caption()), 0) << name;
  std::map<char, std::vector<std::string>> keys;
  keysOf(form_.recalcOptions().form(), keys);
  EXPECT_EQ(clashes(keys), std::vector<std::string>{});
  EXPECT_EQ(form_.recalcOptions().form().defaultButton, &c("cmdRecalcNow"));
  EXPECT_NE(AccessKey(c("cmdRecalcNow").caption()), 0);
  EXPECT_NE(AccessKey(c("cmdCancelCalc").caption()), 0);
}

}  // namespace
}  // namespace app
