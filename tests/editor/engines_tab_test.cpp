#include "editor/engines_tab.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "air/flow/session.h"
#include "editor/tabs.h"
#include "support/pages_test.h"
#include "support/scripted_host.h"

namespace editor {
namespace {

using air::kVersionFs50;
using air::kVersionFs51;
using air::kVersionFs95;
using air::kVersionFs98;
using air::kVersionWexo;

// The kind a test asks Open for. Give turns it into both forms that the versions read, so one
// value serves every version in the tables.
enum class Engine { kNone, kProp, kJet };

// GoogleTest builds a new fixture for each test, but inside one test the document and the pages
// carry over from one Open to the next. A table row must therefore set or reset the fields it
// depends on.
class EnginesTabTest : public testing_support::PagesTest {
 protected:
  EnginesTabTest() {
    doc.PnlCode = 48;
    doc.Rec1133[2] = -109;
    // These three give round totals: one engine of 230 HP under a weight of 2300 shows a power
    // loading of 10.0. The refused ShaftHP edit further down also expects to find 230 unchanged.
    doc.NumEngines = 1;
    doc.ShaftHP = 230;
    doc.MGLW = 2300;
  }
  // The records (FS6) or the engine type (FS5, WEXO) of an engine kind.
  void Give(Engine kind) {
    doc.Has0500 = kind == Engine::kProp;
    doc.Has0600 = kind == Engine::kJet;
    // Type 0 is a propeller engine and 1 a jet; 2 stands for neither, and the fill then shows no
    // engine frame.
    doc.EngineType = kind == Engine::kProp ? 0 : kind == Engine::kJet ? 1 : 2;
  }
  // Fills the six pages as the open flow does, then enables editing.
  void Open(int version, Engine kind) {
    // Must come before the fill, which picks the frame from these fields. It overwrites EngineType
    // and both record flags, so a test that wants another combination sets it after Open or calls
    // FillTab3 itself.
    Give(kind);
    FillPages(version);
    // Drops whatever the fill reported, so that the message checks see just what the later edits
    // cause.
    host.shown.clear();
  }

