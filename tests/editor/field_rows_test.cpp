#include "editor/field_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "air/flow/session.h"
#include "editor/tab_page.h"
#include "support/scripted_host.h"

namespace editor {
namespace {

using air::Aircraft;
using air::codec::Scaled;
using air::codec::UnsignedWord;

// A page of a few rows of each kind, in the shape the tabs declare theirs.
class SamplePage : public TabPage {
 public:
  // The rows are members with initialisers, so they are built after TabPage and before this body;
  // the frame they point to is placed on the page only here.
  SamplePage(EditorContext ctx, ControlRegistry& registry) : TabPage(ctx, registry, "tabSample", "&Sample") {
    frame(page_, framWing, "Wing", {0, 0});
  }

  // Declared ahead of the rows, which take its address. Members are built in the order they are
  // declared, and the log below comes before its users for the same reason.
  Frame framWing{"framWing"};
  std::vector<std::string> log;

  // 182 steps to the degree, so 5.5 degrees is 1001. The action runs after an edit has been
  // stored, not during a fill.
  NumberField txtDihedral{*this,
                          "txtDihedral",
                          {.at = {&framWing, {0, 1}},
                           .caption = "Dihedral",
                           .unit = "deg.",
                           .field = &Aircraft::Dihedral,
                           .codec = Scaled{182},
                           .mask = "0.00",
                           .range = {-180, 179},
                           .role = Role::kRecalcInput,
                           .after = [this] { log.push_back("after dihedral"); }}};
  // Tested against -32.768 to 32.767, the message shows -32 to 32.
  NumberField txtIMroll{*this,
                        "txtIMroll",
                        {.at = {&framWing, {1, 1}},
                         .caption = "Roll",
                         .field = &Aircraft::IMroll,
                         .codec = UnsignedWord{6000},
                         .mask = "0.0##",
                         .range = {0, 10.9225},
                         .message = Range{0, 10},
                         .versions = kNotFs98}};
  // The place among the members matters: rows declared above the step are filled before it runs,
  // and a result of false keeps the rows below from being filled or shown and hidden.
  FillStep step{*this, [this] {
                  log.push_back("step");
                  return ctx_.doc.Version != air::kVersionWexo;  // a WEXO fill ends here
                }};
  // The first row after the step, and without a version limit, so an unchanged value here shows
  // that the fill has ended.
  CheckField chkCanard{
      *this, "chkCanard", {.at = {&framWing, {2, 1}}, .caption = "Canard", .field = &Aircraft::Canard}};
  // Points to one element of an array field. Being inverted, a stored 0 shows as checked.
  CheckField chkSelNav{*this,
                       "chkSelNav",
                       {.at = {&framWing, {2, 2}},
                        .caption = "Nav2",
                        .field = {&Aircraft::SelNav, 1},
                        .inverted = true,
                        .versions = kFs6}};
  // Has no field: its text comes from a function and an edit goes to a rule. With panelShows the
  // row leaves the visibility alone, even for versions it does not belong to.
  TextField txtName{*this,
                    "txtName",
                    {.at = {&framWing, {3, 1}},
                     .versions = kWexo,
                     .panelShows = true,
                     .shows = [this] { return "name " + std::to_string(ctx_.doc.Version); },
                     .rule = [this](const std::string& t) { log.push_back("name " + t); }}};
  // The fill skips this row, and its own store rule replaces the normal one, so the field named
  // here is neither shown nor written by the row.
  NumberField txtByPage{*this,
                        "txtByPage",
                        {.at = {&framWing, {4, 1}},
                         .field = &Aircraft::WingSpan,
                         .range = {0, 100},
                         .versions = kByPage,
                         .store = [this](double x) { log.push_back("own rule " + std::to_string(int(x))); }}};
};

class FieldRowsTest : public ::testing::Test {
 protected:
  // Editing is off while the rows write to their controls; with it on, each write would run the
  // rule of that control and could store or log something.
  void Fill(int version) {
    doc.Version = version;
    state.EditingEnabled = false;
    page.FillRows(version);
    state.EditingEnabled = true;
  }
  Control* Find(const std::string& name) { return registry.find(name); }

