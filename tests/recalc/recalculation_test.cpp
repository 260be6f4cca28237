#include "recalc/recalculation.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "app/json_dump.h"
#include "support/pages_test.h"

namespace recalc {
namespace {

using air::kVersionFs51;
using air::kVersionFs95;
using air::kVersionFs98;

// An FS95 aircraft that holds every record a recalculation writes into, with a plain geometry.
class RecalcTest : public testing_support::PagesTest {
 protected:
  RecalcTest() {
    air::Aircraft& a = doc;
    a.PnlCode = 48;
    a.NumEngines = 1;
    a.Has1000 = a.Has1001 = a.Has1004 = a.Has1100 = a.Has0402 = a.Has0470 = a.Has0471 = true;
    a.ZFW = 1500, a.MGLW = 2300, a.MGTOW = 2400, a.FuelTotal = 50, a.FuelDen = 1536;
    a.WingArea = 174, a.WingSpan = 36, a.WingMChord = 58, a.WingSweep = 10, a.WingLocn = 5, a.Dihedral = 273;
    a.StabArea = 40, a.StabSpan = 12, a.StabLocn = -200, a.StabMOI = 3000;
    a.TailArea = 20, a.TailLocn = -190, a.TailMOI = 2500, a.Canard = 0;
    a.StallClean = 50, a.StallDirty = 40, a.CdInduced = 9000;
    a.Rec1000a = {0, 2, 4}, a.Rec1000b = {0, 16384, -16384}, a.Rec1000c = {6554, 16384, 8192};
    a.RGear = {0, -30, -20}, a.CGear = {0, -25, 60};
    a.Rec1101 = 1200, a.Rec1103 = 3000, a.Rec1108 = {0, 0, 50}, a.Rec1117 = {100, 200};
    a.Rec1120 = 30, a.Rec1122 = 40, a.Rec1133[0] = 10, a.Rec1143 = {500, 0, 600};
  }
  // The open flow's fills, then the design scalars as given (the fill derives its own).
  void Open(int version = kVersionFs95) {
    FillPages(version);
    doc.DihedScalar = 1000, doc.FSRollStab = 1500, doc.FSPitchStab = 800, doc.FSYawStab = 1200;
    host.shown.clear();
  }
  static RecalcOptions Only(std::initializer_list<bool RecalcOptions::*> groups) {
    RecalcOptions o;
    for (bool RecalcOptions::*g : {&RecalcOptions::moments, &RecalcOptions::dihedral, &RecalcOptions::roll,
                                   &RecalcOptions::pitch, &RecalcOptions::yaw, &RecalcOptions::lift,
                                   &RecalcOptions::drag, &RecalcOptions::wing, &RecalcOptions::gear})
      o.*g = false;
    for (bool RecalcOptions::*g : groups) o.*g = true;
    return o;
  }
  void Run(const RecalcOptions& o) { RunRecalculation(o, tabs, calc); }
  int64_t Rec(int number) { return Field1100(number)->get(doc); }
  std::string Dump() {
    std::ostringstream out;
    app::DumpJson(doc, out);
    return out.str();
  }
  // The status box that names what the run left unchanged, or "" when it showed none.
  std::string UnchangedBox() {
    for (const auto& m : host.shown)
      if (m.title == "Kelvaro Status") return m.text;
    return "";
  }

