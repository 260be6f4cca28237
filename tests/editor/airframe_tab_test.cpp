#include "editor/airframe_tab.h"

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
using air::kVersionFs51;
using air::kVersionFs95;
using air::kVersionFs98;
using air::kVersionWexo;

// Record 1100 values equal to what the geometry gives with scalars of 1.
void GeometryMatchesRecord1100(air::Aircraft& a) {
  // The four formulas share these fields, so changing one number can move several scalars: the
  // span enters dihedral, roll and yaw. Scalars are stored in thousandths, which makes a match
  // 1000.
  a.WingSpan = 400;
  a.WingArea = 200;
  a.WingMChord = 60;
  a.WingSweep = 40;
  a.Dihedral = 60;
  a.StabArea = 50;
  a.StabSpan = 100;
  a.StabLocn = -200;
  a.TailLocn = -300;
  a.Rec1000a = {0, 20, 100};
  // Dihedral: 100 / (120 - 40 / 400 x 300 + 60 / 6) = 100 / 100.
  a.Rec1108 = {100, 0, 120};
  a.Rec1148[0] = 300;
  // Roll: 1000 / (1100 - 20 / 400 x 2000 + 50 / 200 x 100^2 / 400^2 x 1600) = 1000 / 1025.
  a.Rec1116 = 1025;
  // The roll sum is 1100 - 100 + 25 = 1025, the value in Rec1116, so the quotient is 1.
  a.Rec1117 = {1600, 1100};
  a.Rec1152 = {2000, 100};
  // Pitch: 5500 / (300 / 60 x 1000 x 1.1).
  a.Rec1104 = 1000;
  // The arm of 300 is Rec1000a[2] less StabLocn, 100 - (-200); the yaw formula takes its 400 from
  // TailLocn in the same way, 100 - (-300).
  a.Rec1123[4] = 5500;
  // Yaw: 200 / (300 - 400 / 400 x 100).
  a.Rec1143 = {0, 200, 300};
}

class AirframeTabTest : public testing_support::PagesTest {
 protected:
  // A plain aircraft for the tests that do not care about these fields. The aspect ratio is in
  // hundredths, so 600 means 6.00, and flaps and spoilers are fitted so that their boxes start
  // enabled.
  AirframeTabTest() {
    doc.PnlCode = 48;
    doc.Rec1133[2] = -109;
    doc.NumEngines = 1;
    doc.WingAspect = 600;
    doc.WingSpan = 360;
    doc.FlapFit = 1;
    doc.SpoilerFit = 1;
    doc.GearType = 256;
  }
  // Fills the six pages as the open flow does, then enables editing; the messages left are the
  // fill's.
  void Open(int version) {
    // Drops messages left by earlier edits, so that a test sees only what this fill and its own
    // edits bring up.
    host.shown.clear();
    FillPages(version);
  }
  // Dihedral, roll, pitch, yaw: the same order as the expected words in the tests.
  std::vector<std::string> ScalarTexts() {
    return {a.txtDihedScalar.text(), a.txtFSRollStab.text(), a.txtFSPitchStab.text(), a.txtFSYawStab.text()};
  }

  AirframeTab& a = tabs.airframe();
};

