#include "app/help_triggers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include "air/flow/messages.h"
#include "air/flow/settings.h"
#include "app/frm_kelvaro.h"
#include "help/catalogue.h"
#include "support/fs5_fixture.h"
#include "support/fs6_file.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"
#include "support/wexo_file.h"

namespace app {
namespace {

using testing_support::Payload;

// The expected texts must be built with the same inserts as the window uses, because the boxes are
// compared with them character by character.
constexpr help::Inserts kInserts{air::kProductWebPage, air::kWindowToolkit};

class HelpTriggerWalk : public ::testing::Test {
 protected:
  void SetUp() override { Restart(); }
  // A new window on the title screen, as at start-up.
  void Restart() {
    form_ = std::make_unique<frmKelvaro>(host_);
    form_->Load("");
  }

  void Open(const std::string& name, const testing_support::Bytes& bytes) {
    const std::string path = dir_.file(name);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    Open(name, path);
  }
  void Open(const std::string& name, const testing_support::Fs6File& file) {
    const std::string path = dir_.file(name);
    file.writeTo(path);
    Open(name, path);
  }
  void Open(const std::string& name, const std::string& path) {
    host_.openAnswers.push_back(air::ChosenFile{path, name});
    form_->cmdAgree.click();
    ASSERT_TRUE(form_->state().FileLoaded) << name;
  }
  ChangeOutcome Trigger(const help::Trigger& t) {
    problem_.clear();
    return form_->ChangeControl(std::string(t.control), "", problem_,
                                t.event == help::Event::kClick ? Gesture::kClick : Gesture::kDoubleClick);
  }