  frmCalc calc{tabs.context()};
};

constexpr auto kStability = {&RecalcOptions::dihedral, &RecalcOptions::roll, &RecalcOptions::pitch,
                             &RecalcOptions::yaw};

TEST_F(RecalcTest, TheStabilityGroupsGiveTheirFormulasEachStepReadingWhatTheStepsBeforeStored) {
  Open();
  Run(Only(kStability));
  // Worked out by hand from the geometry above; 1148, 1152, 1126, 1104, 1102, 1153, 1150 and 1142
  // are read back by later steps.
  const std::pair<int, int64_t> expected[] = {
      {1148, -259},  {1108, 167},    {1152, 128},  {1116, 261},   {1106, 690},   {1126, 2418},
      {1104, -4836}, {1102, 4836},   {1105, -86},  {1121, -1270}, {1123, 17009}, {1124, 553},
      {1125, -302},  {1127, -14968}, {1153, 3097}, {1150, -72},   {1142, -188},  {1112, 16},
      {1119, -658},  {1132, 1404},   {1137, 387},  {1144, -19307}};
  for (const auto& [number, value] : expected) EXPECT_EQ(Rec(number), value) << number;
  EXPECT_EQ(doc.MPayload, 49950);
  EXPECT_EQ(calc.txt1100(44)->text(), "-19,307");
  EXPECT_EQ(calc.txtHStabLift.text(), "690");
  EXPECT_TRUE(host.shown.empty()) << host.shown.at(0).text;
  // The window was made for the deliveries and stays hidden.
  EXPECT_TRUE(calc.loaded());
  EXPECT_FALSE(calc.form().visible());
}

TEST_F(RecalcTest, AWindowMadeForAnEarlierFileIsFilledAgainBeforeTheFirstDelivery) {
  Open();
  Run(Only({&RecalcOptions::dihedral}));
  EXPECT_EQ(calc.txt1100(48)->text(), "-259");
  // The next file holds another 1148; its run delivers the same text into the hidden window.
  doc.Rec1148[0] = 5;
  Open();
  Run(Only({&RecalcOptions::dihedral}));
  EXPECT_EQ(Rec(1148), -259);
}

TEST_F(RecalcTest, SinglePrecisionStepsRoundAsSinglePrecisionDoes) {
  // 1148 = 7 / 1 x 1 x -1. 1108 is single precision throughout: (-5 - 1 / 2 x -7 + 7 / 6) x 1500 / 1000
  // is -0.50000006 there and rounds to -1, where double precision gives -0.4999999999999999 and 0.
  doc.Rec1108 = {0, 0, -5}, doc.WingSweep = 1, doc.WingSpan = 2, doc.Dihedral = 7;
  doc.TailArea = 7, doc.WingArea = 1, doc.TailMOI = 1, doc.Rec1000c[0] = 0;
  Open();
  doc.DihedScalar = 1500;
  Run(Only({&RecalcOptions::dihedral}));
  EXPECT_EQ(Rec(1148), -7);
  EXPECT_EQ(Rec(1108), -1);
}

TEST_F(RecalcTest, TheMomentsFollowTheTableAndTheFactor) {
  struct Case {
    int32_t zfw;
    const char* factor;
    int64_t roll, pitch, yaw;
  };
  for (const Case& c :
       {Case{1500, "1", 1556, 916, 2138}, Case{1500, "2", 3111, 1832, 4276},
        Case{1500, "two", 1556, 916, 2138}, Case{1000, "1", 525, 229, 673}, Case{99, "1", 9, 2, 10}}) {
    doc.ZFW = c.zfw;
    Open();
    RecalcOptions o = Only({&RecalcOptions::moments});
    o.momAdjust = c.factor;
    Run(o);
    EXPECT_EQ(doc.RollMOI, c.roll) << c.zfw << " " << c.factor;
    EXPECT_EQ(doc.PitchMOI, c.pitch) << c.zfw << " " << c.factor;
    EXPECT_EQ(doc.YawMOI, c.yaw) << c.zfw << " " << c.factor;
    EXPECT_TRUE(host.shown.empty());
  }
  EXPECT_EQ(tabs.airframe().txtYawMOI.text(), "10");

  // The user's separators both ways: a factor of 1,5 and the moments delivered as 2.334.
  host.decimal = ',', host.group = '.';
  doc.ZFW = 1500;
  Open();
  RecalcOptions commaFactor = Only({&RecalcOptions::moments});
  commaFactor.momAdjust = "1,5";
  Run(commaFactor);
  EXPECT_EQ(tabs.airframe().txtRollMOI.text(), "2.333");
  EXPECT_EQ(doc.RollMOI, 2333);
  host.decimal = '.', host.group = ',';

  // Row 12 from 5,000,000 lbs: the yaw moment is beyond its field, whose message names its bounds.
  doc.ZFW = 5000000, doc.YawMOI = 10;
  Open();
  Run(Only({&RecalcOptions::moments}));
  EXPECT_EQ(doc.RollMOI, 1559622614);
  EXPECT_EQ(doc.PitchMOI, 1430032704);
  EXPECT_EQ(doc.YawMOI, 10);
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"Kelvaro: Data Error: Valid range for this field is 0 to 2100000000"});
  EXPECT_EQ(tabs.airframe().txtYawMOI.text(), "3,334,845,486");