TEST_F(AirframeTabTest, TheFillDerivesTheDesignScalarsOfFs5AndFs95FromRecord1100) {
  for (int version : {kVersionFs50, kVersionFs51, kVersionFs95}) {
    GeometryMatchesRecord1100(doc);
    Open(version);
    // The boxes show thousandths as units, 1000 as "1.0".
    EXPECT_EQ(ScalarTexts(), std::vector<std::string>(4, "1.0")) << version;
    EXPECT_EQ(doc.DihedScalar, 1000);
    EXPECT_EQ(doc.FSRollStab, 1000);
  }
  // A third of the geometry's dihedral stability, in whole numbers.
  doc.Rec1108[0] = 33;
  // The denominator is still 100, so 33 / 100 gives 330 thousandths.
  Open(kVersionFs95);
  EXPECT_EQ(doc.DihedScalar, 330);
  // Single precision where the formula says so: in double precision these would round to 2205 and 8955.
  doc.WingSpan = 287;
  doc.WingSweep = -227;
  // The dihedral denominator becomes -1697 - (-227 / 287) x 1261 - 2851 / 6, about -1174.79, and
  // -2591 over it is about 2.2055, right at a rounding edge.
  doc.Rec1148[0] = 1261;
  doc.Dihedral = -2851;
  doc.Rec1108 = {-2591, 0, -1697};  // 2205.5 in single precision
  doc.Rec1000a[2] = 0;
  doc.StabLocn = 42;
  doc.WingMChord = 430;
  // The pitch arm is 0 - 42, so the denominator is -42 / 430 x -26588 x 1.1, about 2856.66, and
  // 25580 over it lies just below 8.9545.
  doc.Rec1104 = -26588;
  doc.Rec1123[4] = 25580;  // 8954.49988
  Open(kVersionFs95);
  // The half, 2205.5, goes to the even 2206, while 8954.49988 stays below its half and gives 8954.
  // Changing the precision of any step can tip either result.
  EXPECT_EQ(doc.DihedScalar, 2206);
  EXPECT_EQ(doc.FSPitchStab, 8954);
  // WEXO files carry theirs; FS98 files neither compute nor show them.
  doc.DihedScalar = 1234;
  // Given a value no earlier fill produced, so the text "2.5" can only come from the stored field.
  doc.FSYawStab = 2500;
  Open(kVersionWexo);
  EXPECT_EQ(doc.DihedScalar, 1234);
  EXPECT_EQ(a.txtFSYawStab.text(), "2.5");
  Open(kVersionFs98);
  // The same 1234 after the FS98 fill shows that hiding the box does not touch the field.
  EXPECT_EQ(doc.DihedScalar, 1234);
  EXPECT_FALSE(a.txtDihedScalar.visible());
}

TEST_F(AirframeTabTest, ADesignScalarWithoutADenominatorIsNeutralAndOneOutOfRangeIsHeld) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*change)(air::Aircraft&);
    std::vector<int16_t> words;  // dihedral, roll, pitch, yaw
  };
  // With nothing changed each scalar is 2000; a zero denominator gives the neutral 1000 instead.
  // The span is a divisor in three formulas, the wing area in roll alone and the chord in pitch
  // alone. The dihedral sum vanishes as 20 - 30 + 10, the yaw sum as 100 - 100. For the limits,
  // 20000 / 200 would be 100000 and is held at 65535, which reads as -1 in a signed word; 8000 /
  // 200 gives 40000, read as 40000 - 65536 = -25536.
  const std::vector<Case> cases = {
      {"as stored", [](air::Aircraft&) {}, {2000, 2000, 2000, 2000}},
      {"no span", [](air::Aircraft& x) { x.WingSpan = 0; }, {1000, 1000, 2000, 1000}},
      {"no wing area", [](air::Aircraft& x) { x.WingArea = 0; }, {2000, 1000, 2000, 2000}},
      {"no chord", [](air::Aircraft& x) { x.WingMChord = 0; }, {2000, 2000, 1000, 2000}},
      {"no pitch arm", [](air::Aircraft& x) { x.StabLocn = 100; }, {2000, 2000, 1000, 2000}},
      {"no dihedral sum", [](air::Aircraft& x) { x.Rec1108[2] = 20; }, {1000, 2000, 2000, 2000}},
      {"no yaw sum", [](air::Aircraft& x) { x.Rec1143[2] = 100; }, {2000, 2000, 2000, 1000}},
      {"above 65535", [](air::Aircraft& x) { x.Rec1143[1] = 20000; }, {2000, 2000, 2000, -1}},
      {"below -32768", [](air::Aircraft& x) { x.Rec1143[1] = -20000; }, {2000, 2000, 2000, -32768}},
      {"in the upper half", [](air::Aircraft& x) { x.Rec1143[1] = 8000; }, {2000, 2000, 2000, -25536}},
  };
  for (const Case& c : cases) {
    // Restores all the inputs, since each case changes the same document.
    GeometryMatchesRecord1100(doc);
    // Twice the stability that the geometry gives.
    doc.Rec1108[0] *= 2;
    doc.Rec1116 *= 2;
    doc.Rec1123[4] *= 2;
    doc.Rec1143[1] *= 2;
    // Runs after the doubling, so a case that sets Rec1143[1] replaces the doubled value and its
    // number is the numerator as written.
    c.change(doc);
    // The previous aircraft's scalars must not stay.
    doc.DihedScalar = doc.FSRollStab = doc.FSPitchStab = doc.FSYawStab = 777;
    Open(kVersionFs95);
    EXPECT_EQ((std::vector<int16_t>{doc.DihedScalar, doc.FSRollStab, doc.FSPitchStab, doc.FSYawStab}),
              c.words)
        << c.what;
  }
  // The last case left -25536 in the field; the box reads the word as unsigned, 40000 thousandths.
  EXPECT_EQ(a.txtFSYawStab.text(), "40.0");
  GeometryMatchesRecord1100(doc);
  doc.Rec1143[1] = 20000;
  Open(kVersionFs95);
  // The upper limit of 65535 thousandths is 65.535, shown with two decimals.
  EXPECT_EQ(a.txtFSYawStab.text(), "65.54");
}

