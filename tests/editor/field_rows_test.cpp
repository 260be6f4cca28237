#include "editor/field_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "air/session.h"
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
  SamplePage(EditorContext ctx, ControlRegistry& registry) : TabPage(ctx, registry, "tabSample", "&Sample") {
    frame(page_, framWing, "Wing", {0, 0});
  }

  Frame framWing{"framWing"};
  std::vector<std::string> log;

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
  FillStep step{*this, [this] {
                  log.push_back("step");
                  return ctx_.doc.Version != air::kVersionWexo;  // a WEXO fill ends here
                }};
  CheckField chkCanard{
      *this, "chkCanard", {.at = {&framWing, {2, 1}}, .caption = "Canard", .field = &Aircraft::Canard}};
  CheckField chkSelNav{*this,
                       "chkSelNav",
                       {.at = {&framWing, {2, 2}},
                        .caption = "Nav2",
                        .field = {&Aircraft::SelNav, 1},
                        .inverted = true,
                        .versions = kFs6}};
  TextField txtName{*this,
                    "txtName",
                    {.at = {&framWing, {3, 1}},
                     .versions = kWexo,
                     .panelShows = true,
                     .shows = [this] { return "name " + std::to_string(ctx_.doc.Version); },
                     .rule = [this](const std::string& t) { log.push_back("name " + t); }}};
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
  void Fill(int version) {
    doc.Version = version;
    state.EditingEnabled = false;
    page.FillRows(version);
    state.EditingEnabled = true;
  }
  Control* Find(const std::string& name) { return registry.find(name); }

  Aircraft doc;
  air::ProgramState state;
  testing_support::ScriptedHost host;
  ControlRegistry registry;
  SamplePage page{{doc, state, host}, registry};
};

TEST_F(FieldRowsTest, ARowLaysOutItsControlBetweenItsCaptionAndUnitLabels) {
  const Control* caption = Find("lblDihedral");
  const Control* unit = Find("lblDihedralUnit");
  ASSERT_NE(caption, nullptr);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(caption->caption(), "Dihedral");
  EXPECT_EQ(unit->caption(), "deg.");
  EXPECT_EQ(caption->parent(), &page.framWing);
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
  doc.WingSpan = 99;
  Fill(air::kVersionFs95);
  EXPECT_EQ(page.txtDihedral.text(), "5.50");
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
  EXPECT_EQ(page.txtIMroll.text(), "");
  EXPECT_TRUE(page.chkSelNav.visible());
  EXPECT_TRUE(page.txtName.visible());  // its panel shows and hides it
  EXPECT_EQ(page.txtName.text(), "");

  doc.Canard = 1;
  Fill(air::kVersionWexo);
  EXPECT_TRUE(page.txtIMroll.visible());
  EXPECT_EQ(page.chkCanard.value(), CheckBox::kUnchecked);  // after the step that ended the fill
  EXPECT_TRUE(page.chkSelNav.visible());                    // untouched by the ended fill
  EXPECT_EQ(page.txtName.text(), "");

  Fill(air::kVersionFs51);
  EXPECT_FALSE(page.chkSelNav.visible());
  EXPECT_EQ(page.chkCanard.value(), CheckBox::kChecked);
}

TEST_F(FieldRowsTest, EditsStoreThroughTheCodecAndRangeMessagesShowTheirOwnBounds) {
  Fill(air::kVersionFs95);
  page.txtDihedral.setText("-2.5");
  EXPECT_EQ(doc.Dihedral, -455);
  EXPECT_EQ(page.log.back(), "after dihedral");
  page.txtIMroll.setText("10.5");
  EXPECT_EQ(doc.IMroll, static_cast<int16_t>(63000 - 65536));
  page.txtIMroll.setText("11");
  ASSERT_EQ(host.shown.size(), 1u);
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
  EXPECT_EQ(doc.WingSpan, 0);

  state.EditingEnabled = false;
  page.txtDihedral.setText("7");
  page.chkCanard.setValue(CheckBox::kUnchecked);
  EXPECT_EQ(doc.Dihedral, -455);
  EXPECT_EQ(doc.Canard, 2);
}

}  // namespace
}  // namespace editor