  doc.ZFW = 10000000;
  Open();
  Run(Only({&RecalcOptions::moments}));
  EXPECT_EQ(doc.RollMOI, 1559622614);
  EXPECT_EQ(
      UnchangedBox(),
      "Recalc left these values unchanged:\r\rRoll, Pitch and Yaw MoI: the zero-fuel weight is 10,000,000 "
      "lbs or more\r");
}

TEST_F(RecalcTest, TheLiftComponentsComeFromTheLandingWeightAndTheStallSpeeds) {
  struct Case {
    int32_t wingArea;
    int16_t clean, dirty;
    int64_t wingLift, flapsLift;
  };
  for (const Case& c : {Case{174, 50, 40, 3194, 1797}, Case{174, 0, 40, 32767, -27776},
                        Case{174, 50, 0, 3194, 29573}, Case{0, 0, 0, 32767, 0}}) {
    doc.WingArea = c.wingArea, doc.StallClean = c.clean, doc.StallDirty = c.dirty;
    Open();
    Run(Only({&RecalcOptions::lift}));
    EXPECT_EQ(air::WordToUnsigned(doc.WingLift), c.wingLift) << c.clean;
    EXPECT_EQ(doc.FlapsLift, c.flapsLift) << c.clean << " " << c.dirty;
    EXPECT_TRUE(host.shown.empty());
  }
  doc.WingArea = 174, doc.StallClean = 50, doc.StallDirty = 40;
  Open();
  Run(Only({&RecalcOptions::lift}));
  EXPECT_EQ(calc.txtWingLift.text(), "3,194");
}

TEST_F(RecalcTest, TheGearLoadingSharesTheWeightBetweenTheGearsByTheirPositions) {
  struct Case {
    int16_t mainAft, centreAft;
    const char* factor;
    bool gear, dance;
    int32_t centreMax, mainMax, centreMin, mainMin;
  };
  for (const Case& c : {Case{-20, 60, "1", true, false, 10238, 6825, 1280, 853},
                        Case{-20, 60, "none", true, false, 10238, 6825, 1280, 853},
                        // Cure 'Dancing' alone: the factor 0.15 x 12500^0.15 = 0.6175.
                        Case{-20, 60, "1", false, true, 6322, 4214, 790, 527},
                        // Both: the second, weight-based result stands.
                        Case{-20, 60, "3", true, true, 6322, 4214, 790, 527},
                        // Main and centre gear at one position: fixed shares of the weight, no factor.
                        Case{60, 60, "3", true, false, 0, 16200, 0, 2025}}) {
    doc.RGear[2] = c.mainAft, doc.CGear[2] = c.centreAft, doc.MGTOW = 12500;
    Open();
    RecalcOptions o = Only({});
    o.gear = c.gear, o.dance = c.dance, o.gLoadFac = c.factor;
    Run(o);
    EXPECT_EQ(doc.MGImpact[0], c.centreMax) << c.factor;
    EXPECT_EQ(doc.CGImpact[0], c.mainMax) << c.factor;
    EXPECT_EQ(doc.MGImpact[1], c.centreMin) << c.factor;
    EXPECT_EQ(doc.CGImpact[1], c.mainMin) << c.factor;
    EXPECT_TRUE(host.shown.empty());
  }
  EXPECT_EQ(tabs.misc().txtCGImpact[0].text(), "16,200");

  // A negative take-off weight has no power 0.15: the maxima stay, the minima follow them.
  doc.RGear[2] = -20, doc.MGTOW = -1, doc.MGImpact = {800, 0}, doc.CGImpact = {1600, 0};
  Open();
  RecalcOptions cure = Only({});
  cure.dance = true;
  Run(cure);
  EXPECT_EQ(doc.MGImpact, (std::array<int32_t, 2>{800, 100}));
  EXPECT_EQ(doc.CGImpact, (std::array<int32_t, 2>{1600, 200}));
  EXPECT_EQ(
      UnchangedBox(),
      "Recalc left these values unchanged:\r\rCentre Gear Max: the result is not a finite number\rMain Gear "
      "Max: the result is not a finite number\r");
}