TEST_F(AirframeTabTest, Fs5AndWexoHaveFlapsAndSpoilersWhateverTheFieldsHeld) {
  for (int version : {kVersionFs51, kVersionWexo}) {
    // Values as a previous file could have left them, one unticked and one greyed; the fill must
    // replace both, because these versions show no box in which the user could correct them.
    doc.FlapFit = 0;
    doc.SpoilerFit = 2;
    Open(version);
    EXPECT_EQ(doc.FlapFit, 1) << version;
    EXPECT_EQ(doc.SpoilerFit, 1) << version;
    EXPECT_FALSE(a.chkFlapFit.visible());
    EXPECT_FALSE(a.chkSpoilerFit.visible());
    // The boxes that depend on the two fields must follow the value just forced and not the stale
    // one.
    EXPECT_TRUE(a.txtCdFlaps.enabled());
    EXPECT_TRUE(a.txtCdSpoiler.enabled());
    EXPECT_TRUE(a.txtMomFlap.enabled());
  }
  // The contrast: an FS95 file has the box, so its 0 is kept and the flap drag stays disabled.
  doc.FlapFit = 0;
  Open(kVersionFs95);
  EXPECT_EQ(doc.FlapFit, 0);
  EXPECT_TRUE(a.chkFlapFit.visible());
  EXPECT_FALSE(a.txtCdFlaps.enabled());
}

TEST_F(AirframeTabTest, EachVersionShowsItsBoxesAndLabels) {
  struct Case {
    int version;
    // Goes into WexoTplFlag; the two WEXO rows differ only in this value and in what they expect.
    int16_t tplFlag;
    bool has0315;
    // Samples, not complete lists: a control named in neither goes unchecked for that row.
    std::vector<std::string> shown, hidden;
  };
  // The flap notches need both the right version and the record: shown for FS98 with Has0315 set,
  // hidden for FS51 although it is set there too. In the last row a flag of -1 swaps the three
  // moment boxes for the template label.
  const std::vector<Case> cases = {
      {kVersionFs98,
       0,
       true,
       {"txtFlapNotches", "lblFlapNotches", "txtYawDamper", "chkOpt0337", "lblMGTOW", "lblMGTOWUnit",
        "txtOSpeed", "chkFlapFit"},
       {"txtDihedScalar", "lblDihedScalar", "txtFSRollStab", "lblStabilityScalar", "txtIMyaw",
        "lblSurfaceScalar", "txtStallDirty", "txtMomFlap", "txtMomGear", "txtMGTOW", "chkWinglets",
        "chkCanard", "txtWingLoad", "lblWexoTemplate"}},
      {kVersionFs95,
       0,
       false,
       {"txtDihedScalar", "txtStallDirty", "txtMomFlap", "txtMGTOW", "txtWingLoad", "lblWingLoad",
        "txtYawDamper"},
       {"txtFlapNotches", "lblFlapNotches", "chkOpt0337"}},
      {kVersionFs51,
       0,
       true,
       {"txtWingSweep", "txtStabMOI", "lblEfficiency", "txtRollDamper", "lblDamping", "txtRollMOI"},
       {"txtFlapNotches", "txtYawDamper", "chkFlapFit", "chkSpoilerFit"}},
      {kVersionWexo,
       0,
       false,
       {"txtRollMOI", "txtIMroll", "lblMMO", "lblMMOUnit", "txtMMO"},
       {"txtWingSweep", "lblWingSweep", "lblWingSweepUnit", "txtWingOther", "lblWingOther", "txtStabMOI",
        "txtTailMOI", "lblEfficiency", "txtRollDamper", "lblDamping", "txtOSpeed", "lblTab3(2)",
        "lblOSpeedUnit", "txtCrashResist", "lblCrashResist", "txtWingLoad", "lblWexoTemplate"}},
      {kVersionWexo, -1, false, {"lblWexoTemplate", "lblMoI"}, {"txtRollMOI", "txtPitchMOI", "txtYawMOI"}},
  };
  // The rows run on the same pages, so their order adds a check: controls hidden by one version,
  // such as txtDihedScalar under FS98, have to come back under the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + " flag " + std::to_string(c.tplFlag));
    doc.WexoTplFlag = c.tplFlag;
    doc.Has0315 = c.has0315;
    Open(c.version);
    for (const std::string& name : c.shown) EXPECT_TRUE(C(name).visible()) << name;
    for (const std::string& name : c.hidden) EXPECT_FALSE(C(name).visible()) << name;
  }
}

