// The undo history through the window model: every kind of change a user makes is one step, undone
// and redone exactly, and leaving a changed document asks first.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "air/flow/messages.h"
#include "app/frm_kelvaro.h"
#include "support/fs5_fixture.h"
#include "support/fs6_file.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"
#include "support/window_properties.h"

namespace app {
namespace {

using testing_support::AllProperties;
using testing_support::Differences;
using testing_support::Json;
using testing_support::ScriptedHost;

struct Change {
  const char* name;
  const char* value = "";
  Gesture gesture = Gesture::kInput;
};

class Undo : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::TypicalFs98().writeTo(path_);
    testing_support::RecalcFs95().writeTo(fs95_);
    form_.onExit = [this] { ++exits_; };
    form_.onModifiedChanged = [this] { ++modifiedChanges_; };
    form_.Load(path_);
    ASSERT_EQ(form_.lastOpen().outcome, air::OpenOutcome::kOpened);
  }
  void Make(const Change& k) {
    std::string problem;
    ASSERT_EQ(form_.ChangeControl(k.name, k.value, problem, k.gesture), ChangeOutcome::kDone)
        << k.name << ": " << problem;
  }

  testing_support::TempDir dir_;
  std::string path_ = dir_.file("cessna.air");
  std::string fs95_ = dir_.file("fs95.air");
  ScriptedHost host_;
  frmKelvaro form_{host_};
  int exits_ = 0;
  int modifiedChanges_ = 0;
};

struct Kind {
  const char* what;
  std::vector<Change> changes;  // one user action, or the events of one (a recalculation run)
  // Boxes that a redo's refill shows as a fill does, where the change left them otherwise: a value
  // as typed (a fill formats it), or a value a fill derives from the changed field.
  std::vector<std::string> filledOnRedo{};
  bool fs95 = false;  // an FS95 file, which the recalculation serves; else FS98
};

const Kind kKinds[] = {
    {"a typed number", {{"txtFuelDen", "6.5"}}},
    {"a typed text", {{"txtCraftName", "Piper Cub"}}},
    {"a check box", {{"chkLandMe", "0"}}},
    {"an option", {{"optNav2(1)"}}},
    {"a list choice", {{"cboPnlName", "3"}}, {"txtFlightModel"}},
    {"a label's double-click", {{"lblTab3(2)", "", Gesture::kDoubleClick}}},
    {"a recalculation run",
     {{"cmdRecalcP(1)"}, {"optSetClear(1)"}, {"chkLift", "1"}, {"chkYaw", "1"}, {"cmdRecalcNow"}},
     {},
     true},
    {"a new number of engines and its refill", {{"txtNumEngines", "2"}}},
    {"a box of the record 1100 window, undone while it is open",
     {{"cmdSecondary"}, {"txt1100(2)", "5000"}},
     {"txt1100(2)"}},
};

TEST_F(Undo, EveryKindOfChangeIsOneStepUndoneAndRedoneExactly) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.what);
    ScriptedHost host;
    frmKelvaro w(host);
    w.Load(k.fs95 ? fs95_ : path_);
    ASSERT_EQ(w.lastOpen().outcome, air::OpenOutcome::kOpened);
    const std::string before = Json(w.doc());
    const auto shownBefore = AllProperties(w);
    std::string problem;
    for (const Change& c : k.changes)
      ASSERT_EQ(w.ChangeControl(c.name, c.value, problem, c.gesture), ChangeOutcome::kDone)
          << c.name << ": " << problem;
    const std::string after = Json(w.doc());
    ASSERT_NE(after, before);
    EXPECT_TRUE(w.documentModified());
    const auto shownAfter = AllProperties(w);
    const std::size_t boxes = host.shown.size();

    ASSERT_TRUE(w.Undo());
    EXPECT_EQ(Json(w.doc()), before);
    auto undone = AllProperties(w);
    // What the user opened stays open: the window an action left in front is no part of the document.
    for (auto& [key, p] : undone)
      if (key.starts_with("/frmCalc")) p = shownBefore.contains(key) ? shownBefore.at(key) : p;
    EXPECT_EQ(Differences(undone, shownBefore), std::vector<std::string>{});
    EXPECT_FALSE(w.canUndo());
    EXPECT_FALSE(w.documentModified());

    ASSERT_TRUE(w.Redo());
    EXPECT_EQ(Json(w.doc()), after);
    auto redone = AllProperties(w);
    for (auto& [key, p] : redone)
      for (const std::string& derived : k.filledOnRedo)
        if (key.ends_with("/" + derived)) p = shownAfter.at(key);
    EXPECT_EQ(Differences(redone, shownAfter), std::vector<std::string>{});
    EXPECT_FALSE(w.canRedo());
    EXPECT_TRUE(w.documentModified());
    EXPECT_EQ(host.shown.size(), boxes) << "a refill raises none of the fills' boxes";
  }
}