TEST_F(RecalcTest, TheLiftProfileRisesToTheWingLiftAndFallsToTheEnds) {
  // Base 500 (a canard takes nothing off), step floor(16000 / sqrt(1660)) = 392, wing lift 4000:
  // the peak is at entry 16 + 9.
  doc.Canard = 1, doc.Rec1101 = 500, doc.Rec1103 = 16000, doc.HStabLift = 0;
  doc.WingLift = 4000, doc.Rec1123[1] = 4074;
  Open();
  Run(Only({&RecalcOptions::wing}));
  const std::vector<int16_t> lift(doc.TableA03.begin(), doc.TableA03.end());
  EXPECT_EQ(lift, (std::vector<int16_t>{-2048, -2184, -2320, -2456, -2592, -2728, -2864, -3000, -2636,
                                        -2244, -1852, -1460, -1068, -676,  -284,  108,   500,   892,
                                        1284,  1676,  2068,  2460,  2852,  3244,  3636,  4000,  3722,
                                        3444,  3166,  2888,  2610,  2332,  2054}));
  // The maximum angle of attack one degree below the peak's: 9 x 256 / 182 - 1.
  EXPECT_EQ(doc.WingLoad, 9 * 256 - 182);
  EXPECT_EQ(tabs.airframe().txtWingLoad.text(), "11.7");
  // Steps of floor(4074 / sqrt(1660)) = 99 up to the peak's entry, then 0.7 of that.
  const std::vector<int16_t> pitch(doc.TableA35.begin() + 16, doc.TableA35.end());
  EXPECT_EQ(pitch, (std::vector<int16_t>{0, 99, 198, 297, 396, 495, 594, 693, 792, 891, 960, 1029, 1098, 1167,
                                         1236, 1305, 1374}));
  EXPECT_EQ(doc.TableA35[0], -1374);
  EXPECT_EQ(doc.TableA35[7], -891);
  const std::vector<int16_t> ends(doc.TableA36.begin(), doc.TableA36.end());
  EXPECT_EQ(ends, (std::vector<int16_t>{1374, 1374, 2340, 3306, 4272, 5238, 6204, 3102, 0, -3102, -6204,
                                        -5238, -4272, -3306, -2340, -1374, -1374}));
  EXPECT_TRUE(host.shown.empty());
}

TEST_F(RecalcTest, TheDragComponentsComeFromTheInducedDragAndTheLiftFields) {
  doc.HStabLift = 690;
  Open();
  Run(Only({&RecalcOptions::drag}));
  // 9000 x 27816 / 8192 x 174 x 144 / 36^2 = 590,818.4; -10430 x (1200 - 690 x 0.5) / (3000 + 0.25 x 690).
  EXPECT_EQ(doc.Rec1000g, 590818);
  EXPECT_EQ(doc.Rec1000b[0], -2811);
  EXPECT_EQ(tabs.misc().txt1000g.text(), "590,818");
}

TEST_F(RecalcTest, ARunWithEveryBoxClearedChangesNothing) {
  Open();
  const std::string before = Dump();
  Run(Only({}));
  EXPECT_EQ(Dump(), before);
  EXPECT_TRUE(host.shown.empty());
  EXPECT_FALSE(calc.loaded());
}