TEST_F(AirframeTabTest, Fs98LocksTheLandingWeightAndAnFs5FileAfterItShowsAndUnlocksAgain) {
  doc.MGTOW = 12500;
  // The fill has to set the lock in both directions; the FS51 fill below would otherwise inherit
  // it.
  Open(kVersionFs98);
  EXPECT_TRUE(a.txtMGLW.readOnly);
  EXPECT_EQ(a.txtMGTOW.text(), "12,500");  // filled, though hidden
  Open(kVersionFs51);
  EXPECT_FALSE(a.txtMGLW.readOnly);
  // Controls that the FS98 fill hides, visible again for a version that uses them.
  for (const Control* c :
       std::vector<const Control*>{&a.txtMGTOW, &a.txtDihedScalar, &a.txtFSYawStab, &a.txtIMroll,
                                   &a.txtStallDirty, &a.txtMomFlap, &a.txtMomGear})
    EXPECT_TRUE(c->visible()) << c->name();
}

TEST_F(AirframeTabTest, FillsShowTheStoredValuesInTheirUnits) {
  struct Case {
    int version;
    const char* box;
    const char* shown;
  };
  // One stored value can read differently by version: -1024 is 0.5 in FS95, which divides by
  // -2048, but -1.024 in FS51, which divides by 1000.
  doc.MomFlap = -1024;
  doc.Dihedral = 637;
  doc.CrashResist = 327;
  doc.IMroll = -6000;  // 59536
  // WEXO files show this field in the same box that FS95 fills from IMroll, so the two hold
  // different values to tell which was read.
  doc.WexoIMroll = 2500;
  doc.CdZeroLift = 41;
  doc.MMO = 1679;
  doc.WingLoad = 2730;
  doc.WingArea = 104;
  doc.WingMChord = 35;
  doc.StabArea = 1234;
  doc.CdInduced = 4096;
  doc.Rec1000g = 1112;
  doc.WingAspect = 1250;
  // Some of the scales: IMroll is unsigned with 6000 to the unit, 59536 / 6000 = 9.92; MMO and
  // CdZeroLift have 2048 to the unit, 1679 / 2048 = 0.82; CdInduced has 8192, 4096 / 8192 = 0.5;
  // the dihedral is a fraction of a circle, 637 x 360 / 65536 = 3.50.
  const std::vector<Case> cases = {
      {kVersionFs95, "txtMomFlap", "0.5"},      {kVersionFs51, "txtMomFlap", "-1.024"},
      {kVersionFs95, "txtDihedral", "3.50"},    {kVersionFs95, "txtCrashResist", "32,700"},
      {kVersionFs95, "txtIMroll", "9.92"},      {kVersionWexo, "txtIMroll", "2.5"},
      {kVersionFs95, "txtCdZeroLift", "0.02"},  {kVersionFs95, "txtMMO", "0.82"},
      {kVersionFs95, "txtWingLoad", "15.0"},    {kVersionFs95, "txtWingArea", "104"},
      {kVersionFs95, "txtStabArea", "1,234"},   {kVersionFs95, "txtCdInduced", "0.5"},
      {kVersionFs98, "txtCdInduced", "0.5"},  // 1112 x 12.5 / 27800
      {kVersionFs95, "txtWingAspect", "12.50"},
  };
  for (const Case& c : cases) {
    Open(c.version);
    // The cast holds only while each name in the table is a text box; a label or check box needs
    // another test.
    EXPECT_EQ(static_cast<TextBox&>(C(c.box)).text(), c.shown) << c.version << " " << c.box;
  }
  // FS95 and FS98 keep this speed scaled by about 128.46, FS51 as typed, so 69755 and 543 must
  // show the same text.
  doc.OSpeed = 69755;
  Open(kVersionFs98);
  EXPECT_EQ(a.txtOSpeed.text(), "543");
  Open(kVersionFs95);
  EXPECT_EQ(a.txtOSpeed.text(), "543");
  doc.OSpeed = 543;
  Open(kVersionFs51);
  EXPECT_EQ(a.txtOSpeed.text(), "543");
}