  EnginesTab& e = tabs.engines();
};

TEST_F(EnginesTabTest, TheEngineKindComesFromTheTypeOrFromTheRecordsPresent) {
  struct Case {
    int version;
    int engineType;
    bool has0500, has0600;
    bool prop, jet;
  };
  // The FS5 and WEXO rows go by EngineType and ignore the records: FS50 with type 2 shows nothing
  // although both records are there. The FS95 and FS98 rows go by the records and ignore the type:
  // FS95 with type 1 and record 0500 is a propeller. With both records present the propeller wins,
  // and with neither there is no engine.
  const std::vector<Case> cases = {
      {kVersionFs51, 0, false, false, true, false},  {kVersionWexo, 1, false, false, false, true},
      {kVersionFs50, 2, true, true, false, false},   {kVersionFs95, 1, true, false, true, false},
      {kVersionFs98, 0, false, true, false, true},   {kVersionFs98, 0, true, true, true, false},
      {kVersionFs95, 0, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + " type " + std::to_string(c.engineType));
    doc.Version = c.version;
    doc.EngineType = static_cast<uint8_t>(c.engineType);
    doc.Has0500 = c.has0500;
    doc.Has0600 = c.has0600;
    // This test calls the page's own fill and not Open, so it has to switch editing off itself;
    // otherwise the boxes would store back what the fill writes into them.
    state.EditingEnabled = false;
    e.FillTab3(c.version);
    EXPECT_EQ(e.framProp.visible(), c.prop);
    EXPECT_EQ(e.framJet.visible(), c.jet);
    // Location and statistics belong to either kind of engine, so they disappear only when there
    // is no engine to describe.
    EXPECT_EQ(e.framEngLoc.visible(), c.prop || c.jet);
    EXPECT_EQ(e.framEngStats.visible(), c.prop || c.jet);
  }
}

TEST_F(EnginesTabTest, EveryEnginesLocationsAreFilledAndOnlyTheFittedEnginesShown) {
  doc.Eng1Loc = {1, -2, 3};
  doc.Eng2Loc = {40, 50, 60};
  doc.Eng3Loc = {-700, 800, 900};
  doc.Eng4Loc = {1000, 2000, -3000};
  doc.Has1100 = true;
  const std::array<ControlGroup<NumberField, 3>*, 4> boxes = {&e.txtEng1Loc, &e.txtEng2Loc, &e.txtEng3Loc,
                                                              &e.txtEng4Loc};
  const std::array<std::array<const char*, 3>, 4> shown = {
      {{"1", "-2", "3"}, {"40", "50", "60"}, {"-700", "800", "900"}, {"1,000", "2,000", "-3,000"}}};
  for (const auto& [version, kind] : {std::pair{kVersionFs51, Engine::kProp},
                                      {kVersionWexo, Engine::kJet},
                                      {kVersionFs98, Engine::kJet},
                                      {kVersionFs95, Engine::kProp}}) {
    for (int16_t engines : {1, 3, 0}) {
      SCOPED_TRACE(std::to_string(version) + ", " + std::to_string(engines) + " engines");
      doc.NumEngines = engines;
      Open(version, kind);
      for (std::size_t k = 0; k < boxes.size(); ++k)
        for (std::size_t i = 0; i < 3; ++i) {
          EXPECT_EQ((*boxes[k])[i].text(), shown[k][i]) << k << " " << i;
          EXPECT_EQ((*boxes[k])[i].visible(), static_cast<int>(k) < engines) << k << " " << i;
        }
    }
  }
}

TEST_F(EnginesTabTest, FillsShowTheStoredValuesInTheirUnits) {
  struct Case {
    int version;
    Engine kind;
    void (*set)(air::Aircraft&);
    const char* box;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {kVersionFs95, Engine::kProp, [](air::Aircraft& a) { a.HighRPM = 5201; }, "txtHighRPM", "2,700"},
      {kVersionFs51, Engine::kProp, [](air::Aircraft& a) { a.HighRPM = 5202; }, "txtHighRPM",
       "2,700"},  // to even
      {kVersionWexo, Engine::kProp, [](air::Aircraft& a) { a.HighRPM = 2700; }, "txtHighRPM", "2,700"},
      {kVersionFs51, Engine::kProp, [](air::Aircraft& a) { a.PropDiam = 6; }, "txtPropDiam", "72"},
      {kVersionFs95, Engine::kProp, [](air::Aircraft& a) { a.PropDiam = 72; }, "txtPropDiam", "72"},
      {kVersionFs95, Engine::kProp, [](air::Aircraft& a) { a.ROPressScal = 1; }, "txtROPressScal", "0.333"},
      // The single's seven digits (-4595.333|49609), not its shortest decimal (-4595.3335), meet the mask.
      {kVersionFs95, Engine::kProp, [](air::Aircraft& a) { a.ROPressScal = -13786; }, "txtROPressScal",
       "-4595.333"},
      {kVersionWexo, Engine::kProp, [](air::Aircraft& a) { a.ROPressScal = 1500; }, "txtROPressScal", "1.5"},
      {kVersionFs95, Engine::kProp, [](air::Aircraft& a) { a.ROTempScal = 6144; }, "txtROTempScal", "1.5"},
      {kVersionFs95, Engine::kProp, [](air::Aircraft& a) { a.EGTscalar = 256; }, "txtEGTscalar", "0.1"},
      {kVersionWexo, Engine::kProp, [](air::Aircraft& a) { a.EGTscalar = 2500; }, "txtEGTscalar", "2.5"},
      {kVersionFs95, Engine::kProp, [](air::Aircraft& a) { a.Rs0500_3[0] = -1; }, "txtRs0500_3(0)", "65,535"},
      {kVersionFs95, Engine::kProp, [](air::Aircraft& a) { a.Rs0500_9[0] = 8190; }, "txtRs0500_9(0)", "45."},
      {kVersionFs95, Engine::kProp, [](air::Aircraft& a) { a.Rs0500_9[6] = -1; }, "txtRs0500_9(6)", "-1"},
      {kVersionFs95, Engine::kProp, [](air::Aircraft& a) { a.Rs0500_21[6] = 1234; }, "txtRs0500_21(6)",
       "1,234"},
      {kVersionFs95, Engine::kJet, [](air::Aircraft& a) { a.N1thrustMax = 1755; }, "txtN1thrustMax",
       "24,000"},
      {kVersionFs98, Engine::kJet, [](air::Aircraft& a) { a.N1thrustMax = 1755; }, "txtN1thrustMax",
       "24,000"},
      {kVersionWexo, Engine::kJet, [](air::Aircraft& a) { a.N1thrustMax = 900; }, "txtN1thrustMax", "900"},
      {kVersionWexo, Engine::kJet, [](air::Aircraft& a) { a.N1thrustMax = 50; }, "txtN1thrustMax", "050"},
      {kVersionWexo, Engine::kJet, [](air::Aircraft& a) { a.N1thrustMax = -1; }, "txtN1thrustMax", "65,535"},
      {kVersionFs95, Engine::kJet, [](air::Aircraft& a) { a.RevThrust = -8192; }, "txtRevThrust", "-50."},
      {kVersionFs95, Engine::kJet, [](air::Aircraft& a) { a.Rec0600d = 91; }, "txt0600d", "0.5"},
      {kVersionFs95, Engine::kJet, [](air::Aircraft& a) { a.Rec0600m[4] = -1; }, "txt0600m(4)", "65,535"},
      // Worked out in floats, shown as the float reads: 1.05, not 1.0499999523.
      {kVersionFs95, Engine::kJet, [](air::Aircraft& a) { a.N1spool = 1050; }, "txtN1spool", "1.1"},
      {kVersionFs95, Engine::kJet, [](air::Aircraft& a) { a.N1SpecFC = 384; }, "txtN1SpecFC", "1.5"},
      {kVersionFs95, Engine::kJet, [](air::Aircraft& a) { a.N2flameout = 10000; }, "txtN2flameout", "32,800"},
      {kVersionFs95, Engine::kJet, [](air::Aircraft& a) { a.N1TempScalar = -256; }, "txtN1TempScalar",
       "-1.0"},
      {kVersionFs95, Engine::kJet, [](air::Aircraft& a) { a.OilPressScal = 256; }, "txtOilPressScal", "6.0"},
      {kVersionFs95, Engine::kJet, [](air::Aircraft& a) { a.OilPressLimit2 = 256; }, "txtOilPressLimit2",
       "2.5"},
      {kVersionFs95, Engine::kJet, [](air::Aircraft& a) { a.Rec0600m[2] = -2; }, "txt0600m(2)", "65,534"},
      {kVersionFs95, Engine::kJet, [](air::Aircraft& a) { a.Eng1Loc[2] = -1234; }, "txtEng1Loc(2)", "-1,234"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + " " + c.box);
    c.set(doc);
    Open(c.version, c.kind);
    EXPECT_EQ(Box(c.box).text(), c.shown);
  }
}

TEST_F(EnginesTabTest, EachVersionShowsItsBoxesAndHidesTheirLabelsWithThemOrNot) {
  struct Case {
    int version;
    Engine kind;
    // Names of boxes, labels and frames alike. Labels are listed apart from their boxes because
    // FS51 keeps some labels when it hides the box, as with lblN1thrustMax, while WEXO hides
    // lblN1spool together with txtN1spool.
    std::vector<std::string> shown, hidden;
  };
  const std::vector<Case> cases = {
      {kVersionFs95,
       Engine::kProp,
       {"chkPropAuto", "txtRs0500_28", "txtRs0500_9(0)", "lblRs0500_9(0)Unit", "txtRs0500_3(0)"},
       {"framJet", "txtN1thrustMax"}},
      {kVersionFs51,
       Engine::kProp,
       {"txtRs0500_9(1)", "lblRs0500_9(1)", "lblRs0500_28", "lblRs0500_29"},
       {"chkPropAuto", "txtRs0500_28", "txtRs0500_29"}},
      {kVersionWexo,
       Engine::kProp,
       {"txtHighRPM", "txtROPressScal", "txtEGTscalar", "optMixType(1)", "txtRs0500_17"},
       {"txtRs0500_9(0)", "lblRs0500_9(0)", "lblRs0500_9(0)Unit", "txtRs0500_9(1)", "lblRs0500_9(1)",
        "txtRs0500_3(0)", "lblRs0500_3(0)", "chkPropAuto"}},
      {kVersionFs51,
       Engine::kJet,
       {"lblN1thrustMax", "lblN1thrustMaxUnit", "lblN1TempScalar", "lblN1SpecFC", "txtRevThrust", "txtN2fuel",
        "txtOilPressLimit2"},
       {"txtN1thrustMax", "txtN1TempScalar", "txtN1SpecFC", "txtShaftHP"}},
      {kVersionWexo,
       Engine::kJet,
       {"txtN1thrustMax", "txtN1SpecFC", "txtN1TempScalar", "txtOilPressScal", "txtOilPressLimit1",
        "lbl0600i", "lbl0600m(2)"},
       {"txtN1spool",     "lblN1spool",        "txtN2warmup",      "lblN2warmup",       "lblN2fuel",
        "lblN2flameout",  "lblN2flameoutUnit", "lbl0600d",         "lbl0600dUnit",      "lbl0600m(4)",
        "lbl0600m(5)",    "lbl0600m(1)",       "lbl0600m(0)",      "lblOilPressLimit2", "lblOilPGaugeScale",
        "lblOilTempUnit", "lblRevThrust",      "lblRevThrustUnit", "txt0600i",          "txt0600m(3)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + (c.kind == Engine::kJet ? " jet" : " prop"));
    // The rows run on the same pages, so each fill also has to undo the one before: txtN1thrustMax
    // is hidden by the FS51 jet row and must be back for the WEXO jet row.
    Open(c.version, c.kind);
    for (const std::string& name : c.shown) EXPECT_TRUE(C(name).visible()) << name;
    for (const std::string& name : c.hidden) EXPECT_FALSE(C(name).visible()) << name;
  }
}

TEST_F(EnginesTabTest, EditsStoreWithTheVersionsConversionAndRefuseWhatTheFieldCannotHold) {
  struct Case {
    int version;
    Engine kind;
    const char* box;
    const char* typed;
    const char* message;  // null: stored
    // Reads the field back as 64 bits, so that fields of different widths can share one table and
    // one comparison.
    int64_t (*field)(const air::Aircraft&);
    int64_t stored;
  };
  const auto highRpm = [](const air::Aircraft& a) -> int64_t { return a.HighRPM; };
  const auto propDiam = [](const air::Aircraft& a) -> int64_t { return a.PropDiam; };
  const auto roPress = [](const air::Aircraft& a) -> int64_t { return a.ROPressScal; };
  const auto egt = [](const air::Aircraft& a) -> int64_t { return a.EGTscalar; };
  const auto gauge = [](const air::Aircraft& a) -> int64_t { return a.Rs0500_3[0]; };
  const auto pitch = [](const air::Aircraft& a) -> int64_t { return a.Rs0500_9[0]; };
  const auto shaft = [](const air::Aircraft& a) -> int64_t { return a.ShaftHP; };
  const auto thrust = [](const air::Aircraft& a) -> int64_t { return a.N1thrustMax; };
  const auto spool = [](const air::Aircraft& a) -> int64_t { return a.N1spool; };
  const auto flameout = [](const air::Aircraft& a) -> int64_t { return a.N2flameout; };
  const auto temp = [](const air::Aircraft& a) -> int64_t { return a.N1TempScalar; };
  const auto fuel = [](const air::Aircraft& a) -> int64_t { return a.N1SpecFC; };
  const auto oilPress = [](const air::Aircraft& a) -> int64_t { return a.OilPressScal; };
  const auto oilTemp = [](const air::Aircraft& a) -> int64_t { return a.OilPressLimit1; };
  const auto reverse = [](const air::Aircraft& a) -> int64_t { return a.RevThrust; };
  const auto thrustScalar = [](const air::Aircraft& a) -> int64_t { return a.Rec0600m[1]; };
  const auto location = [](const air::Aircraft& a) -> int64_t { return a.Eng1Loc[0]; };
  // Two things can refuse an edit: the range, and the width of the stored word. 9591 RPM would
  // give 9591 x 4 - 5600 = 32764, which fits, but lies above 9590. An N1SpecFC of 128 is within 0
  // to 255, but 128 x 256 = 32768 does not fit. The bounds in a message can be rounder than those
  // tested: 89597 is stored although the text says 89500. The txtEng1Loc(0) row must stay last, as
  // the check after the loop reads its box.
  const std::vector<Case> cases = {
      {kVersionFs95, Engine::kProp, "txtHighRPM", "2700", nullptr, highRpm, 5200},
      {kVersionFs51, Engine::kProp, "txtHighRPM", "2700", nullptr, highRpm, 5200},
      {kVersionWexo, Engine::kProp, "txtHighRPM", "2700", nullptr, highRpm, 2700},
      {kVersionFs95, Engine::kProp, "txtHighRPM", "9591", "0 to 9590", highRpm, 0},
      {kVersionFs51, Engine::kProp, "txtPropDiam", "75", nullptr, propDiam, 6},
      {kVersionFs95, Engine::kProp, "txtPropDiam", "75", nullptr, propDiam, 75},
      {kVersionFs95, Engine::kProp, "txtROPressScal", "9.9", nullptr, roPress, 30},
      {kVersionWexo, Engine::kProp, "txtROPressScal", "9.9", nullptr, roPress, 9900},
      {kVersionFs95, Engine::kProp, "txtROPressScal", "10", "0 to 9.9", roPress, 0},
      {kVersionFs95, Engine::kProp, "txtEGTscalar", "6.399", nullptr, egt, 32763},
      {kVersionFs95, Engine::kProp, "txtEGTscalar", "6.4", "0 to 6.3", egt, 0},
      {kVersionWexo, Engine::kProp, "txtEGTscalar", "6.4", "0 to 6.3", egt, 0},
      {kVersionFs95, Engine::kProp, "txtRs0500_3(0)", "65535", nullptr, gauge, -1},
      {kVersionFs95, Engine::kProp, "txtRs0500_9(0)", "45", nullptr, pitch, 8190},
      {kVersionFs95, Engine::kProp, "txtRs0500_9(0)", "89.5", "0 to 89", pitch, 0},
      {kVersionFs95, Engine::kProp, "txtShaftHP", "0.5", "1 to 32767", shaft, 230},
      {kVersionFs95, Engine::kJet, "txtN1thrustMax", "24000", nullptr, thrust, 1755},
      {kVersionFs98, Engine::kJet, "txtN1thrustMax", "89597", nullptr, thrust, 6553},
      {kVersionFs95, Engine::kJet, "txtN1thrustMax", "89598", "1 to 89500", thrust, 0},
      // Accepted while typing (24000 starts with a 2); the save refuses a thrust word of 0.
      {kVersionFs95, Engine::kJet, "txtN1thrustMax", "6", nullptr, thrust, 0},
      {kVersionWexo, Engine::kJet, "txtN1thrustMax", "65535", nullptr, thrust, -1},
      {kVersionWexo, Engine::kJet, "txtN1thrustMax", "65536", "1 to 89500", thrust, 0},
      {kVersionFs95, Engine::kJet, "txtN1spool", "-32.768", nullptr, spool, -32768},
      {kVersionFs95, Engine::kJet, "txtN1spool", "32.768", "-32 to 32", spool, 0},
      {kVersionFs95, Engine::kJet, "txtN2flameout", "107500", nullptr, flameout, 32766},
      {kVersionFs95, Engine::kJet, "txtN2flameout", "-107501", "-107,500 to 107,500", flameout, 0},
      // In range, but beyond what the word holds: the range message, nothing stored.
      {kVersionFs95, Engine::kJet, "txtN1TempScalar", "128", "-256 to 255", temp, 0},
      {kVersionFs95, Engine::kJet, "txtN1TempScalar", "-128", nullptr, temp, -32768},
      {kVersionFs95, Engine::kJet, "txtN1SpecFC", "128", "0 to 255", fuel, 0},
      {kVersionWexo, Engine::kJet, "txtN1SpecFC", "127.99", nullptr, fuel, 32765},
      {kVersionFs95, Engine::kJet, "txtOilPressScal", "768", "-32768 to 32767", oilPress, 0},
      {kVersionFs95, Engine::kJet, "txtOilPressScal", "-767.98", nullptr, oilPress, -32767},
      {kVersionFs95, Engine::kJet, "txtOilPressLimit1", "320", "-640 to 639", oilTemp, 0},
      {kVersionWexo, Engine::kJet, "txtOilPressLimit1", "-320", nullptr, oilTemp, -32768},
      {kVersionFs95, Engine::kJet, "txtRevThrust", "-50", nullptr, reverse, -8192},
      {kVersionFs95, Engine::kJet, "txtRevThrust", "1", "-100 to 0", reverse, 0},
      {kVersionFs98, Engine::kJet, "txt0600m(1)", "65535", nullptr, thrustScalar, -1},
      {kVersionFs98, Engine::kJet, "txtEng1Loc(0)", "-32768", nullptr, location, -32768},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + " " + c.box + "=" + c.typed);
    // A refused edit must leave the field alone, so each field starts from a known value: 0 here,
    // which is what the refused rows expect, and 230 for ShaftHP.
    doc.HighRPM = doc.PropDiam = doc.ROPressScal = doc.EGTscalar = 0;
    doc.Rs0500_3[0] = doc.Rs0500_9[0] = doc.N1thrustMax = doc.N1spool = doc.N2flameout = 0;
    doc.N1TempScalar = doc.N1SpecFC = doc.OilPressScal = doc.OilPressLimit1 = doc.RevThrust = 0;
    doc.Rec0600m[1] = doc.Eng1Loc[0] = 0;
    doc.ShaftHP = 230;
    Open(c.version, c.kind);
    // Goes in as one change of the whole text, and the page's rule for the box runs during this
    // call; the field and the messages can be checked straight after it.
    Box(c.box).setText(c.typed);
    EXPECT_EQ(c.field(doc), c.stored);
    if (c.message != nullptr) {
      // Compares the whole list, so a second message for the same edit would fail as well.
      EXPECT_EQ(Messages(),
                std::vector<std::string>{std::string("Kelvaro: Data Error: Valid range for this field is ") +
                                         c.message});
    } else {
      EXPECT_TRUE(host.shown.empty()) << ::testing::PrintToString(Messages());
    }
  }
  // The typed text stays as typed.
  EXPECT_EQ(e.txtEng1Loc[0].text(), "-32768");
}

// Follows one edit through its chain: the typed box stores its field and writes the scalar boxes,
// whose own rules then store the scalars.
TEST_F(EnginesTabTest, PowerAndRpmSetTheirScalarsWhichStoreThemselves) {
  Open(kVersionFs95, Engine::kProp);
  e.txtHighRPM.setText("2700");
  EXPECT_EQ(e.txtRs0500_28.text(), "3,640");  // 9830400 / 2700 = 3640.9
  EXPECT_EQ(e.txtRs0500_29.text(), "5,333");  // 14400000 / 2700 = 5333.3
  // The quotient is cut off, not rounded: 3640.9 gives 3640. That the document has it too shows
  // that the scalar's box stored it.
  EXPECT_EQ(doc.Rs0500_28, 3640);
  EXPECT_EQ(doc.Rs0500_29, 5333);
  // A high RPM of 0 is stored, and leaves both scalars as they are.
  e.txtHighRPM.setText("0");
  // 0 x 4 - 5600. A stored 0 would instead read back as 1,400 RPM.
  EXPECT_EQ(doc.HighRPM, -5600);
  EXPECT_EQ(e.txtRs0500_28.text(), "3,640");
  EXPECT_EQ(doc.Rs0500_29, 5333);
  // Nor does one so small that the quotient is no number.
  e.txtHighRPM.setText("1e-320");
  // 14400000 / 1e-320 is beyond the largest double and becomes infinite, so testing the RPM for 0
  // alone would not be enough to protect the scalars.
  EXPECT_EQ(e.txtRs0500_29.text(), "5,333");
  EXPECT_TRUE(host.shown.empty());
  // WEXO files have no RPM scalars.
  Open(kVersionWexo, Engine::kProp);
  e.txtHighRPM.setText("3000");
  // 9830400 / 3000 would have given 3276; the earlier 3640 shows that the edit left the scalar
  // alone.
  EXPECT_EQ(doc.Rs0500_28, 3640);

  Open(kVersionFs95, Engine::kProp);
  e.txtShaftHP.setText("150");
  // 5875000 / 150 = 39166.7 is more than the word holds, so the scalar stops at 32,767. At 200 HP
  // the quotient is 29375 and is used as it is.
  EXPECT_EQ(e.txtRs0500_21[0].text(), "32,767");
  EXPECT_EQ(doc.Rs0500_21[0], 32767);
  e.txtShaftHP.setText("200");
  EXPECT_EQ(e.txtRs0500_21[0].text(), "29,375");
  EXPECT_EQ(doc.Rs0500_21[0], 29375);
  EXPECT_EQ(doc.N1thrustTotal, 200);
  EXPECT_EQ(e.txtThrustTotal.text(), "200");
  // The same edit refreshes the totals: 1 engine x 200 HP, and a weight of 2300 / 200 = 11.5.
  EXPECT_EQ(e.txtPowerLoad.text(), "11.5");
}

TEST_F(EnginesTabTest, TheTotalsOfTheFillAndOfADoubleClick) {
  // Two engines of 24,000 pounds.
  doc.NumEngines = 2;
  doc.N1thrustMax = 1755;
  doc.MGLW = 96000;
  Open(kVersionFs95, Engine::kJet);
  // 2 x 24,000 pounds, and 96000 / 48000 = 2.0 for the loading.
  EXPECT_EQ(e.txtThrustTotal.text(), "48,000");
  EXPECT_EQ(e.txtPowerLoad.text(), "2.0");
  EXPECT_EQ(e.lblTPower.caption(), "lbs");
  EXPECT_EQ(e.lblPLoad.caption(), "lbs/lb.st");
  // Text that is no number is accepted here without a message, because the box stores nothing; the
  // double-click works the figure out again.
  e.txtPowerLoad.setText("x");
  e.txtPowerLoad.dblClick();
  EXPECT_EQ(e.txtPowerLoad.text(), "2.0");
  EXPECT_EQ(doc.MGLW, 96000);

  // The fill's mask has no digit grouping; the double-click's has.
  doc.NumEngines = 1;
  doc.ShaftHP = 100;
  doc.MGLW = 150000;
  Open(kVersionFs51, Engine::kProp);
  EXPECT_EQ(e.txtThrustTotal.text(), "100");
  // 150000 / 100 HP.
  EXPECT_EQ(e.txtPowerLoad.text(), "1500.0");
  EXPECT_EQ(e.lblTPower.caption(), "HP");
  EXPECT_EQ(e.lblPLoad.caption(), "lbs/HP");
  e.txtPowerLoad.dblClick();
  EXPECT_EQ(e.txtPowerLoad.text(), "1,500.0");
  e.txtThrustTotal.setText("typed");
  e.txtThrustTotal.dblClick();
  EXPECT_EQ(e.txtThrustTotal.text(), "100");
  // The landing weight refreshes them.
  tabs.airframe().txtMGLW.setText("200000");
  // The edit is made on another page, and 200000 / 100 arrives here without a new fill or a
  // double-click.
  EXPECT_EQ(e.txtPowerLoad.text(), "2,000.0");

  // An FS5 jet does not know its thrust.
  doc.N1thrustTotal = 777;
  Open(kVersionFs51, Engine::kJet);
  // The marker 777 must survive: with an unknown thrust there is no total to store, so the fill
  // leaves the field alone.
  EXPECT_EQ(doc.N1thrustTotal, 777);
  EXPECT_EQ(e.txtThrustTotal.text(), "(unknown)");
  EXPECT_EQ(e.txtPowerLoad.text(), "(unknown)");
  e.txtThrustTotal.dblClick();
  e.txtPowerLoad.dblClick();
  EXPECT_EQ(e.txtThrustTotal.text(), "(unknown)");
  EXPECT_EQ(e.txtPowerLoad.text(), "(unknown)");

  // No engines: no power loading, and a double-click leaves it so.
  doc.NumEngines = 0;
  Open(kVersionFs95, Engine::kProp);
  EXPECT_EQ(e.txtThrustTotal.text(), "0");
  // Left empty, since a total of 0 would make the loading a division by zero. The double-clicks
  // below must guard against the same thing.
  EXPECT_EQ(e.txtPowerLoad.text(), "");
  e.txtPowerLoad.dblClick();
  e.txtThrustTotal.dblClick();
  EXPECT_EQ(e.txtPowerLoad.text(), "");
  EXPECT_TRUE(host.shown.empty());

  // An engine type other than 0 and 1 leaves both as they are.
  doc.NumEngines = 1;
  doc.ShaftHP = 230;
  Open(kVersionFs95, Engine::kProp);
  // Has to follow Open, because Give has just set the type to 0. The total then keeps the 230 of
  // the fill, although the power box now reads 100.
  doc.EngineType = 3;
  e.txtShaftHP.setText("100");
  EXPECT_EQ(e.txtThrustTotal.text(), "230");
}

TEST_F(EnginesTabTest, PropellerAndMixtureChoicesStoreTheirCodes) {
  // PropAuto joins two choices in one number: 3 while auto pitch is checked, otherwise 1 for a
  // fixed pitch and 2 for a constant-speed propeller. The steps below go through these by changing
  // one control at a time.
  doc.PropAuto = 3;
  doc.PropType = 1;
  doc.MixType = 1;
  Open(kVersionFs95, Engine::kProp);
  EXPECT_EQ(e.chkPropAuto.value(), CheckBox::kChecked);
  EXPECT_TRUE(e.optPropType[1].value());
  EXPECT_TRUE(e.optMixType[1].value());
  // Auto pitch checked: a fixed pitch keeps 3; clearing the box then gives 1.
  e.optPropType[0].setValue(true);
  EXPECT_EQ(doc.PropType, 0);
  EXPECT_EQ(doc.PropAuto, 3);
  e.chkPropAuto.setValue(CheckBox::kUnchecked);
  EXPECT_EQ(doc.PropAuto, 1);
  e.optPropType[1].setValue(true);
  // With the box clear, the code follows the propeller type, so this choice alone moves it from 1
  // to 2.
  EXPECT_EQ(doc.PropAuto, 2);
  // Greyed is not checked.
  e.chkPropAuto.setValue(CheckBox::kGrayed);
  EXPECT_EQ(doc.PropAuto, 2);
  e.optMixType[0].setValue(true);
  EXPECT_EQ(doc.MixType, 0);
  // Every type but 0 is a constant-speed propeller; only 1 is an automatic mixture.
  doc.PropType = 2;
  doc.MixType = 2;
  doc.PropAuto = 2;
  Open(kVersionFs51, Engine::kProp);
  EXPECT_TRUE(e.optPropType[1].value());
  EXPECT_TRUE(e.optMixType[0].value());
  // Option 1 is shown for the stored 2, but showing it must not write 1 back; a fill only reads
  // the document.
  EXPECT_EQ(doc.PropType, 2);
}

// The Description page's number of engines runs the fill again while editing is enabled: every box
// and choice stores back what it shows.
TEST_F(EnginesTabTest, ANewNumberOfEnginesStoresBackWhatTheRefilledPageShows) {
  // The odd values below each differ from what their control will store, so a changed field proves
  // that the control wrote it back.
  doc.NumEngines = 2;
  doc.HighRPM = 5201;  // shows 2,700
  doc.ShaftHP = 230;
  doc.Rs0500_21[0] = 1;
  doc.ROTempScal = 4097;  // shows 1.0
  doc.PropAuto = 0;       // a state the options never store
  doc.PropType = 1;
  doc.MixType = 2;
  doc.Eng2Loc = {10, 20, 30};
  Open(kVersionFs95, Engine::kProp);
  ASSERT_EQ(e.txtHighRPM.text(), "2,700");
  ASSERT_TRUE(e.txtEng2Loc[0].visible());
  // 2 x 230 HP. These checks also make sure the first fill, with editing off, has shown the page
  // before the edit that follows.
  ASSERT_EQ(e.txtThrustTotal.text(), "460");

  tabs.description().txtNumEngines.setText("1");
  EXPECT_EQ(e.txtHighRPM.text(), "2,700");
  // The box showed 2,700 before and after, yet 5201 became 5200, because 2700 x 4 - 5600 = 5200.
  // The rounding of the display reaches the document this way.
  EXPECT_EQ(doc.HighRPM, 5200);
  EXPECT_EQ(doc.Rs0500_28, 3640);
  EXPECT_EQ(doc.Rs0500_21[0], 25543);  // 5875000 / 230
  // 4097 / 4096 is shown as 1.0, and 1.0 x 4096 is stored.
  EXPECT_EQ(doc.ROTempScal, 4096);
  // Auto pitch is unchecked and the type is constant speed, which makes 2.
  EXPECT_EQ(doc.PropAuto, 2);
  // The stored 2 shows as option 0, the choice for anything but 1, and that option's code replaces
  // it.
  EXPECT_EQ(doc.MixType, 0);
  EXPECT_FALSE(e.txtEng2Loc[0].visible());
  EXPECT_TRUE(e.txtEng1Loc[2].visible());
  EXPECT_EQ(e.txtThrustTotal.text(), "230");
  EXPECT_EQ(e.txtPowerLoad.text(), "10.0");
  EXPECT_TRUE(host.shown.empty()) << ::testing::PrintToString(Messages());

  // A jet's thrust word from the thrust it shows.
  doc.NumEngines = 1;
  doc.N1thrustMax = 1756;  // shows 24,000, which is 1755
  Open(kVersionFs98, Engine::kJet);
  tabs.description().txtNumEngines.setText("4");
  EXPECT_EQ(doc.N1thrustMax, 1755);
  EXPECT_TRUE(e.txtEng4Loc[1].visible());
  // 4 x 24,000.
  EXPECT_EQ(e.txtThrustTotal.text(), "96,000");
}

}  // namespace
}  // namespace editor

namespace editor {
namespace {

TEST_F(EnginesTabTest, WhatTheFileCannotSaveIsNotOffered) {
  struct Case {
    int version;
    // One flag sets all three records, so a row tells whether they are present together, not which
    // control depends on which record.
    bool hasRecords;  // 0321, 0330 and 1100
    bool propAuto, propType, mixture, locations;
  };
  const std::vector<Case> cases = {
      {kVersionFs95, false, false, false, false, false},
      {kVersionFs95, true, true, true, true, true},
      {kVersionFs51, true, false, true, false, true},
      {kVersionWexo, true, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + (c.hasRecords ? " with" : " without") + " the records");
    doc.Has0321 = doc.Has0330 = doc.Has1100 = c.hasRecords;
    Open(c.version, Engine::kProp);
    // Visible and enabled are taken together because FS51 and WEXO hide this box, while the other
    // controls here are tested for being enabled.
    EXPECT_EQ(e.chkPropAuto.visible() && e.chkPropAuto.enabled(), c.propAuto);
    EXPECT_EQ(e.optPropType[0].enabled(), c.propType);
    EXPECT_EQ(e.optMixType[1].enabled(), c.mixture);
    EXPECT_EQ(e.txtEng1Loc[2].enabled(), c.locations);
  }
  // FS98 files also hold the locations in record 1002.
  doc.Has1100 = false;
  // Record 1100 has just been taken away, so 1002 alone has to keep the location boxes enabled.
  doc.Has1002 = true;
  Open(kVersionFs98, Engine::kJet);
  EXPECT_TRUE(e.txtEng1Loc[0].enabled());
}

TEST_F(EnginesTabTest, ColoursTellEachBoxesPartInRecalculation) {
  struct Case {
    const char* name;
    Rgb colour;
  };
  // No Open here: the colours are there once the page is built. Purple marks a box whose edit
  // recalculates others, red one that is recalculated, as txtHighRPM does with txtRs0500_28. Plain
  // blue is for ordinary boxes and dark blue for options and check boxes.
  for (const Case& c :
       {Case{"txtHighRPM", colors::kPurple}, Case{"txtShaftHP", colors::kPurple},
        Case{"txtRs0500_21(0)", colors::kRed}, Case{"txtRs0500_28", colors::kRed},
        Case{"txtRs0500_21(1)", colors::kWindowText}, Case{"txtRs0500_9(2)", colors::kWindowText},
        Case{"txtRs0500_3(4)", colors::kWindowText}, Case{"txt0600m(3)", colors::kWindowText},
        Case{"txt0600k", colors::kWindowText}, Case{"txtThrustTotal", colors::kWindowText},
        Case{"txtPowerLoad", colors::kWindowText}, Case{"txt0600m(4)", colors::kBlue},
        Case{"txtRs0500_3(0)", colors::kBlue}, Case{"txtEng4Loc(2)", colors::kBlue},
        Case{"optMixType(0)", colors::kDarkBlue}, Case{"chkPropAuto", colors::kDarkBlue}})
    EXPECT_EQ(C(c.name).foreColor(), c.colour) << c.name;
}

}  // namespace
}  // namespace editor