TEST_F(RecalcTest, AValueBeyondItsFieldShowsTheRangeMessageAndLaterStepsReadTheOldValue) {
  // Field 1153 would be 32767 / 1 x 30000 x 194 / 1 x 2, and 1150 is beyond its 16 bits too: the yaw
  // group goes on with the stored values.
  doc.TailArea = 32767, doc.WingArea = 1, doc.WingSpan = 1, doc.TailMOI = 30000, doc.Rec1152[1] = 100;
  Open();
  Run(Only({&RecalcOptions::yaw}));
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "Kelvaro: Data Error: Valid range for this field is -2100000000 to 2100000000",
                            "Kelvaro: Data Error: Valid range for this field is -32768 to 32767"}));
  EXPECT_EQ(doc.Rec1152[1], 100);
  EXPECT_EQ(calc.txt1100(53)->text(), "381,407,880,000");
  EXPECT_EQ(doc.Rec1142, -300);  // 500 - (10 - 2) / 1 x 100
  EXPECT_EQ(doc.Rec1137, 13);    // 100 / 2 x 16384 / 65536 = 12.5

  // An FS5 file keeps these fields in 16 bits, and the message says so.
  doc.TailArea = 20, doc.TailMOI = 2500, doc.WingArea = 20;
  Open(kVersionFs51);
  Run(Only({&RecalcOptions::yaw}));
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"Kelvaro: Data Error: Valid range for this field is -32768 to 32767"});
  EXPECT_EQ(doc.Rec1152[1], 100);
}

TEST_F(RecalcTest, WhatARunCannotGiveItLeavesUnchangedAndNamesAtTheEnd) {
  // FS98 aircraft have no design scalars; the rest of those groups runs.
  doc.Has0470 = doc.Has0471 = false;
  Open(kVersionFs98);
  Run(RecalcOptions{});
  EXPECT_EQ(Rec(1108), 0);
  EXPECT_EQ(Rec(1148), -259);
  EXPECT_EQ(Rec(1126), 2418);
  EXPECT_EQ(UnchangedBox(),
            "Recalc left these values unchanged:\r\r"
            "field 1108: FS98 aircraft have no design scalar to multiply by\r"
            "field 1116: FS98 aircraft have no design scalar to multiply by\r"
            "field 1127: FS98 aircraft have no design scalar to multiply by\r"
            "field 1144: FS98 aircraft have no design scalar to multiply by\r"
            "TableA35: not in this file: record 0470\r"
            "TableA36: not in this file: record 0471\r");

  // An FS95 file without record 1100: its values, and the centre gear position saved there, stay.
  doc.Has1100 = doc.Has1004 = doc.Has0402 = false, doc.Has0470 = doc.Has0471 = true;
  doc.RGear[2] = doc.CGear[2] = 60;
  Open();
  const std::string before = Dump();
  const int64_t pitchArm = Rec(1126);
  Run(Only({&RecalcOptions::dihedral, &RecalcOptions::pitch, &RecalcOptions::wing, &RecalcOptions::gear}));
  EXPECT_EQ(doc.CGear[1], -25);
  EXPECT_EQ(doc.MPayload, 49950);
  EXPECT_EQ(Rec(1126), pitchArm);
  EXPECT_EQ(UnchangedBox(),
            "Recalc left these values unchanged:\r\r"
            "field 1148: not in this file: records 1100 or 1101\r"
            "field 1108: not in this file: records 1100 or 1101\r"
            "field 1106: not in this file: records 1100 or 1101\r"
            "field 1126: not in this file: record 1100\r"
            "Centre Gear Up/Dn: not in this file: records 1100 or 1004\r"
            "field 1104: not in this file: records 1100 or 1101\r"
            "field 1102: not in this file: records 1100 or 1101\r"
            "field 1105: not in this file: records 1100 or 1101\r"
            "field 1121: not in this file: records 1100 or 1101\r"
            "field 1123: not in this file: records 1100 or 1101\r"
            "field 1124: not in this file: records 1100 or 1101\r"
            "field 1125: not in this file: records 1100 or 1101\r"
            "field 1127: not in this file: records 1100 or 1101\r"
            "TableA03: not in this file: record 0402\r"
            "Centre Gear Max: not in this file: records 1100 or 1004\r"
            "Main Gear Max: not in this file: records 1100 or 1004\r"
            "Centre Gear Min: not in this file: records 1100 or 1004\r"
            "Main Gear Min: not in this file: records 1100 or 1004\r");
  EXPECT_NE(Dump(), before);  // the payload moment, the wing's tables and its angle

  // A wing area, span or chord of 0: what would divide by it stays, the rest runs.
  doc.Has1100 = doc.Has1004 = doc.Has0402 = true;
  doc.WingArea = 0, doc.WingMChord = 0;
  Open();
  Run(Only({&RecalcOptions::dihedral, &RecalcOptions::pitch}));
  EXPECT_EQ(Rec(1108), 167);  // with the 1148 of the run before, which stays
  EXPECT_EQ(UnchangedBox(),
            "Recalc left these values unchanged:\r\r"
            "field 1148: WingArea is 0\r"
            "field 1106: WingArea is 0\r"
            "field 1126: WingArea is 0\r"
            "field 1121: WingMChord is 0\r"
            "field 1123: WingMChord is 0\r"
            "field 1124: WingMChord is 0\r"
            "field 1127: WingMChord is 0\r");
}