  // The page keeps using these through its context and registry, so they are declared first: built
  // before the page and destroyed after it.
  Aircraft doc;
  air::ProgramState state;
  testing_support::ScriptedHost host;
  ControlRegistry registry;
  SamplePage page{{doc, state, host}, registry};
};

TEST_F(FieldRowsTest, ARowLaysOutItsControlBetweenItsCaptionAndUnitLabels) {
  const Control* caption = Find("lblDihedral");
  // Nothing on the page names the labels; the row makes them from txtDihedral, with lbl for txt
  // and Unit added for the second one.
  const Control* unit = Find("lblDihedralUnit");
  ASSERT_NE(caption, nullptr);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(caption->caption(), "Dihedral");
  EXPECT_EQ(unit->caption(), "deg.");
  EXPECT_EQ(caption->parent(), &page.framWing);
  // The box was given column 1, so its caption goes to the column on its left and its unit to the
  // one on its right.
  EXPECT_EQ(caption->cell().column, 0);
  EXPECT_EQ(unit->cell().column, 2);
  EXPECT_EQ(Find("txtDihedral"), &page.txtDihedral);
  EXPECT_EQ(page.txtDihedral.foreColor(), colors::kPurple);
  EXPECT_EQ(page.txtDihedral.alignment, Align::kRight);
  EXPECT_EQ(Find("lblName"), nullptr);  // no caption given, none made
  EXPECT_EQ(page.chkCanard.caption(), "Canard");
  EXPECT_TRUE(registry.clashes().empty());
}

TEST_F(FieldRowsTest, TheFillShowsStoredValuesThroughTheCodecInRowOrder) {
  doc.Dihedral = 182 * 5 + 91;  // 5.5 degrees
  doc.IMroll = -6000;           // 59536 as an unsigned word
  doc.Canard = 2;
  doc.SelNav[1] = 0;
  // Must not appear anywhere: the box for this field is left to the page, and an empty text below
  // proves it.
  doc.WingSpan = 99;
  Fill(air::kVersionFs95);
  EXPECT_EQ(page.txtDihedral.text(), "5.50");
  // 59536 / 6000 = 9.9227, cut to three decimals by the mask. Read as signed, the word would have
  // given -1.
  EXPECT_EQ(page.txtIMroll.text(), "9.923");
  EXPECT_EQ(page.chkCanard.value(), CheckBox::kGrayed);
  EXPECT_EQ(page.chkSelNav.value(), CheckBox::kChecked);  // inverted
  EXPECT_EQ(page.txtByPage.text(), "");                   // the page's own steps fill it
  EXPECT_EQ(page.log, std::vector<std::string>{"step"});  // no rule ran while filling
}

TEST_F(FieldRowsTest, VersionsDecideWhatIsShownAndFilledAndAStepCanEndTheFill) {
  Fill(air::kVersionFs98);
  EXPECT_FALSE(page.txtIMroll.visible());
  EXPECT_FALSE(Find("lblIMroll")->visible());
  // A row that does not belong to the version is not just hidden but also left unfilled.
  EXPECT_EQ(page.txtIMroll.text(), "");
  EXPECT_TRUE(page.chkSelNav.visible());
  EXPECT_TRUE(page.txtName.visible());  // its panel shows and hides it
  // Visible yet empty: the version decides whether it is filled, while its visibility is the
  // panel's business.
  EXPECT_EQ(page.txtName.text(), "");

  // Would show as checked if the next fill reached the row, so unchecked there means it did not.
  doc.Canard = 1;
  Fill(air::kVersionWexo);
  EXPECT_TRUE(page.txtIMroll.visible());
  EXPECT_EQ(page.chkCanard.value(), CheckBox::kUnchecked);  // after the step that ended the fill
  // The FS98 fill left it visible. WEXO is not among its versions, so a fill that went on would
  // have hidden it.
  EXPECT_TRUE(page.chkSelNav.visible());                    // untouched by the ended fill
  EXPECT_EQ(page.txtName.text(), "");

  // This fill is not ended by the step, so both rows below it catch up: one is hidden, the other
  // shows the stored 1.
  Fill(air::kVersionFs51);
  EXPECT_FALSE(page.chkSelNav.visible());
  EXPECT_EQ(page.chkCanard.value(), CheckBox::kChecked);
}

TEST_F(FieldRowsTest, EditsStoreThroughTheCodecAndRangeMessagesShowTheirOwnBounds) {
  Fill(air::kVersionFs95);
  page.txtDihedral.setText("-2.5");
  // -2.5 x 182.
  EXPECT_EQ(doc.Dihedral, -455);
  EXPECT_EQ(page.log.back(), "after dihedral");
  page.txtIMroll.setText("10.5");
  // 10.5 x 6000 = 63000 is above 32767, so the 16-bit field holds the same bits as -2536.
  EXPECT_EQ(doc.IMroll, static_cast<int16_t>(63000 - 65536));
  page.txtIMroll.setText("11");
  ASSERT_EQ(host.shown.size(), 1u);
  // 11 is over the real limit of 10.9225. The 10.5 before it passed although it is above the 10
  // named in this text, so the message bounds play no part in the test.
  EXPECT_EQ(host.shown[0].text, "Valid range for this field is 0 to 10");
  EXPECT_EQ(doc.IMroll, static_cast<int16_t>(63000 - 65536));

  page.chkSelNav.setValue(CheckBox::kChecked);
  EXPECT_EQ(doc.SelNav[1], 0);
  page.chkCanard.setValue(CheckBox::kGrayed);
  EXPECT_EQ(doc.Canard, 2);
  page.txtName.setText("Cub");
  EXPECT_EQ(page.log.back(), "name Cub");
  page.txtByPage.setText("42");
  EXPECT_EQ(page.log.back(), "own rule 42");
  // The rule got the 42 and nothing was stored besides.
  EXPECT_EQ(doc.WingSpan, 0);

  // With editing off the controls can still be changed by code, but their rows store nothing.
  state.EditingEnabled = false;
  page.txtDihedral.setText("7");
  page.chkCanard.setValue(CheckBox::kUnchecked);
  EXPECT_EQ(doc.Dihedral, -455);
  EXPECT_EQ(doc.Canard, 2);
}

}  // namespace
}  // namespace editor