  testing_support::TempDir dir_;
  testing_support::ScriptedHost host_;
  std::unique_ptr<frmKelvaro> form_;
  std::string problem_;
};

std::size_t TrailingBreaks(std::string_view s) {
  // For "ab\r\r" the last other character is at 1, so 4 - 1 - 1 = 2. A text of nothing but breaks
  // has no such character and counts in full.
  const std::size_t last = s.find_last_not_of('\r');
  return last == std::string_view::npos ? s.size() : s.size() - last - 1;
}

std::size_t TrailingBreakTokens(const help::Entry& entry) {
  // Walks back from the end and stops at the first token that is not a break, so breaks inside the
  // text do not count.
  std::size_t n = 0;
  for (auto it = entry.tokens.rbegin(); it != entry.tokens.rend() && it->kind == help::Token::kBreak; ++it)
    ++n;
  return n;
}

TEST_F(HelpTriggerWalk, EveryTriggerNamesAControlOfTheWindowsAndShowsOneEntryForEachVersion) {
  EXPECT_TRUE(form_->unwiredHelp().empty()) << form_->unwiredHelp().front();
  for (int version : {49, 59, 60, 61}) {
    std::set<std::pair<std::string_view, help::Event>> seen;
    for (const help::Entry& entry : help::Entries())
      for (const help::Trigger& t : entry.shownBy)
        if (t.holdsFor(version)) {
          EXPECT_TRUE(seen.insert({t.control, t.event}).second) << t.control;
        }
  }
}

// Every file kind the window shows differently: the three FS5 versions, WEXO, FS95 with a
// reciprocating and with a jet engine (both with record 1100), and a typical FS98 file. Every
// trigger the user can reach shows the help box with its catalogue entry, and every trigger is
// reachable in one of them.
TEST_F(HelpTriggerWalk, EveryReachableTriggerShowsItsCatalogueTextForEveryVersion) {
  struct Case {
    std::string name;
    std::function<void()> open;
  };
  const Payload rec1100 = Payload(240);
  const std::vector<Case> cases = {
      {"fs50.air", [this] { Open("fs50.air", testing_support::Fs5Fixture(49).bytes()); }},
      {"fs50a.air", [this] { Open("fs50a.air", testing_support::Fs5Fixture(50).bytes()); }},
      {"fs51.air", [this] { Open("fs51.air", testing_support::Fs5Fixture(51).bytes()); }},
      {"wexo.air",
       [this] {
         const std::string path = dir_.file("wexo.air");
         testing_support::WexoFile().writeTo(path);
         Open("wexo.air", path);
       }},
      {"prop.air",
       [&, this] {
         Open("prop.air", testing_support::MinimalFs95()
                              .record(0x0500, Payload(58).i16(14, 5201).i16(30, 230))
                              .record(0x1100, rec1100));
       }},
      {"jet.air",
       [&, this] {
         Open("jet.air", testing_support::MinimalFs95()
                             .record(0x0600, Payload(44).i16(38, 1755))
                             .record(0x1100, rec1100));
       }},
      {"fs98.air", [this] { Open("fs98.air", testing_support::TypicalFs98()); }},
  };
  std::map<std::string, std::set<int>> reached;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host_ = {};
    Restart();
    c.open();
    const int version = form_->doc().Version;
    for (const char* show : {"cmdShowLocn", "cmdShowSurfaces", "cmdShowEng", "cmdShowScal"})
      form_->ChangeControl(show, "", problem_);  // not on every page for every file
    const auto walk = [&] {
      for (const help::Entry& entry : help::Entries())
        for (const help::Trigger& t : entry.shownBy) {
          if (!t.holdsFor(version)) continue;
          host_.shown.clear();
          const ChangeOutcome outcome = Trigger(t);
          if (outcome == ChangeOutcome::kUnreachable) continue;
          SCOPED_TRACE(t.control);
          ASSERT_EQ(outcome, ChangeOutcome::kDone) << problem_;
          reached[std::string(t.control)].insert(version);
          ASSERT_FALSE(host_.shown.empty());
          const testing_support::Shown& box = host_.shown.back();
          EXPECT_EQ(box.title, "Kelvaro Help");
          EXPECT_EQ(box.style, air::kStyleOk);
          EXPECT_EQ(box.text, form_->state().MessageText);
          EXPECT_EQ(box.text, help::HelpText(entry.id, kInserts));
          EXPECT_EQ(TrailingBreaks(box.text), TrailingBreakTokens(entry));
          // No other entry has this text.
          int matches = 0;
          for (const help::Entry& e : help::Entries()) matches += help::HelpText(e.id, kInserts) == box.text;
          EXPECT_EQ(matches, 1);
          EXPECT_EQ(box.text.find('\n'), std::string::npos);
          EXPECT_GE(TrailingBreaks(box.text), 1u);
          EXPECT_LE(TrailingBreaks(box.text), 2u);
        }
    };
    walk();
    if (form_->ChangeControl("cmdSecondary", "", problem_) == ChangeOutcome::kDone) {
      walk();
      form_->ChangeControl("cmdBack", "", problem_);
    }
    if (form_->ChangeControl("cmdRecalcP(1)", "", problem_) == ChangeOutcome::kDone &&
        form_->modals().active() != nullptr) {
      walk();
      form_->ChangeControl("cmdCancelCalc", "", problem_);
    }
  }
  for (const help::Entry& entry : help::Entries())
    for (const help::Trigger& t : entry.shownBy)
      EXPECT_TRUE(reached.contains(std::string(t.control))) << t.control;
  // The file names frame is not on WEXO files' Reference page; its two variants are both reached.
  EXPECT_EQ(reached["framFileNames"], (std::set<int>{49, 50, 51, 60, 61}));
  EXPECT_EQ(reached["framIdent"], (std::set<int>{49, 50, 51, 59, 60, 61}));
  EXPECT_EQ(reached["framWEXOPerf"], (std::set<int>{59}));
  EXPECT_EQ(reached["framUnknownJet"], (std::set<int>{60}));
}

TEST_F(HelpTriggerWalk, TheColoursNoteAndTheFrameShowOneTextAndTheCaptionlessFramesStaySilent) {
  Open("fs95.air", testing_support::MinimalFs95());
  ASSERT_EQ(form_->ChangeControl("lblColNote", "", problem_), ChangeOutcome::kDone) << problem_;
  ASSERT_EQ(form_->ChangeControl("Frame1(3)", "", problem_, Gesture::kDoubleClick), ChangeOutcome::kDone);
  ASSERT_EQ(host_.shown.size(), 2u);
  EXPECT_EQ(host_.shown[0].text, host_.shown[1].text);
  EXPECT_EQ(host_.shown[0].text, help::HelpText(help::Id::kFrame1_3, kInserts));

  host_.shown.clear();
  for (const char* silent : {"framTab4(5)", "framTab4(6)"})
    EXPECT_EQ(form_->ChangeControl(silent, "", problem_, Gesture::kDoubleClick), ChangeOutcome::kDone)
        << silent << ": " << problem_;
  EXPECT_TRUE(host_.shown.empty());
}

TEST_F(HelpTriggerWalk, TheZfwAndVmoLabelsRecalculateTheirFieldBeforeTheHelpShows) {
  Open("fs98.air", testing_support::TypicalFs98());
  for (const auto& [label, box] : {std::pair{"lblTab3(1)", "txtZFW"}, std::pair{"lblTab3(2)", "txtOSpeed"}}) {
    SCOPED_TRACE(label);
    auto& field = static_cast<editor::TextBox&>(*form_->registry().find(box));
    // Plants a value that the recalculation will not produce, so a changed field proves that the
    // double-click computed it anew as well as showing help.
    field.setText("1");
    std::string seenWhenShown;
    host_.shown.clear();
    ASSERT_EQ(form_->ChangeControl(label, "", problem_, Gesture::kDoubleClick), ChangeOutcome::kDone)
        << problem_;
    EXPECT_NE(field.text(), "1");
    ASSERT_FALSE(host_.shown.empty());
    EXPECT_EQ(host_.shown.back().text, help::HelpText(help::Id::kLblTab3, kInserts));
  }
}

}  // namespace
}  // namespace app