TEST_F(AirframeTabTest, EditsStoreWithTheVersionsConversionAndRefuseWhatTheFieldCannotHold) {
  struct Case {
    int version;
    const char* box;
    const char* typed;
    const char* message;  // null: stored
    // Reads the one field the row is about, widened to 64 bits so that fields of different sizes
    // fit one table.
    int64_t (*field)(const air::Aircraft&);
    int64_t stored;
  };
  // The return type is spelled out because the lambda has to convert to the exact pointer type in
  // Case.
  const auto momFlap = [](const air::Aircraft& x) -> int64_t { return x.MomFlap; };
  const auto oSpeed = [](const air::Aircraft& x) -> int64_t { return x.OSpeed; };
  const auto zfw = [](const air::Aircraft& x) -> int64_t { return x.ZFW; };
  const auto imRoll = [](const air::Aircraft& x) -> int64_t { return x.IMroll; };
  const auto wexoImRoll = [](const air::Aircraft& x) -> int64_t { return x.WexoIMroll; };
  const auto crash = [](const air::Aircraft& x) -> int64_t { return x.CrashResist; };
  const auto dihedral = [](const air::Aircraft& x) -> int64_t { return x.Dihedral; };
  const auto mmo = [](const air::Aircraft& x) -> int64_t { return x.MMO; };
  // The limits are those of the stored field after conversion. For txtMomFlap in FS95, -16 x -2048
  // = 32768 is one too many for a signed word, while -15.99 gives 32747.5 and rounds to 32748. For
  // txtIMroll, 10.9225 x 6000 = 65535 is the last value that fits, stored as -1, and 11 would be
  // 66000. A text inside the range named in the message can still be refused: 2147483648 does not
  // fit the signed 32-bit ZFW.
  const std::vector<Case> cases = {
      {kVersionFs95, "txtMomFlap", "0.25", nullptr, momFlap, -512},
      {kVersionFs95, "txtMomFlap", "-16", "-16 to 15.99", momFlap, 0},  // 32768 does not fit
      {kVersionFs95, "txtMomFlap", "-15.99", nullptr, momFlap, 32748},
      {kVersionFs51, "txtMomFlap", "-16", nullptr, momFlap, -16000},
      {kVersionFs98, "txtOSpeed", "543", nullptr, oSpeed, 69755},
      {kVersionFs95, "txtOSpeed", "543", nullptr, oSpeed, 69755},
      {kVersionFs51, "txtOSpeed", "543", nullptr, oSpeed, 543},
      {kVersionFs51, "txtOSpeed", "32768", "0 to 32767", oSpeed, 0},
      {kVersionFs98, "txtOSpeed", "20000000", "0 to 2100000000", oSpeed, 0},  // beyond 32 bits
      {kVersionFs95, "txtZFW", "2147483647", nullptr, zfw, 2147483647},
      {kVersionFs95, "txtZFW", "2147483648", "0 to 4200000000", zfw, 0},
      {kVersionFs95, "txtIMroll", "10.9225", nullptr, imRoll, -1},
      {kVersionFs95, "txtIMroll", "11", "0 to 65", imRoll, 0},
      {kVersionWexo, "txtIMroll", "11", nullptr, wexoImRoll, 11000},
      {kVersionFs95, "txtCrashResist", "3276650", nullptr, crash, 32766},  // 32766.5 to even
      {kVersionFs95, "txtDihedral", "3.5", nullptr, dihedral, 637},
      {kVersionFs95, "txtDihedral", "179.5", "-180 to 179", dihedral, 0},
      {kVersionFs95, "txtMMO", "0.82", nullptr, mmo, 1679},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + " " + c.box + "=" + c.typed);
    // Cleared for each row, so a refused edit is recognised by the field still being 0.
    doc.MomFlap = 0;
    doc.OSpeed = 0;
    doc.ZFW = 0;
    doc.IMroll = 0;
    doc.WexoIMroll = 0;
    doc.CrashResist = 0;
    doc.Dihedral = 0;
    doc.MMO = 0;
    doc.MGTOW = 2147483647;  // no weight warning
    Open(c.version);
    // Setting the text acts as typing does: the conversion, the range check and the store have all
    // run when it returns.
    static_cast<TextBox&>(C(c.box)).setText(c.typed);
    EXPECT_EQ(c.field(doc), c.stored);
    if (c.message != nullptr) {
      EXPECT_EQ(Messages(),
                std::vector<std::string>{std::string("Kelvaro: Data Error: Valid range for this field is ") +
                                         c.message});
    } else {
      // An accepted value must bring up no message at all, a warning included.
      EXPECT_TRUE(host.shown.empty());
    }
  }
}