namespace editor {
namespace {

using air::Aircraft;
using air::codec::Scaled;
using air::codec::UnsignedWord;

// Rows with what the tables of the larger pages ask of them.
class TablePage : public TabPage {
 public:
  // The heading is placed by hand, as it stands over the grid and is no caption of a single row.
  TablePage(EditorContext ctx, ControlRegistry& registry) : TabPage(ctx, registry, "tabTable", "&Table") {
    frame(page_, framGrid, "Grid", {0, 0});
    label(framGrid, lblHeading, "Over", {0, 2});
  }

  // Both are declared before the rows that point to them: the frame as the place of each row, the
  // heading as the label shown and hidden with txtMoment.
  Frame framGrid{"framGrid"};
  Label lblHeading{"lblHeading"};
  std::vector<std::string> log;
  // Stands for a condition of the document. The rows ask for it again at each fill, so a test
  // changes it and then calls Fill for it to take effect.
  bool fitted = true;

  // Stored otherwise for FS95 and FS98, with their own bounds; a warning before the store.
  NumberField txtMoment{*this,
                        "txtMoment",
                        {.at = {&framGrid, {1, 1}},
                         .caption = "Moment:",
                         .unit = "x",
                         .shownWith = &lblHeading,
                         .field = &Aircraft::MomFlap,
                         .codec = Scaled{1000},
                         .mask = "0.0##",
                         .range = {-16, 15.99},
                         .forms = {{.versions = kFs95, .field = &Aircraft::MomFlap, .codec = Scaled{-2048}},
                                   {.versions = kFs98,
                                    .field = &Aircraft::MomGear,
                                    .range = Range{0, 100},
                                    .shows = [this] { return 42.0; },
                                    .after = [this] { log.push_back("fs98 after"); }}},
                         .versions = kNotWexo,
                         .fillHidden = true,
                         .enabledWhen = [this] { return fitted; },
                         .warn = [this](double x) { log.push_back("warn " + std::to_string(int(x))); },
                         .after = [this] { log.push_back("after"); }}};
  // Hidden with its labels staying, read-only for FS98, shown only while `fitted`.
  NumberField txtWeight{*this,
                        "txtWeight",
                        {.at = {&framGrid, {2, 1}},
                         .caption = "Weight:",
                         .unit = "lbs",
                         .labelsStay = true,
                         .field = &Aircraft::MGTOW,
                         .mask = "#,##0",
                         .range = {0, 4200000000},
                         .when = [this] { return fitted; },
                         .readOnly = kFs98,
                         .after = [this] { log.push_back("weight after"); }}};
  // Read-only everywhere: no rule of its own, so code may write it freely.
  NumberField txtArea{
      *this,
      "txtArea",
      {.at = {&framGrid, {3, 1}}, .field = &Aircraft::WingArea, .mask = "#,##0", .readOnly = kAnyVersion}};
  // The range goes up to 65, but 65535 / 6000 = 10.9225 is the most the word holds. The gap is
  // there to test a value that passes the one and fails the other.
  NumberField txtScalar{*this,
                        "txtScalar",
                        {.at = {&framGrid, {4, 1}},
                         .field = &Aircraft::IMroll,
                         .codec = UnsignedWord{6000},
                         .mask = "0.0#",
                         .range = {0, 65}}};
  // Three options on one field, each storing its index x 256: 0, 256 and 512. The third is offered
  // for FS98 alone but is filled even while hidden, so that it can still take its part in the
  // choice.
  ControlGroup<OptionField, 3> optGear{
      "optGear", [this](std::size_t i, std::string name) {
        return OptionField(*this, std::move(name),
                           {.at = {&framGrid, {5, static_cast<int>(i)}},
                            .caption = "Option",
                            .group = "gear",
                            .field = &Aircraft::GearType,
                            .codec = Scaled{256},
                            .number = static_cast<int>(i),
                            .versions = i == 2 ? kFs98 : kAnyVersion,
                            .fillHidden = true,
                            .after = [this, i] { log.push_back("gear " + std::to_string(i)); }});
      }};
};

class TableRowsTest : public ::testing::Test {
 protected:
  // Clears the log and the messages after the fill, so the tests see only what their own edits
  // cause.
  void Fill(int version) {
    doc.Version = version;
    state.EditingEnabled = false;
    page.FillRows(version);
    state.EditingEnabled = true;
    page.log.clear();
    host.shown.clear();
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& m : host.shown) texts.push_back(m.text);
    return texts;
  }

