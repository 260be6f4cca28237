#include "editor/misc_tab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "air/flow/session.h"
#include "editor/tabs.h"
#include "support/pages_test.h"
#include "support/scripted_host.h"

namespace editor {
namespace {

using air::kVersionFs50;
using air::kVersionFs50a;
using air::kVersionFs51;
using air::kVersionFs95;
using air::kVersionFs98;
using air::kVersionWexo;

class MiscTabTest : public testing_support::PagesTest {
 protected:
  MiscTabTest() {
    doc.PnlCode = 48;
    doc.Rec1133[2] = -109;
    doc.NumEngines = 1;
  }
  // Fills the six pages as the open flow does, then enables editing.
  void Open(int version) {
    FillPages(version);
    host.shown.clear();
  }
  static std::string Range(const std::string& bounds) {
    return "Kelvaro: Data Error: Valid range for this field is " + bounds;
  }

  MiscTab& m = tabs.misc();
};

TEST_F(MiscTabTest, FillsShowTheStoredValuesInTheirUnits) {
  doc.CtrlEffect = {1024, -1, 768, 32767, -32768, 5};
  doc.SPayload = 455;
  doc.Rec1169 = -1;
  doc.Rec1000b = {-1, -1, 7};
  doc.Rec1000c = {-2, -1, 3};
  doc.MGImpact = {2100000000, 65535};
  doc.Rec1000f = 91;
  doc.Rec1000g = 1112;
  doc.Rec1000a = {-1234, 0, 0};
  doc.OtherLoc = {1234, 0, 0};
  doc.MPayload = -4000;
  struct Case {
    const char* box;
    const char* shown;
  };
  Open(kVersionFs95);
  for (const Case& c :
       {Case{"txtCtrlEffect(0)", "100"}, Case{"txtCtrlEffect(1)", "0"}, Case{"txtCtrlEffect(2)", "75"},
        Case{"txtCtrlEffect(3)", "3200"}, Case{"txtCtrlEffect(4)", "-3200"}, Case{"txtCtrlEffect(5)", "0"},
        Case{"txtSPayload", "2.50"}, Case{"txt1169", "65,535"}, Case{"txt1000b(0)", "-1"},
        Case{"txt1000b(1)", "65,535"}, Case{"txt1000c(0)", "65,534"}, Case{"txt1000c(1)", "-1"},
        Case{"txtMGImpact(0)", "2,100,000,000"}, Case{"txtMGImpact(1)", "65,535"}, Case{"txt1000f", "0.50"},
        Case{"txt1000g", "1,112"}, Case{"txt1000a(0)", "-1234"}, Case{"txtOtherLoc(0)", "1,234"},
        Case{"txtMPayload", "-4,000"}})
    EXPECT_EQ(Box(c.box).text(), c.shown) << c.box;
}

TEST_F(MiscTabTest, EachVersionShowsItsBoxesAndWexoOnlyItsMessage) {
  struct Case {
    int version;
    int16_t tplFlag;
    std::vector<std::string> shown, hidden;
  };
  const std::vector<Case> cases = {
      {kVersionFs98,
       0,
       {"txt1000b(0)", "txt1000e(0)", "txt1000f", "lbl1000f", "txt1000g", "lbl1000g", "txtOtherLoc(2)",
        "lblTplColumn(4)", "framTab4(3)", "framTab4(7)"},
       {"txt1000b(1)", "txt1000c(0)", "txt1000c(1)", "txt1000e(1)", "txt1000h(0)", "txt1000i", "txt1000j(0)",
        "txt1000a(0)", "txtDragScalar", "lblDragScalar", "lblWexoMessage"}},
      {kVersionFs95, 0, {"txtDragScalar", "txt1000f", "txt1000j(1)", "txt1000a(2)", "txt1000c(2)"}, {}},
      {kVersionFs50,
       0,
       {"txtDragScalar", "txt1000i", "txtMGImpact(1)"},
       {"txt1000j(0)", "txt1000j(1)", "txt1000f", "lbl1000f", "lbl1000fUnit", "txt1000g", "lbl1000g"}},
      {kVersionFs50a, 0, {"txt1000j(0)", "txt1000j(1)"}, {"txt1000g"}},
      {kVersionWexo,
       -1,
       {"lblWexoMessage", "txt1000j(0)"},
       {"framTab4(0)", "framTab4(1)", "framTab4(2)", "framTab4(3)", "framTab4(4)", "framTab4(5)",
        "framTab4(6)", "framTab4(7)", "txtDragScalar"}},
      {kVersionWexo, 0, {"lblWexoMessage"}, {"framTab4(5)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + " flag " + std::to_string(c.tplFlag));
    doc.WexoTplFlag = c.tplFlag;
    Open(c.version);
    for (const std::string& name : c.shown) EXPECT_TRUE(C(name).visible()) << name;
    for (const std::string& name : c.hidden) EXPECT_FALSE(C(name).visible()) << name;
  }
  EXPECT_EQ(m.lblWexoMessage.caption(),
            "Primary and Secondary Aerodynamic data cannot be edited for this WEXO aircraft in Kelvaro.");
  doc.WexoTplFlag = -1;
  Open(kVersionWexo);
  EXPECT_EQ(
      m.lblWexoMessage.caption(),
      "This aircraft uses a standard WEXO Template which is not available in the AIR file for editing.");
}

TEST_F(MiscTabTest, TheScalarPanelsKeepTheirStateExceptThatAWexoFileHidesThem) {
  Open(kVersionFs95);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_TRUE(m.framTab4[i].visible()) << i;
  m.framTab4[1].setVisible(false);  // as the group's Hide leaves them
  Open(kVersionFs98);
  EXPECT_TRUE(m.framTab4[0].visible());
  EXPECT_FALSE(m.framTab4[1].visible());
  Open(kVersionWexo);
  Open(kVersionFs51);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(m.framTab4[i].visible()) << i;
  for (std::size_t i = 3; i < 8; ++i) EXPECT_TRUE(m.framTab4[i].visible()) << i;
  EXPECT_FALSE(m.lblWexoMessage.visible());
}

TEST_F(MiscTabTest, FilesWithoutTheCoefficientsOfColumn1059KeepTheirBoxesAsTheyWere) {
  doc.Rec1000j = {5, 6};
  Open(kVersionFs51);
  doc.Rec1000j = {7, 8};
  Open(kVersionFs50);
  EXPECT_EQ(m.txt1000j[0].text(), "5");
}

TEST_F(MiscTabTest, EditsStoreWithTheirConversionAndRefuseWhatTheFieldCannotHold) {
  struct Case {
    int version;
    const char* box;
    const char* typed;
    const char* message;  // null: stored
    int64_t (*field)(const air::Aircraft&);
    int64_t stored;
  };
  const auto travel = [](const air::Aircraft& a) -> int64_t { return a.CtrlEffect[3]; };
  const auto angle = [](const air::Aircraft& a) -> int64_t { return a.SPayload; };
  const auto braking = [](const air::Aircraft& a) -> int64_t { return a.Rec1169; };
  const auto coeff = [](const air::Aircraft& a) -> int64_t { return a.Rec1000b[1]; };
  const auto autoP = [](const air::Aircraft& a) -> int64_t { return a.Rec1000c[1]; };
  const auto factor = [](const air::Aircraft& a) -> int64_t { return a.Rec1000g; };
  const auto moment = [](const air::Aircraft& a) -> int64_t { return a.MPayload; };
  const auto wing = [](const air::Aircraft& a) -> int64_t { return a.Rec1000f; };
  const auto cog = [](const air::Aircraft& a) -> int64_t { return a.Rec1000a[2]; };
  const std::vector<Case> cases = {
      {kVersionFs95, "txtCtrlEffect(3)", "75", nullptr, travel, 768},
      {kVersionFs95, "txtCtrlEffect(3)", "3199", nullptr, travel, 32758},
      {kVersionFs95, "txtCtrlEffect(3)", "-3200", nullptr, travel, -32768},
      {kVersionFs95, "txtCtrlEffect(3)", "3199.5", "-3200 to 3190", travel, 0},
      {kVersionWexo, "txtSPayload", "2.5", nullptr, angle, 455},
      {kVersionFs95, "txtSPayload", "180.1", "-180 to 180", angle, 0},
      {kVersionFs51, "txt1169", "65535", nullptr, braking, -1},
      {kVersionFs51, "txt1169", "65536", "0 to 65535", braking, 0},
      {kVersionFs95, "txt1000b(1)", "40000", nullptr, coeff, -25536},
      {kVersionFs95, "txt1000c(1)", "-32768", nullptr, autoP, -32768},
      {kVersionFs98, "txt1000g", "2100000", nullptr, factor, 2100000},
      {kVersionFs98, "txt1000g", "2100001", "0 to 2100000", factor, 0},
      {kVersionFs98, "txtMPayload", "-2100000000", nullptr, moment, -2100000000},
      {kVersionFs98, "txtMPayload", "2100000001", "-2100000000 to 2100000000", moment, 0},
      {kVersionFs95, "txt1000f", "180", nullptr, wing, 32760},
      {kVersionFs51, "txt1000a(2)", "-5", nullptr, cog, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + " " + c.box + "=" + c.typed);
    doc.CtrlEffect[3] = doc.SPayload = doc.Rec1169 = doc.Rec1000b[1] = doc.Rec1000c[1] = doc.Rec1000f = 0;
    doc.Rec1000a[2] = 0;
    doc.Rec1000g = doc.MPayload = 0;
    Open(c.version);
    Box(c.box).setText(c.typed);
    EXPECT_EQ(c.field(doc), c.stored);
    if (c.message != nullptr) {
      EXPECT_EQ(Messages(), std::vector<std::string>{Range(c.message)});
    } else {
      EXPECT_TRUE(host.shown.empty()) << ::testing::PrintToString(Messages());
    }
  }
}

TEST_F(MiscTabTest, AGearLoadingEntryStoresBothValuesOfItsPair) {
  doc.MGImpact = {100, 200};
  doc.CGImpact = {300, 400};
  Open(kVersionFs95);
  // The other member's box is read as it stands: a number in its range is stored with the entry.
  doc.MGImpact[1] = 7;
  m.txtMGImpact[0].setText("5000");
  EXPECT_EQ(doc.MGImpact, (std::array<int32_t, 2>{5000, 200}));
  // A box that holds no number keeps its value.
  m.txtMGImpact[1].setText("");
  doc.MGImpact[1] = 7;
  m.txtMGImpact[0].setText("6000");
  EXPECT_EQ(doc.MGImpact, (std::array<int32_t, 2>{6000, 7}));
  EXPECT_EQ(doc.CGImpact, (std::array<int32_t, 2>{300, 400}));
  m.txtCGImpact[1].setText("70000");
  EXPECT_EQ(doc.CGImpact, (std::array<int32_t, 2>{300, 70000}));
  m.txtCGImpact[0].setText("2100000001");
  EXPECT_EQ(Messages(), std::vector<std::string>{Range("0 to 2,100,000,000")});
  EXPECT_EQ(doc.CGImpact, (std::array<int32_t, 2>{300, 70000}));

  // FS5 files hold the second value in one unsigned word.
  Open(kVersionFs51);
  m.txtCGImpact[1].setText("70000");
  EXPECT_EQ(Messages(), std::vector<std::string>{Range("0 to 65,535")});
  EXPECT_EQ(doc.CGImpact[1], 70000);  // as the FS95 entry left it
  doc.CGImpact[1] = 9;
  m.txtCGImpact[0].setText("1");  // the other box's 70000 is outside its range here
  EXPECT_EQ(doc.CGImpact, (std::array<int32_t, 2>{1, 9}));
  m.txtCGImpact[1].setText("65535");
  EXPECT_EQ(doc.CGImpact, (std::array<int32_t, 2>{1, 65535}));
}

TEST_F(MiscTabTest, TheAirframesFs98InducedDragReachesTheFactorThroughItsBox) {
  doc.WingAspect = 1250;
  Open(kVersionFs98);
  tabs.airframe().txtCdInduced.setText("0.5");
  EXPECT_EQ(m.txt1000g.text(), "1,112");
  EXPECT_EQ(doc.Rec1000g, 1112);
  // The box's own rule takes the delivery: a factor beyond its range is refused.
  m.ShowInducedDragFactor("2,100,001");
  EXPECT_EQ(Messages(), std::vector<std::string>{Range("0 to 2100000")});
  EXPECT_EQ(doc.Rec1000g, 1112);
}

TEST_F(MiscTabTest, TheTextsAndColoursOfThePage) {
  for (const char* name :
       {"txt1000a(1)", "txt1000a(2)", "txt1000b(1)", "txt1000b(2)", "txt1000c(0)", "txt1000c(2)"})
    EXPECT_EQ(C(name).foreColor(), colors::kPurple) << name;
  for (const char* name :
       {"txt1000b(0)", "txt1000g", "txtCGImpact(1)", "txtMGImpact(0)", "txtMPayload", "txtSPayload"})
    EXPECT_EQ(C(name).foreColor(), colors::kRed) << name;
  for (const char* name : {"txt1000a(0)", "txtCtrlEffect(0)", "txt1169", "txtOtherLoc(1)", "txt1000e(0)"})
    EXPECT_EQ(C(name).foreColor(), colors::kBlue) << name;
  EXPECT_EQ(m.lblWarning.foreColor(), colors::kRed);
  EXPECT_EQ(m.lblWarningTitle.caption(), "*** WARNING ***");
  EXPECT_EQ(
      m.lblWarning.caption(),
      "You should ONLY change the values on this tab if you are prepared for a FlightSim freeze or erratic "
      "handling (particularly under AutoPilot) while experimenting for a realistic flight model.");
  EXPECT_EQ(
      m.lblSecondary.caption(),
      "Click below to view/edit Secondary Aerodynamics parameters.  These are usually calculated in the "
      "design front-end or by the Kelvaro 'Recalc' function. But individual values may be adjusted to fix "
      "particular problems.");
  EXPECT_EQ(C("lblTplColumn(2)").caption(), "1026 (Weight)");
  EXPECT_EQ(C("lblOtherLocColumn").caption(), "1158 (Spoil?)");
}

}  // namespace
}  // namespace editor

namespace editor {
namespace {

TEST_F(MiscTabTest, WhatTheFileCannotSaveIsNotOffered) {
  struct Case {
    int version;
    bool has0300, has1100, has1004;
    bool travel, loading, braking, other;
  };
  const std::vector<Case> cases = {
      {kVersionFs95, false, false, false, false, false, false, false},
      {kVersionFs95, true, true, false, true, true, true, true},
      {kVersionFs98, false, false, true, false, true, false, false},
      {kVersionFs51, false, false, false, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + " " + std::to_string(c.has0300) + std::to_string(c.has1100) +
                 std::to_string(c.has1004));
    doc.Has0300 = c.has0300;
    doc.Has1100 = c.has1100;
    doc.Has1004 = c.has1004;
    Open(c.version);
    EXPECT_EQ(m.txtCtrlEffect[5].enabled(), c.travel);
    EXPECT_EQ(m.txtMGImpact[0].enabled(), c.loading);
    EXPECT_EQ(m.txtCGImpact[1].enabled(), c.loading);
    EXPECT_EQ(m.txt1169.enabled(), c.braking);
    EXPECT_EQ(m.txtOtherLoc[2].enabled(), c.other);
    EXPECT_TRUE(m.txtMPayload.enabled());
  }
}

}  // namespace
}  // namespace editor