TEST_F(AirframeTabTest, SpanAndAspectRecomputeChordAndAreaAsPlainWholeNumbers) {
  doc.WingSpan = 432;
  Open(kVersionFs95);
  // The chord is span over aspect, 432 / 12.5 inches. The area is span squared over aspect, turned
  // from square inches into square feet: 432 x 432 / 12.5 / 144. Both are stored as rounded whole
  // numbers.
  a.txtWingAspect.setText("12.5");
  EXPECT_EQ(doc.WingAspect, 1250);
  EXPECT_EQ(doc.WingMChord, 35);  // 34.56
  EXPECT_EQ(doc.WingArea, 104);   // 103.68
  EXPECT_EQ(a.txtWingMChord.text(), "35");
  EXPECT_EQ(a.txtWingArea.text(), "104");
  // Editing the span runs the same computation; the texts have no thousands separator here,
  // although a fill writes one in other boxes.
  a.txtWingSpan.setText("4320");
  EXPECT_EQ(a.txtWingArea.text(), "10368");
  EXPECT_EQ(a.txtWingMChord.text(), "346");  // 345.6
  EXPECT_EQ(doc.WingArea, 10368);

  // With no aspect ratio both keep their values and texts.
  for (const char* typed : {"0", "0.004"}) {
    // The field holds hundredths, so 0.004 becomes 0.4 and rounds to 0: the guard has to look at
    // the stored value, not at the typed one.
    a.txtWingAspect.setText(typed);
    EXPECT_EQ(doc.WingAspect, 0) << typed;
    a.txtWingSpan.setText("500");
    EXPECT_EQ(doc.WingSpan, 500);
    EXPECT_EQ(doc.WingArea, 10368) << typed;
    EXPECT_EQ(doc.WingMChord, 346) << typed;
    EXPECT_EQ(a.txtWingArea.text(), "10368") << typed;
    // Puts the span back for the next round; the aspect ratio is still 0, so this leaves area and
    // chord alone too.
    a.txtWingSpan.setText("4320");
  }
  EXPECT_TRUE(host.shown.empty());
}

TEST_F(AirframeTabTest, TheFs98InducedDragStoresTheFactorThroughTheAspectRatio) {
  doc.WingAspect = 1250;
  doc.Rec1000g = 5;
  Open(kVersionFs98);
  // Two fields change in one edit: the coefficient in 8192ths and the factor in Rec1000g, from
  // which an FS98 fill derives the shown text.
  a.txtCdInduced.setText("0.5");
  EXPECT_EQ(doc.CdInduced, 4096);
  EXPECT_EQ(doc.Rec1000g, 1112);  // 100 x 4096 x 27800 / 1250 / 8192
  // Other versions store the coefficient only.
  doc.Rec1000g = 5;
  Open(kVersionFs95);
  a.txtCdInduced.setText("0.25");
  EXPECT_EQ(doc.CdInduced, 2048);
  // The 5 set before the fill is still there, so neither the fill nor the edit of an FS95 file
  // writes the factor.
  EXPECT_EQ(doc.Rec1000g, 5);
  // With no aspect ratio the factor stays and the coefficient shows 0.
  doc.WingAspect = 0;
  doc.Rec1000g = 1112;
  Open(kVersionFs98);
  // CdInduced is not 0 at this point, so the text shows that an FS98 fill goes by the factor and
  // the aspect ratio.
  EXPECT_EQ(a.txtCdInduced.text(), "0.0");
  a.txtCdInduced.setText("0.5");
  EXPECT_EQ(doc.CdInduced, 4096);
  // Dividing by the aspect ratio is impossible here, so the old factor is kept while the
  // coefficient is stored as usual.
  EXPECT_EQ(doc.Rec1000g, 1112);
}

