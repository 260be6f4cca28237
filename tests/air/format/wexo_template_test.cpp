// The template keystream and the mapping between template words and document fields.
#include "air/format/wexo_template.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "air/format/aircraft.h"
#include "air/format/word_scramble.h"
#include "support/wexo_file.h"

namespace {

using air::Aircraft;

TEST(WexoKeystream, KeysAreTheRotatedStateFromTheFirstRotationOn) {
  // Seed 0x12345678 rotated left by 13 is 0x8ACF0246, by 26 0x59E048D1, and so on.
  std::vector<int16_t> words(6, 0);
  air::ScrambleWords(0x12345678u, words);
  const std::vector<uint16_t> keys = {0x0246, 0xD159, 0x3C09, 0x2345, 0xACF0, 0x048D};
  for (std::size_t k = 0; k < keys.size(); ++k) EXPECT_EQ(static_cast<uint16_t>(words[k]), keys[k]) << k;

  // XOR with the keystream, over the full 16 bits of each word.
  std::vector<int16_t> plain = {0, -1, 0x7FFF, -32768};
  std::vector<int16_t> mixed = plain;
  air::ScrambleWords(0xCAFEF00Du, mixed);
  EXPECT_EQ(mixed, testing_support::WexoTestScramble(0xCAFEF00Du, plain));
}

TEST(WexoKeystream, SeedZeroLeavesTheWordsAsTheyAre) {
  std::vector<int16_t> words = {1, -2, 300, 32767};
  air::ScrambleWords(0, words);
  EXPECT_EQ(words, (std::vector<int16_t>{1, -2, 300, 32767}));
}

// One template word (or pair) and the field it feeds.
struct WordCase {
  const char* what;
  std::size_t index;
  std::vector<int16_t> words;  // from `index` on
  std::function<int64_t(const Aircraft&)> field;
  int64_t expected;
};

Aircraft Unpacked(const air::I16s<262>& tpl, uint8_t engineType = 0) {
  Aircraft a;
  a.WexoTpl = tpl;
  a.WexoTpl[47] = engineType;
  air::UnpackTemplate(a);
  return a;
}

const std::vector<WordCase>& WordCases() {
  static const std::vector<WordCase> cases = {
      {"PilotLoc as is",
       0,
       {-5, 6, 7},
       [](const Aircraft& a) { return a.PilotLoc[0] * 10000 + a.PilotLoc[2]; },
       -50000 + 7},
      {"NoseScrape", 3, {0, 0, -33}, [](const Aircraft& a) { return a.NoseScrape[2]; }, -33},
      {"TailScrape", 6, {44}, [](const Aircraft& a) { return a.TailScrape[0]; }, 44},
      {"WingScrape", 10, {-45}, [](const Aircraft& a) { return a.WingScrape[1]; }, -45},
      {"RGear", 14, {46}, [](const Aircraft& a) { return a.RGear[2]; }, 46},
      {"CGear", 15, {47}, [](const Aircraft& a) { return a.CGear[0]; }, 47},
      {"WexoTpl18..20",
       18,
       {1, 2, 3},
       [](const Aircraft& a) { return a.WexoTpl18 * 100 + a.WexoTpl19 * 10 + a.WexoTpl20; },
       123},
      {"WingSpan", 21, {360}, [](const Aircraft& a) { return a.WingSpan; }, 360},
      {"WingAspect", 22, {740}, [](const Aircraft& a) { return a.WingAspect; }, 740},
      {"WingLocn negated", 23, {120}, [](const Aircraft& a) { return a.WingLocn; }, -120},
      {"negating -32768 saturates", 23, {-32768}, [](const Aircraft& a) { return a.WingLocn; }, 32767},
      {"Dihedral", 24, {-3}, [](const Aircraft& a) { return a.Dihedral; }, -3},
      {"StabLocn negated", 26, {-200}, [](const Aircraft& a) { return a.StabLocn; }, 200},
      {"StabArea", 27, {45}, [](const Aircraft& a) { return a.StabArea; }, 45},
      {"StabSpan", 28, {12}, [](const Aircraft& a) { return a.StabSpan; }, 12},
      {"TailLocn negated", 29, {210}, [](const Aircraft& a) { return a.TailLocn; }, -210},
      {"TailArea", 30, {30}, [](const Aircraft& a) { return a.TailArea; }, 30},
      {"Canard", 31, {2}, [](const Aircraft& a) { return a.Canard; }, 2},
      {"GearType word times 256", 32, {1}, [](const Aircraft& a) { return a.GearType; }, 256},
      {"GearType 128 saturates", 32, {128}, [](const Aircraft& a) { return a.GearType; }, 32767},
      {"GearType -129 saturates", 32, {-129}, [](const Aircraft& a) { return a.GearType; }, -32768},
      {"MGLW low unsigned, high signed",
       33,
       {-1, 2},
       [](const Aircraft& a) { return a.MGLW; },
       65535 + 2 * 65536},
      {"MGTOW follows MGLW", 33, {10, -1}, [](const Aircraft& a) { return a.MGTOW; }, 10 - 65536},
      {"ZFW split", 35, {-32768, 0}, [](const Aircraft& a) { return a.ZFW; }, 32768},
      {"FuelMainTotal unsigned", 37, {-1}, [](const Aircraft& a) { return a.FuelMainTotal; }, 65535},
      {"FuelAuxTotal unsigned", 38, {-32768}, [](const Aircraft& a) { return a.FuelAuxTotal; }, 32768},
      {"MMO thousandths times 2048", 39, {850}, [](const Aircraft& a) { return a.MMO; }, 1741},  // 1740.8
      {"PnlIndex", 40, {7}, [](const Aircraft& a) { return a.PnlIndex; }, 7},
      {"PitchMOI split", 41, {0, 3}, [](const Aircraft& a) { return a.PitchMOI; }, 3 * 65536},
      {"RollMOI split", 43, {5, -32768}, [](const Aircraft& a) { return a.RollMOI; }, -2147483648LL + 5},
      {"YawMOI split", 45, {-2, 32767}, [](const Aircraft& a) { return a.YawMOI; }, 2147483647LL - 1},
      {"EngineType", 47, {1}, [](const Aircraft& a) { return a.EngineType; }, 1},
      {"EngineType above a byte saturates", 47, {300}, [](const Aircraft& a) { return a.EngineType; }, 255},
      {"NumEngines", 48, {4}, [](const Aircraft& a) { return a.NumEngines; }, 4},
      {"Eng1Loc fore/aft negated",
       56,
       {1, 2, 3},
       [](const Aircraft& a) { return a.Eng1Loc[0] * 100 + a.Eng1Loc[1] * 10 + a.Eng1Loc[2]; },
       117},
      {"Eng2Loc", 61, {-9}, [](const Aircraft& a) { return a.Eng2Loc[2]; }, 9},
      {"Eng3Loc", 62, {-9}, [](const Aircraft& a) { return a.Eng3Loc[0]; }, -9},
      {"Eng4Loc", 67, {100}, [](const Aircraft& a) { return a.Eng4Loc[2]; }, -100},
      {"StallClean, StallDirty",
       68,
       {60, 50},
       [](const Aircraft& a) { return a.StallClean * 100 + a.StallDirty; },
       6050},
      {"WexoTpl70, 71", 70, {8, 9}, [](const Aircraft& a) { return a.WexoTpl70 * 10 + a.WexoTpl71; }, 89},
      {"CdZeroLift times 2048", 72, {25}, [](const Aircraft& a) { return a.CdZeroLift; }, 51},  // 51.2
      {"CdZeroLift saturates", 72, {16001}, [](const Aircraft& a) { return a.CdZeroLift; }, 32767},
      {"CdInduced times 8192", 73, {-39}, [](const Aircraft& a) { return a.CdInduced; }, -319},  // -319.488
      {"CdFlaps", 74, {3}, [](const Aircraft& a) { return a.CdFlaps; }, 6},                      // 6.144
      {"CdSpoiler", 75, {1000}, [](const Aircraft& a) { return a.CdSpoiler; }, 2048},
      {"CdGear", 76, {7}, [](const Aircraft& a) { return a.CdGear; }, 14},  // 14.336
      {"MomFlap, MomGear", 77, {-4, 5}, [](const Aircraft& a) { return a.MomFlap * 10 + a.MomGear; }, -35},
      {"DihedScalar", 79, {1000}, [](const Aircraft& a) { return a.DihedScalar; }, 1000},
      {"WexoIMpitch, roll, yaw",
       80,
       {1, 2, 3},
       [](const Aircraft& a) { return a.WexoIMpitch * 100 + a.WexoIMroll * 10 + a.WexoIMyaw; },
       123},
      {"FSPitchStab, Roll, Yaw",
       83,
       {4, 5, 6},
       [](const Aircraft& a) { return a.FSPitchStab * 100 + a.FSRollStab * 10 + a.FSYawStab; },
       456},
      {"Col",
       86,
       {11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -12},
       [](const Aircraft& a) { return a.Col[0] * 100 + a.Col[15]; },
       1088},
  };
  return cases;
}

TEST(WexoTemplate, UnpacksEveryRuleOfTheWordTable) {
  for (const WordCase& c : WordCases()) {
    air::I16s<262> tpl{};
    for (std::size_t i = 0; i < c.words.size(); ++i) tpl[c.index + i] = c.words[i];
    Aircraft a;
    a.WexoTpl = tpl;
    air::UnpackTemplate(a);
    EXPECT_EQ(c.field(a), c.expected) << c.what;
  }
}

TEST(WexoTemplate, EngineWordsFollowTheEngineType) {
  air::I16s<262> tpl{};
  for (std::size_t i = 49; i <= 55; ++i) tpl[i] = static_cast<int16_t>(i);

  const Aircraft piston = Unpacked(tpl, 0);
  EXPECT_EQ(piston.ShaftHP, 49);
  EXPECT_EQ(piston.PropDiam, 50);
  EXPECT_EQ(piston.HighRPM, 52);
  EXPECT_EQ(piston.ROTempScal, 53);
  EXPECT_EQ(piston.ROPressScal, 54);
  EXPECT_EQ(piston.EGTscalar, 55);
  EXPECT_EQ(piston.N1thrustMax, 0);

  const Aircraft jet = Unpacked(tpl, 1);
  EXPECT_EQ(jet.N1thrustMax, 49);
  EXPECT_EQ(jet.N1SpecFC, 51);
  EXPECT_EQ(jet.N1TempScalar, 52);
  EXPECT_EQ(jet.OilPressScal, 53);
  EXPECT_EQ(jet.OilPressLimit1, 54);
  EXPECT_EQ(jet.ShaftHP, 0);

  const Aircraft other = Unpacked(tpl, 2);
  EXPECT_EQ(other.ShaftHP, 0);
  EXPECT_EQ(other.N1thrustMax, 0);

  // Packing writes only the words of the current type.
  Aircraft edited = piston;
  edited.ShaftHP = 500;
  edited.N1SpecFC = 999;  // not a piston word
  air::PackTemplate(edited);
  air::I16s<262> expected = tpl;
  expected[47] = 0;
  expected[49] = 500;
  EXPECT_EQ(edited.WexoTpl, expected);

  Aircraft jetEdited = jet;
  jetEdited.N1SpecFC = 77;
  jetEdited.EGTscalar = 999;  // word 55 is not a jet word
  air::PackTemplate(jetEdited);
  expected = tpl;
  expected[47] = 1;
  expected[51] = 77;
  EXPECT_EQ(jetEdited.WexoTpl, expected);
}

TEST(WexoTemplate, FuelTotalsGiveTheTanksAndArePackedThemselves) {
  air::I16s<262> tpl{};
  tpl[37] = 101;
  tpl[38] = -1;  // 65535: half of it does not fit a tank and is held at 32767
  Aircraft a = Unpacked(tpl);
  EXPECT_EQ(a.FuelMainTotal, 101);
  EXPECT_EQ(a.FuelAuxTotal, 65535);
  EXPECT_EQ(a.FuelTotal, 65636);
  EXPECT_EQ(a.TankCap, (air::I16s<4>{50, 50, 32767, 32767}));  // 50.5 to the even 50

  air::PackTemplate(a);
  EXPECT_EQ(a.WexoTpl[37], 101);
  EXPECT_EQ(a.WexoTpl[38], -1);

  tpl[37] = 103;  // 51.5 to the even 52
  EXPECT_EQ(Unpacked(tpl).TankCap[0], 52);
}

TEST(WexoTemplate, WingChordAndAreaFromSpanAndAspect) {
  air::I16s<262> tpl{};
  tpl[21] = 360;  // span
  tpl[22] = 740;  // aspect ratio x 100
  const Aircraft a = Unpacked(tpl);
  EXPECT_EQ(a.WingMChord, 49);  // 360 / 740 x 100 = 48.65
  EXPECT_EQ(a.WingArea, 122);   // 360 x 360 / 740 / 144 x 100 = 121.62

  tpl[21] = 32767;
  tpl[22] = 1;
  const Aircraft wide = Unpacked(tpl);
  EXPECT_EQ(wide.WingMChord, 32767);    // 3276700 saturates
  EXPECT_EQ(wide.WingArea, 745608534);  // 32767^2 / 144 x 100 = 745608534.03

  tpl[22] = 0;
  const Aircraft none = Unpacked(tpl);
  EXPECT_EQ(none.WingMChord, 0);
  EXPECT_EQ(none.WingArea, 0);
}

TEST(WexoTemplate, PerformanceSpecificationLinesLowByteFirst) {
  testing_support::WexoFile f;
  f.perfLine(0, "ABCD");
  f.perfLine(7, std::string("caf\xE9 \xFF") + std::string(34, 'z'));
  Aircraft a;
  a.WexoTpl = f.tpl;
  air::UnpackTemplate(a);
  EXPECT_EQ(a.PerfSpec[0].str(), "ABCD" + std::string(36, ' '));
  EXPECT_EQ(a.PerfSpec[7].str(), std::string("caf\xE9 \xFF") + std::string(34, 'z'));

  a.WexoTpl = {};
  a.PerfSpec[0] = "ABCD";
  air::PackTemplate(a);
  EXPECT_EQ(a.WexoTpl[102], 16961);  // 0x4241
  EXPECT_EQ(a.WexoTpl[103], 17475);  // 0x4443
  EXPECT_EQ(a.WexoTpl[104], 0x2020);
  EXPECT_EQ(a.WexoTpl[261], f.tpl[261]);
  EXPECT_EQ(static_cast<uint16_t>(a.WexoTpl[242]), 0x6163);  // "ca"
  EXPECT_EQ(static_cast<uint16_t>(a.WexoTpl[243]), 0xE966);  // "f\xE9"
}

// What a changed field packs into.
struct PackCase {
  const char* what;
  std::function<void(Aircraft&)> edit;
  std::vector<std::pair<std::size_t, int16_t>> words;
};

TEST(WexoTemplate, PacksEditedFieldsByTheInverseRules) {
  const std::vector<PackCase> cases = {
      {"as is", [](Aircraft& a) { a.WingSpan = -7; }, {{21, -7}}},
      {"negated", [](Aircraft& a) { a.TailLocn = 300; }, {{29, -300}}},
      {"negated engine fore/aft", [](Aircraft& a) { a.Eng3Loc[2] = -32768; }, {{64, 32767}}},
      {"gear index", [](Aircraft& a) { a.GearType = 512; }, {{32, 2}}},
      {"gear halves to even", [](Aircraft& a) { a.GearType = 640; }, {{32, 2}}},  // 2.5
      {"split", [](Aircraft& a) { a.MGLW = -1; }, {{33, -1}, {34, -1}}},
      {"split low word unsigned", [](Aircraft& a) { a.ZFW = 98304; }, {{35, -32768}, {36, 1}}},
      {"split extremes", [](Aircraft& a) { a.RollMOI = -2147483647 - 1; }, {{43, 0}, {44, -32768}}},
      {"totals as patterns", [](Aircraft& a) { a.FuelMainTotal = 40000; }, {{37, 40000 - 65536}}},
      {"MMO halves to even", [](Aircraft& a) { a.MMO = 128; }, {{39, 62}}},  // 62.5
      {"MMO", [](Aircraft& a) { a.MMO = 1741; }, {{39, 850}}},
      {"panel index", [](Aircraft& a) { a.PnlIndex = 8; }, {{40, 8}}},
      {"drag", [](Aircraft& a) { a.CdGear = 100; }, {{76, 49}}},  // 48.83
      {"induced drag", [](Aircraft& a) { a.CdInduced = 4096; }, {{73, 500}}},
      {"drag halves to even", [](Aircraft& a) { a.CdFlaps = 640; }, {{74, 312}}},  // 312.5
      {"stored gross weight is MGLW only", [](Aircraft& a) { a.MGTOW = 5; }, {}},
      {"derived values are not packed",
       [](Aircraft& a) {
         a.WingArea = 5;
         a.WingMChord = 5;
         a.TankCap[0] = 5;
       },
       {}},
  };
  for (const PackCase& c : cases) {
    Aircraft a;
    air::UnpackTemplate(a);  // all zeros: a consistent document
    c.edit(a);
    air::PackTemplate(a);
    air::I16s<262> expected{};
    for (const auto& [index, value] : c.words) expected[index] = value;
    EXPECT_EQ(a.WexoTpl, expected) << c.what;
  }
}

TEST(WexoTemplate, UnchangedDocumentPacksBackEveryWord) {
  // Random templates, saturating words included: nothing that was read comes back changed.
  std::mt19937 random(59);
  std::uniform_int_distribution<int> word(-32768, 32767);
  for (int round = 0; round < 200; ++round) {
    air::I16s<262> tpl{};
    for (auto& w : tpl) w = static_cast<int16_t>(word(random));
    tpl[47] = static_cast<int16_t>(round % 3);  // each engine type
    Aircraft a;
    a.WexoTpl = tpl;
    air::UnpackTemplate(a);
    air::PackTemplate(a);
    ASSERT_EQ(a.WexoTpl, tpl) << round;
  }
}

TEST(WexoTemplate, SaturatedWordIsKeptUntilItsFieldChanges) {
  air::I16s<262> tpl{};
  tpl[32] = 200;    // gear index beyond what GearType holds
  tpl[72] = 20000;  // drag beyond int16 once scaled
  Aircraft a = Unpacked(tpl);
  EXPECT_EQ(a.GearType, 32767);
  a.WingSpan = 10;
  air::PackTemplate(a);
  EXPECT_EQ(a.WexoTpl[32], 200);
  EXPECT_EQ(a.WexoTpl[72], 20000);
  EXPECT_EQ(a.WexoTpl[21], 10);

  a.GearType = 256;
  a.CdZeroLift = 32767;  // now a value of its own: packed by the rule
  a.WexoTpl[72] = 0;
  air::PackTemplate(a);
  EXPECT_EQ(a.WexoTpl[32], 1);
  EXPECT_EQ(a.WexoTpl[72], 16000);  // 15999.51
}

}  // namespace