TEST_F(RecalcTest, AFileWithRecord1101AloneTakesTheYawValuesThatRecordKeeps) {
  doc.Has1100 = false, doc.Has1101 = true;
  Open(kVersionFs98);
  Run(Only({&RecalcOptions::yaw}));
  EXPECT_EQ(Rec(1153), 3097);  // 20 / 174 * 2500 * (4 + 190) / 36 * 2: record 1101 keeps it
  EXPECT_EQ(Rec(1142), -188);  // 500 - (10 - 2) / 36 * 3097, from the new 1153
  EXPECT_EQ(UnchangedBox(),
            "Recalc left these values unchanged:\r\r"
            "field 1137: not in this file: record 1100\r"
            "field 1144: FS98 aircraft have no design scalar to multiply by\r");
}

TEST_F(RecalcTest, AWingLiftAboveTheTablesReachIsHeldAtTheirLimit) {
  doc.Canard = 1, doc.Rec1101 = 30000, doc.Rec1103 = 20000, doc.HStabLift = 0;
  doc.WingLift = static_cast<int16_t>(40000 - 65536);
  Open();
  Run(Only({&RecalcOptions::wing}));
  EXPECT_EQ(doc.TableA03[16], 30000);
  EXPECT_EQ(doc.TableA03[17], 30490);
  EXPECT_EQ(doc.TableA03[21], 32450);
  EXPECT_EQ(doc.TableA03[22], 32767);  // 32940
  EXPECT_EQ(doc.TableA03[31], 32767);  // the wing lift itself
  EXPECT_EQ(doc.TableA03[32], 2048);
  EXPECT_EQ(UnchangedBox(),
            "Recalc left these values unchanged:\r\rTableA03: 10 entries held at -32768 or 32767, "
            "the most a table entry can hold\r");
}

TEST_F(RecalcTest, AnUnchangedFs95AircraftMovesOnItsFirstRunAndKeepsItsValuesFromThen) {
  // As a file holds it: stability values that were not derived from this geometry.
  doc.Rec1108[0] = 300, doc.Rec1116 = 400, doc.Rec1123[4] = -9000, doc.Rec1143[1] = -15000;
  doc.Rec1148[0] = -250, doc.Rec1152 = {130, 3000}, doc.Rec1104 = -4800;
  FillPages(kVersionFs95);
  Run(Only(kStability));
  // The groups first recompute 1148, 1152, 1104 and 1153 from the geometry, which the fill's scalars
  // were not derived from: the coefficients move.
  EXPECT_EQ(Rec(1108), 305);
  EXPECT_EQ(Rec(1116), 401);
  EXPECT_EQ(Rec(1127), -9075);
  EXPECT_EQ(Rec(1144), -15510);
  const std::string firstRun = Dump();

  // Opened again, the fill derives the scalars from the values the run left: a second run keeps them.
  FillPages(kVersionFs95);
  const std::string reopened = Dump();
  Run(Only(kStability));
  EXPECT_EQ(Dump(), reopened);
  EXPECT_NE(firstRun, reopened);  // the scalars
}

TEST_F(RecalcTest, ANegativeStabilityRatioComesBackAsALargeScalar) {
  // The fill finds 1116 at -1.499 times its geometric value 174.1 and stores -1499 as a word, which
  // reads back as the scalar 64.037.
  doc.Rec1152[0] = 128, doc.Rec1116 = -261;
  FillPages(kVersionFs95);
  EXPECT_EQ(doc.FSRollStab, -1499);
  Run(Only({&RecalcOptions::roll}));
  EXPECT_EQ(Rec(1116), 11149);
}

}  // namespace
}  // namespace recalc