  Aircraft doc;
  air::ProgramState state;
  testing_support::ScriptedHost host;
  ControlRegistry registry;
  TablePage page{{doc, state, host}, registry};
};

TEST_F(TableRowsTest, AFormForTheOpenVersionStoresShowsAndTestsInItsOwnWay) {
  doc.MomFlap = -1024;
  doc.MomGear = 7;
  Fill(air::kVersionFs95);
  // -1024 / -2048. The FS95 form changes the codec, while the mask and the range of the row stay
  // in force.
  EXPECT_EQ(page.txtMoment.text(), "0.5");
  page.txtMoment.setText("0.25");
  EXPECT_EQ(doc.MomFlap, -512);
  // The warning comes before the store and the action after it. The 0 is 0.25 cut to a whole
  // number for the log.
  EXPECT_EQ(page.log, (std::vector<std::string>{"warn 0", "after"}));
  // -16 x -2048 = 32768 does not fit the word: refused as out of range, with no warning or action.
  page.log.clear();
  page.txtMoment.setText("-16");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Valid range for this field is -16 to 15.99"});
  EXPECT_EQ(doc.MomFlap, -512);
  EXPECT_TRUE(page.log.empty());

  doc.MomFlap = -1024;
  Fill(air::kVersionFs51);
  // FS51 has no form, so the row's own factor of 1000 applies. The -16 refused for FS95 now gives
  // -16000, which fits.
  EXPECT_EQ(page.txtMoment.text(), "-1.024");
  page.txtMoment.setText("-16");
  EXPECT_EQ(doc.MomFlap, -16000);

  Fill(air::kVersionFs98);
  // The form's function supplies the 42, not the 7 stored in MomGear.
  EXPECT_EQ(page.txtMoment.text(), "42.0");
  page.txtMoment.setText("99");
  // Stored as typed: the form names no codec, and the row's factor of 1000 does not carry over to
  // it.
  EXPECT_EQ(doc.MomGear, 99);
  EXPECT_EQ(doc.MomFlap, -16000);
  // The form's action takes the place of the row's, but the row's warning still runs.
  EXPECT_EQ(page.log, (std::vector<std::string>{"warn 99", "fs98 after"}));
  page.txtMoment.setText("101");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Valid range for this field is 0 to 100"});
}

TEST_F(TableRowsTest, ValuesThatPassTheRangeButDoNotFitTheFieldAreRefusedAsOutOfRange) {
  Fill(air::kVersionFs95);
  struct Case {
    NumberField* box;
    const char* typed;
    bool stored;
  };
  // The weight field has 32 bits, so 2147483647 is its largest value, and even half a unit more is
  // refused although the range allows 4200000000. For the scalar, 10.9225 x 6000 = 65535 just
  // fits, while 10.9226 gives 65535.6, which rounds to 65536.
  const std::vector<Case> cases = {
      {&page.txtWeight, "2147483647", true},  {&page.txtWeight, "2147483647.5", false},
      {&page.txtWeight, "4200000000", false}, {&page.txtScalar, "10.9225", true},
      {&page.txtScalar, "10.9226", false},    {&page.txtScalar, "65", false},
  };
  for (const Case& c : cases) {
    host.shown.clear();
    page.log.clear();
    // A marker that no accepted row would store, so any other number afterwards means the edit was
    // stored.
    doc.MGTOW = 1;
    doc.IMroll = 1;
    // An empty box neither stores nor complains; otherwise the count of messages and the marker
    // below would not come out right.
    c.box->setText("");
    c.box->setText(c.typed);
    const bool changed = c.box == &page.txtWeight ? doc.MGTOW != 1 : doc.IMroll != 1;
    EXPECT_EQ(changed, c.stored) << c.typed;
    EXPECT_EQ(host.shown.size(), c.stored ? 0u : 1u) << c.typed;
    if (!c.stored) {
      EXPECT_TRUE(page.log.empty()) << c.typed;
    }
  }
  EXPECT_EQ(doc.IMroll, 1);
  page.txtScalar.setText("10.9225");
  // 65535 in a signed 16-bit field.
  EXPECT_EQ(doc.IMroll, -1);  // 65535
}

TEST_F(TableRowsTest, VisibilityEnablingAndLockingFollowTheFill) {
  doc.WingArea = 1234567;
  doc.MGTOW = 5000;
  page.fitted = false;
  // Two causes of hiding meet here: the version hides the moment row, and the unmet condition
  // hides the weight row. What each leaves behind is different, as the checks below show.
  Fill(air::kVersionWexo);
  // Hidden for WEXO but filled; its heading goes with it.
  EXPECT_FALSE(page.txtMoment.visible());
  EXPECT_FALSE(page.lblHeading.visible());
  EXPECT_FALSE(registry.find("lblMoment")->visible());
  // Enabling has a condition of its own, apart from the version, and it is applied even though the
  // box is hidden.
  EXPECT_FALSE(page.txtMoment.enabled());
  EXPECT_NE(page.txtMoment.text(), "");
  // Hidden by its condition, not filled, its labels staying.
  EXPECT_FALSE(page.txtWeight.visible());
  EXPECT_TRUE(registry.find("lblWeight")->visible());
  EXPECT_TRUE(registry.find("lblWeightUnit")->visible());
  EXPECT_EQ(page.txtWeight.text(), "");

  page.fitted = true;
  Fill(air::kVersionFs98);
  EXPECT_TRUE(page.txtMoment.visible());
  EXPECT_TRUE(page.lblHeading.visible());
  EXPECT_TRUE(page.txtMoment.enabled());
  EXPECT_EQ(page.txtWeight.text(), "5,000");
  // FS98 locks the box but still fills it. The next fill for FS51 has to take the lock off again.
  EXPECT_TRUE(page.txtWeight.readOnly);
  Fill(air::kVersionFs51);
  EXPECT_FALSE(page.txtWeight.readOnly);

  // A box read-only everywhere has no rule: code writes it and nothing is stored or refused.
  EXPECT_TRUE(page.txtArea.readOnly);
  EXPECT_EQ(page.txtArea.text(), "1,234,567");
  // Would be out of range for a weight or a span, yet nothing happens, since this row has no rule
  // to test or store it.
  page.txtArea.setText("-5");
  EXPECT_EQ(doc.WingArea, 1234567);
  EXPECT_TRUE(host.shown.empty());
}

TEST_F(TableRowsTest, OptionsChooseTheRoundedNumberAndClearAllForAnyOther) {
  struct Case {
    int16_t stored;
    int chosen;  // -1: none
  };
  // The stored word is divided by 256 and rounded, with halves going to the even number: 300 gives
  // 1.17 and so 1, 384 gives 1.5 and so 2, and 640 gives 2.5 and also 2. 768 gives 3 and -256
  // gives -1, which no option has, so the choice left by the row before must be cleared.
  for (const Case& c :
       {Case{256, 1}, Case{300, 1}, Case{384, 2}, Case{640, 2}, Case{0, 0}, Case{768, -1}, Case{-256, -1}}) {
    doc.GearType = c.stored;
    Fill(air::kVersionFs51);  // the third option is hidden, still chosen
    for (int i = 0; i < 3; ++i) EXPECT_EQ(page.optGear[i].value(), i == c.chosen) << c.stored << " " << i;
    EXPECT_FALSE(page.optGear[2].visible());
  }
  page.optGear[1].setValue(true);
  EXPECT_EQ(doc.GearType, 256);
  // One entry, so choosing an option runs the action of that option and not those of its
  // neighbours.
  EXPECT_EQ(page.log, std::vector<std::string>{"gear 1"});
  page.optGear[0].setValue(true);
  EXPECT_EQ(doc.GearType, 0);
  // The options share the group named gear, so choosing one clears the one chosen before.
  EXPECT_FALSE(page.optGear[1].value());
}

}  // namespace
}  // namespace editor