TEST_F(AirframeTabTest, FlapsAndSpoilerBoxesEnableTheirControlsAtTheFillAndOnAClick) {
  // A file that holds every record these boxes are saved in.
  doc.Has1000 = doc.Has1101 = doc.Has1100 = doc.Has0315 = doc.Has0337 = true;
  doc.FlapFit = 0;
  doc.SpoilerFit = 0;
  doc.GearType = 0;
  Open(kVersionFs98);
  // The fill alone has to disable these, before any click.
  for (const Control* c :
       std::vector<const Control*>{&a.txtCdFlaps, &a.txtFlapNotches, &a.txtMomFlap, &a.txtCdSpoiler,
                                   &a.chkOpt0337, &a.txtCdGear, &a.txtMomGear})
    EXPECT_FALSE(c->enabled()) << c->name();
  // A box that depends on none of the fittings stays enabled, so the page was not simply disabled
  // as a whole.
  EXPECT_TRUE(a.txtCdZeroLift.enabled());
  // Setting the value acts as a click: it stores the field and updates the dependent boxes at
  // once, without another fill.
  a.chkFlapFit.setValue(CheckBox::kChecked);
  EXPECT_EQ(doc.FlapFit, 1);
  for (const Control* c : std::vector<const Control*>{&a.txtCdFlaps, &a.txtFlapNotches, &a.txtMomFlap})
    EXPECT_TRUE(c->enabled()) << c->name();
  a.chkSpoilerFit.setValue(CheckBox::kChecked);
  EXPECT_TRUE(a.txtCdSpoiler.enabled());
  EXPECT_TRUE(a.chkOpt0337.enabled());
  // Only a tick enables: a greyed box set from the command line disables.
  a.chkSpoilerFit.setValue(CheckBox::kGrayed);
  // The greyed state is stored as 2, so code that tests the field for non-zero would wrongly treat
  // it as fitted.
  EXPECT_EQ(doc.SpoilerFit, 2);
  EXPECT_FALSE(a.txtCdSpoiler.enabled());
  a.chkFlapFit.setValue(CheckBox::kUnchecked);
  EXPECT_FALSE(a.txtFlapNotches.enabled());

  for (CheckBox* c : std::vector<CheckBox*>{&a.chkOpt0337}) c->setValue(CheckBox::kChecked);
  EXPECT_EQ(doc.Opt0337, 1);
  // These two boxes are hidden for FS98, hence the change of version; they store the state of the
  // box as it is, 1 for a tick and 2 for grey.
  Open(kVersionFs51);
  a.chkWinglets.setValue(CheckBox::kChecked);
  a.chkCanard.setValue(CheckBox::kGrayed);
  EXPECT_EQ(doc.Winglets, 1);
  EXPECT_EQ(doc.Canard, 2);
}

TEST_F(AirframeTabTest, TheZfwAndVmoLabelsFillTheirBoxesWhichStoreThem) {
  doc.MMO = 1679;
  doc.MGTOW = 12500;
  doc.FuelDen = 1536;
  // The tanks hold 300 in all at a density of 1536 / 256 = 6, so the fuel weighs 1,800.
  doc.TankCap = {150, 150, 0, 0};
  doc.RecomputeFuelTotals(true);
  Open(kVersionFs98);
  // Checked first because the ZFW label subtracts this fuel weight; a wrong total would make the
  // later failure misleading.
  ASSERT_EQ(tabs.general().txtFuelTWeight.text(), "1,800");
  a.lblVmo.dblClick();
  EXPECT_EQ(a.txtOSpeed.text(), "543");
  EXPECT_EQ(doc.OSpeed, 69755);
  // 12500 - 1800 = 10700, put into the box like typed text and therefore stored as well.
  a.lblZFW.dblClick();
  EXPECT_EQ(a.txtZFW.text(), "10,700");
  EXPECT_EQ(doc.ZFW, 10700);

  Open(kVersionFs51);
  a.lblVmo.dblClick();
  // The label fills in the same speed, but the FS51 conversion stores it unscaled.
  EXPECT_EQ(doc.OSpeed, 543);
  // Not numbers: nothing happens.
  doc.ZFW = 1;
  a.txtMGTOW.setText("heavy");
  a.lblZFW.dblClick();
  EXPECT_EQ(doc.ZFW, 1);
  // A difference the field cannot take is refused as a typed one would be.
  a.txtMGTOW.setText("-5000");
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"Kelvaro: Data Error: Valid range for this field is 0 to 4200000000"});
  // The refused -5000 is still the text of the box, and the label works from that text: -5000 -
  // 1800 = -6800. The result shows in the ZFW box, but the field keeps its 1.
  a.lblZFW.dblClick();
  EXPECT_EQ(a.txtZFW.text(), "-6,800");
  EXPECT_EQ(doc.ZFW, 1);
  // While a file is being opened the labels do nothing.
  state.EditingEnabled = false;
  // A different MMO, so that the label would change the speed text if it still worked.
  doc.MMO = 2048;
  a.lblVmo.dblClick();
  EXPECT_EQ(a.txtOSpeed.text(), "543");
}