TEST_F(Undo, StepsFollowEachOtherAndANewChangeEndsTheRedoBranch) {
  const std::string opened = Json(form_.doc());
  Make({"txtFuelDen", "6.5"});
  const std::string first = Json(form_.doc());
  Make({"txtCraftName", "Cub"});
  Make({"txtCraftName", "Cub"});  // no change: no step
  ASSERT_TRUE(form_.Undo());
  EXPECT_EQ(Json(form_.doc()), first);
  EXPECT_EQ(form_.registry().find("txtCraftName")->properties().text, "Cessna 182");
  ASSERT_TRUE(form_.Undo());
  EXPECT_EQ(Json(form_.doc()), opened);
  EXPECT_FALSE(form_.Undo());
  ASSERT_TRUE(form_.Redo());
  Make({"txtFuelDen", "6.6"});
  EXPECT_FALSE(form_.canRedo());
  ASSERT_TRUE(form_.Undo());
  EXPECT_EQ(Json(form_.doc()), first);
}

TEST_F(Undo, ASaveIsTheFileAgainAnUndoAfterItChangesItAndAnOpenClearsTheHistory) {
  EXPECT_FALSE(form_.documentModified());
  Make({"txtFuelDen", "6.5"});
  EXPECT_TRUE(form_.documentModified());
  EXPECT_EQ(modifiedChanges_, 1);
  const std::string saved = dir_.file("saved.air");
  host_.saveAnswers.push_back(air::ChosenFile{saved, "saved.air"});
  Make({"cmdSave0"});
  ASSERT_TRUE(std::filesystem::exists(saved));
  EXPECT_FALSE(form_.documentModified());
  EXPECT_EQ(modifiedChanges_, 2);
  ASSERT_TRUE(form_.Undo());
  EXPECT_TRUE(form_.documentModified());
  ASSERT_TRUE(form_.Redo());
  EXPECT_FALSE(form_.documentModified());

  Make({"txtFuelDen", "6.7"});
  host_.openAnswers.push_back(air::ChosenFile{path_, "cessna.air"});
  Make({"cmdOpen2"});
  ASSERT_EQ(form_.lastOpen().outcome, air::OpenOutcome::kOpened);
  EXPECT_FALSE(form_.documentModified());
  EXPECT_FALSE(form_.canUndo());
  EXPECT_FALSE(form_.canRedo());
}

TEST_F(Undo, ARefillShowsTheDocumentsLongDescriptionWithoutCopyingIt) {
  form_.doc().Description = std::string(1 << 20, 'd') + '\0';  // ended by its zero, as a file holds it
  form_.UserEventDone();
  Make({"txtCraftName", "Cub"});
  const auto& box = static_cast<const editor::TextBox&>(*form_.registry().find("txtDescription"));
  // Each refill shows the one cut part of the stored text, made once.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(form_.Undo());
    EXPECT_EQ(box.text(), std::string(1 << 20, 'd'));
    EXPECT_EQ(box.text().data(), form_.doc().Description.untilZero().data());
    ASSERT_TRUE(form_.Redo());
  }
}

TEST_F(Undo, OpeningAFileClearsTheRefusalOfABoxItsFillPassesBy) {
  const std::string fs5 = dir_.file("fs5.air");
  testing_support::Fs5Fixture(51).file.writeTo(fs5);
  form_.Load(fs5);
  ASSERT_EQ(form_.lastOpen().outcome, air::OpenOutcome::kOpened);
  Make({"txtComplexID(5)", "40000"});
  const auto& box = static_cast<const editor::TextBox&>(*form_.registry().find("txtComplexID(5)"));
  ASSERT_EQ(box.refusal(), editor::kDoesNotFit);
  form_.Load(path_);  // an FS98 file: the identification numbers are hidden and not filled
  ASSERT_EQ(form_.lastOpen().outcome, air::OpenOutcome::kOpened);
  EXPECT_EQ(box.refusal(), "");
}