TEST_F(AirframeTabTest, WeightEditsRefreshTheGeneralPagesWeightAndLandingWeightTheThrust) {
  doc.MGTOW = 7000;
  doc.ZFW = 5000;
  doc.FuelDen = 1536;
  doc.TankCap = {150, 150, 0, 0};
  // Gives a fuel weight of 300 x 6 = 1800. With the ZFW of 5000 the total is 6800, below the limit
  // of 7000, so the fill itself has nothing to warn about.
  doc.RecomputeFuelTotals(true);
  Open(kVersionFs95);
  a.txtZFW.setText("5300");  // 5300 + 1800 > 7000
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "Kelvaro: Kelvaro Warning: Note: Total Weight (Fuel + ZFW) exceeds Maximum Gross "
                            "Takeoff Weight !        (this is just a friendly warning :-)"});
  host.shown.clear();
  // 5300 + 1800 = 7100 is now within the limit, so the same check must stay silent.
  a.txtMGTOW.setText("10000");
  EXPECT_TRUE(host.shown.empty());
  // 1800 / 10000; the General page recomputes the ratio although the edit was made on this page.
  EXPECT_EQ(tabs.general().txtFuelRatio.text(), "18%");
  a.txtMGLW.setText("9000");
  EXPECT_EQ(doc.MGLW, 9000);
}

TEST_F(AirframeTabTest, ClicksOnTheReadOnlyWingBoxesExplainThem) {
  Open(kVersionFs95);
  // Both are results of span and aspect ratio, so typing is blocked and a click names the boxes to
  // change instead.
  EXPECT_TRUE(a.txtWingArea.readOnly);
  EXPECT_TRUE(a.txtWingMChord.readOnly);
  a.txtWingArea.click();
  a.txtWingMChord.click();
  EXPECT_EQ(
      Messages(),
      (std::vector<std::string>{
          "Kelvaro Status: Change the Span (below) or the Aspect Ratio (above) to effect a change in the "
          "Wing "
          "Area. [Area = Span^2/Aspect]",
          "Kelvaro Status: Change the Span or the Aspect Ratio (above) to effect a change of the Mean Chord. "
          "[Mean Chord = Span/Aspect]"}));
  EXPECT_EQ(host.shown[0].style, 64);
}

TEST_F(AirframeTabTest, ColoursTellEachBoxesPartInRecalculation) {
  struct Case {
    const char* name;
    Rgb colour;
  };
  // No file is opened first: colours and captions are those the page has from its construction.
  for (const Case& c : {Case{"txtDihedral", colors::kPurple}, Case{"txtRollMOI", colors::kRed},
                        Case{"txtWingArea", colors::kBlack}, Case{"txtWingLoad", colors::kDarkGrey},
                        Case{"txtWingOther", colors::kBlue}, Case{"txtCdInduced", colors::kPurple},
                        Case{"txtCdGear", colors::kBlue}, Case{"chkCanard", colors::kPurple},
                        Case{"chkWinglets", colors::kDarkBlue}, Case{"lblTab3(1)", colors::kDarkBlue}})
    EXPECT_EQ(C(c.name).foreColor(), c.colour) << c.name;
  EXPECT_EQ(C("lblTab3(1)").caption(), "ZFW:");
  EXPECT_EQ(C("lblTab3(2)").caption(), "Vmo:");
  // The caption is compared as stored, with the doubled ampersand and the trailing blanks.
  EXPECT_EQ(C("lblRoll").caption(), "Ailerons && Roll  ");
}

}  // namespace
}  // namespace editor