// Each way of leaving the document, and whether the question comes: exactly when the document
// differs from its file. The answer decides whether it is left.
TEST_F(Undo, LeavingAChangedDocumentAsksAndTheAnswerDecides) {
  struct Leave {
    const char* what;
    std::vector<Change> changes;
    std::vector<air::SaveChanges> answers;
    bool saveWrites;  // the save dialog, if it comes, gives a file
    const char* question;
    bool left;
  };
  const char* exiting = "Save changes to cessna.air before exiting?";
  const char* opening = "Save changes to cessna.air before opening another file?";
  const Leave kLeaves[] = {
      {"unchanged: no question", {{"cmdExit3"}}, {}, false, nullptr, true},
      {"changed and changed back",
       {{"txtFuelDen", "6.5"}, {"txtFuelDen", ""}, {"cmdExit3"}},
       {},
       false,
       nullptr,
       true},
      {"discarded",
       {{"txtFuelDen", "6.5"}, {"cmdExit3"}},
       {air::SaveChanges::kDiscard},
       false,
       exiting,
       true},
      {"cancelled",
       {{"txtFuelDen", "6.5"}, {"cmdExit3"}},
       {air::SaveChanges::kCancel},
       false,
       exiting,
       false},
      {"saved", {{"txtFuelDen", "6.5"}, {"cmdExit3"}}, {air::SaveChanges::kSave}, true, exiting, true},
      {"save cancelled",
       {{"txtFuelDen", "6.5"}, {"cmdExit3"}},
       {air::SaveChanges::kSave},
       false,
       exiting,
       false},
      {"EXIT of the record 1100 window",
       {{"txtFuelDen", "6.5"}, {"cmdSecondary"}, {"cmdExitC"}},
       {air::SaveChanges::kCancel},
       false,
       exiting,
       false},
      {"open", {{"txtFuelDen", "6.5"}, {"cmdOpen1"}}, {air::SaveChanges::kCancel}, false, opening, false},
  };
  for (const Leave& k : kLeaves) {
    SCOPED_TRACE(k.what);
    ScriptedHost host;
    frmKelvaro w(host);
    int exits = 0;
    w.onExit = [&] { ++exits; };
    w.Load(path_);
    const std::string initialSpan = w.registry().find("txtFuelDen")->properties().text;
    std::vector<Change> changes = k.changes;
    // The fixture's own span, whatever it shows, is what "changed back" returns to.
    if (std::string(k.what) == "changed and changed back") changes[1].value = initialSpan.c_str();
    host.saveChangesAnswers.assign(k.answers.begin(), k.answers.end());
    const std::string saved = dir_.file(std::string("saved ") + k.what + ".air");
    if (k.saveWrites) host.saveAnswers.push_back(air::ChosenFile{saved, "saved.air"});
    host.openAnswers.push_back(air::ChosenFile{path_, "cessna.air"});
    std::string problem;
    for (const Change& c : changes) w.ChangeControl(c.name, c.value, problem, c.gesture);
    if (k.question == nullptr) {
      EXPECT_TRUE(host.saveQuestions.empty());
    } else {
      EXPECT_EQ(host.saveQuestions, std::vector<std::string>{k.question});
    }
    const bool opened = host.openAnswers.empty();
    EXPECT_EQ(exits + (opened ? 1 : 0), k.left ? 1 : 0);
    EXPECT_EQ(std::filesystem::exists(saved), k.saveWrites);
    if (!k.left) {
      EXPECT_TRUE(w.documentModified());
    }
  }
}

TEST_F(Undo, ARecentOrDroppedFileOpensThroughTheOpenFlowAndARefusedOneKeepsTheTitleScreen) {
  ScriptedHost host;
  frmKelvaro w(host);
  int exits = 0;
  w.onExit = [&] { ++exits; };
  w.Load("");
  const std::string refused = dir_.file("notes.air");
  std::FILE* f = std::fopen(refused.c_str(), "wb");
  std::fputs(std::string(2000, 'x').c_str(), f);
  std::fclose(f);
  EXPECT_EQ(w.OpenAirFileAt(refused), air::OpenOutcome::kRefused);
  EXPECT_EQ(w.OpenAirFileAt(dir_.file("gone.air")), air::OpenOutcome::kCannotOpen);
  EXPECT_EQ(host.shown.size(), 2u);
  EXPECT_EQ(exits, 0);
  EXPECT_TRUE(w.cmdAgree.visible());
  EXPECT_FALSE(w.tabControl().visible());

  EXPECT_EQ(w.OpenAirFileAt(path_), air::OpenOutcome::kOpened);
  EXPECT_FALSE(w.cmdAgree.visible());
  EXPECT_TRUE(w.tabControl().visible());
  EXPECT_EQ(w.form().caption(), "Kelvaro - Editing: CESSNA.AIR");
  EXPECT_TRUE(host.dialogs.empty());
  std::string problem;
  w.ChangeControl("txtFuelDen", "6.5", problem);
  host.saveChangesAnswers.push_back(air::SaveChanges::kCancel);
  EXPECT_EQ(w.OpenAirFileAt(path_), air::OpenOutcome::kCancelled);
  EXPECT_EQ(host.saveQuestions.size(), 1u);
  EXPECT_TRUE(w.documentModified());
}

}  // namespace
}  // namespace app
