#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "air/format/fs6_records.h"
#include "air/format/fs6_stream.h"
#include "support/fs6_file.h"

namespace air {
namespace {

using testing_support::Fs6File;
using testing_support::MinimalFs95;
using testing_support::Payload;
using testing_support::Rec1000Payload;

// Reads a stream as the open flow does: version 60 on entry.
int Read(const Fs6File& f, Aircraft& a) {
  a.Version = kVersionFs95;
  a.AirFileLength = static_cast<int32_t>(f.bytes().size());
  return ReadFs6Records(f.bytes(), a);
}

int Read(const Fs6File& f) {
  Aircraft a;
  return Read(f, a);
}

// A record that makes the file FS98 (0104, an FS98-only text).
Fs6File Fs98Start() {
  return Fs6File().text(0x0001, "x").text(0x0104, "src");
}

TEST(Fs6Walk, EndsAtTheLastPayloadOrOneSpareByte) {
  EXPECT_EQ(Read(MinimalFs95()), 0);
  EXPECT_EQ(Read(MinimalFs95().rawBytes({0x7f})), 0);
}

TEST(Fs6Walk, DamagedStreamsAreRefusedWithoutGoingBackwards) {
  struct Case {
    const char* what;
    Fs6File file;
  };
  const Case cases[] = {
      {"two spare bytes", MinimalFs95().rawBytes({1, 0})},
      {"header cut short", MinimalFs95().rawBytes({1, 0, 0, 0, 4})},
      {"negative length", MinimalFs95().record(0x0002, Payload(4), -8)},
      {"length past the end", MinimalFs95().record(0x0002, Payload(4), 5)},
      {"huge length", MinimalFs95().record(0x0001, Payload(4), 0x7fffffff)},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.file), kErrRecordOutsideFile) << c.what;
}

TEST(Fs6Walk, UnknownRecordsStopTheRead) {
  EXPECT_EQ(Read(MinimalFs95().i16(0x0999, 1)), 6960);
  EXPECT_EQ(Read(Fs98Start().i16(0x0999, 1)), 2457);
  EXPECT_EQ(Read(Fs98Start().i16(-5, 1)), -5);
  // Identifier 0 would read as success, so it is reported like an FS95 unknown record.
  EXPECT_EQ(Read(Fs98Start().i16(0, 1)), 6960);
}

TEST(Fs6Checks, EveryRefusalNumber) {
  struct Case {
    int32_t id;
    Payload payload;
    int expected;
    bool fs98 = false;
  };
  const auto i32s = [](std::initializer_list<int32_t> v) {
    Payload p;
    std::size_t at = 0;
    for (int32_t x : v) p.i32((at++) * 4, x);
    return p;
  };
  Payload rec1000Canard = Rec1000Payload(48);
  rec1000Canard.i16(78, 3);
  const Case cases[] = {
      {0x0310, Payload(1).u8(0, 4), 6310},
      {0x0310, Payload(1).u8(0, 255), 6310},
      {0x0311, Payload(2).i16(0, 5), 6311},
      {0x0311, Payload(2).i16(0, -1), 6311},
      {0x0314, Payload(2).i16(0, 3), 6314},
      {0x0317, i32s({2}), 6317},
      {0x0318, i32s({3}), 6318},
      {0x0319, i32s({-1}), 6319},
      {0x0321, i32s({2}), 6321},
      {0x0322, i32s({3}), 6322},
      {0x0327, i32s({3}), 6327},
      {0x0328, i32s({3}), 6328},
      {0x0329, i32s({0, 2, 0}), 6329},
      {0x0330, i32s({4}), 6330},
      {0x0331, i32s({3}), 6331},
      {0x0332, i32s({3}), 6332},
      {0x0333, i32s({0, 3}), 6333},
      {0x0334, i32s({2}), 6334},
      {0x0335, i32s({3, 0}), 6335},
      {0x0335, i32s({0, 0, 2}), 6336, true},
      {0x0337, i32s({3}), 6337},
      {0x0338, i32s({3}), 6338},
      {0x0339, i32s({0, 3}), 6339},
      {0x1000, Rec1000Payload(47), 61001},
      {0x1000, Rec1000Payload(73), 61001},
      {0x1000, rec1000Canard, 6125},
      {0x0500, Payload(58).i16(30, 0), 6515},
      {0x0600, Payload(44).i16(38, 0), 6620},
  };
  for (const Case& c : cases) {
    Fs6File f = c.fs98 ? Fs98Start() : MinimalFs95();
    f.record(c.id, c.payload);
    EXPECT_EQ(Read(f), c.expected) << std::hex << c.id;
  }
  // FS95-only checks do not apply to the FS98 forms.
  EXPECT_EQ(Read(Fs98Start().record(0x0600, Payload(84))), 0);
  EXPECT_EQ(Read(MinimalFs95().record(0x0335, i32s({0, 0, 2}))), 0);
}

TEST(Fs6Checks, AFailingRecordStillHasItsFlagAndStopsAtTheField) {
  Aircraft a;
  EXPECT_EQ(Read(MinimalFs95().record(0x0500, Payload(58).i16(30, 0).i16(34, 77)), a), 6515);
  EXPECT_TRUE(a.Has0500);
  EXPECT_EQ(a.PropDiam, 0);  // read after the failing field: not read
}

TEST(Fs6Promotion, EachFs98OnlyRecordMakesTheFileFs98) {
  for (int32_t id : {0x0104, 0x0105, 0x0320, 0x0323, 0x0324, 0x0325, 0x0329, 0x0337, 0x0338, 0x0340, 0x0341,
                     0x0342, 0x0343, 0x0344, 0x1300}) {
    Aircraft a;
    ASSERT_EQ(Read(MinimalFs95().record(id, Payload(28)), a), 0) << std::hex << id;
    EXPECT_EQ(a.Version, kVersionFs98) << std::hex << id;
  }
  Aircraft a;
  ASSERT_EQ(Read(MinimalFs95().record(0x1101, Payload(250)), a), 0);
  EXPECT_EQ(a.Version, kVersionFs95);
}

TEST(Fs6Forms, ARecordBeforeThePromotionIsReadInTheFs95Form) {
  Aircraft a;
  a.TankCapCentre = 77;
  // 28 bytes of an FS98 0302, read with the FS95 layout because 0104 comes later.
  const Payload fs98Tanks = Payload(28).i32(0, 500).i32(4, 1000).i32(8, 2000);
  ASSERT_EQ(Read(Fs6File().text(0x0001, "x").record(0x0302, fs98Tanks).text(0x0104, "s"), a), 0);
  EXPECT_EQ(a.Version, kVersionFs98);
  EXPECT_EQ(a.TankCap[0], 500);  // low word of cell 0
  EXPECT_EQ(a.TankCap[2], 1000);
  EXPECT_EQ(a.TankCapCentre, 0);

  Aircraft b;
  ASSERT_EQ(
      Read(Fs98Start().record(0x0302, Payload(28).i32(0, 300).i32(4, 65535).i32(8, 70000).i32(20, 7)), b), 0);
  EXPECT_EQ(b.TankCapCentre, 300);
  EXPECT_EQ(b.TankCap[0], -1);
  EXPECT_EQ(b.TankCap[1], -28304);
  EXPECT_EQ(b.TankCapOther[0], 7);
  EXPECT_EQ(b.FuelMainTotal, 65535 + 37232);
  EXPECT_EQ(b.FuelTotal, 300 + 65535 + 37232);
}

TEST(Fs6Forms, AShortFs98RecordReadsIntoTheNextHeaderAndTheWalkGoesOn) {
  Aircraft a;
  Fs6File f = Fs98Start();
  f.record(0x0317, Payload(4).i32(0, 1)).i16(0x0311, 2);
  ASSERT_EQ(Read(f, a), 0);
  EXPECT_EQ(a.AutoPilot, 1);
  EXPECT_EQ(a.ApVsHold, 0x0311);  // the next record's identifier
  EXPECT_EQ(a.VS_ROC, 2);         // and its length
  EXPECT_EQ(a.NumEngines, 2);
}

TEST(Fs6Forms, Fs98OnlyValuesOfAnFs95FormRecordAreCleared) {
  Aircraft a;
  a.ApVsHold = a.VS_ROC = a.ApAutoThrottle = a.SelNavOmi = 9;
  a.Rs0500_19 = {9, 9, 9, 9};
  a.Rec0600_98[20] = 9;
  ASSERT_EQ(Read(MinimalFs95()
                     .record(0x0317, Payload(4))
                     .record(0x0335, Payload(8))
                     .record(0x0500, Payload(58).i16(30, 1))
                     .record(0x0600, Payload(44).i16(38, 1)),
                 a),
            0);
  EXPECT_EQ(a.ApVsHold + a.VS_ROC + a.ApAutoThrottle + a.SelNavOmi, 0);
  EXPECT_EQ(a.Rs0500_19, (I16s<4>{}));
  EXPECT_EQ(a.Rec0600_98[20], 0);
}

TEST(Fs6Forms, ADualFormTableReadInTheFs95FormKeepsItsBytesForTheFs98Form) {
  Aircraft a;
  Payload table(34);
  for (int i = 0; i < 17; ++i) table.i16(2 * i, static_cast<int16_t>(i * 100));
  ASSERT_EQ(Read(Fs6File().text(0x0001, "x").record(0x0400, table).text(0x0104, "s"), a), 0);
  EXPECT_EQ(a.TableA01[16], 1600);
  EXPECT_EQ(a.TableA01Text, std::string(table.bytes().begin(), table.bytes().end()));
}

TEST(Fs6Conversions, RecordsWithConversions) {
  Aircraft a;
  Payload rec1101(250);
  rec1101.i16(0, 50).i16(2, 61).i32(4, 250).i32(28, 2000);
  rec1101.i16(32 + 2 * 9, 183).i16(32 + 2 * 11, 100).i16(32 + 2 * 24, 11);
  rec1101.i32(134, 5).i32(138, 6).i32(150, 9).i32(242, -3);
  ASSERT_EQ(Read(Fs98Start()
                     .record(0x0302, Payload(28).i32(4, 100).i32(8, 100).i32(12, 28))
                     .i16(0x0312, 1536)
                     .i32(0x0316, 25)
                     .i32(0x0330, 2)
                     .record(0x1000, Rec1000Payload(48))
                     .record(0x1101, rec1101)
                     .record(0x1004, Payload(80).i32(0, 1).i32(64, 3 * 65536 + 32768))
                     .record(0x1002, Payload(48).i32(0, -5).i32(4, 40000))
                     .record(0x1205, Payload(18).i32(0, 65531).i32(8, -7)),
                 a),
            0);
  EXPECT_EQ(a.MMO, 2);
  EXPECT_EQ(a.PropType, 1);
  EXPECT_EQ(a.WingAspect, 600);  // 360 / 60 x 100
  EXPECT_EQ(a.PnlCode, 50);
  EXPECT_EQ(a.StallClean, 61);
  EXPECT_EQ(a.OSpeed, 250);
  EXPECT_EQ(a.CdFlaps, 256);
  EXPECT_EQ(a.CdSpoiler, 105);
  EXPECT_EQ(a.Rec1000b[0], 11);
  EXPECT_EQ(a.ZFW, 2000);
  EXPECT_EQ(a.MGTOW, 228 * 1536 / 256 + 2000);
  EXPECT_EQ(a.MGLW, a.MGTOW);
  EXPECT_EQ(a.Rec1121, 5);
  EXPECT_EQ(a.Rec1123, (I32s<5>{6, 0, 0, 0, 9}));
  EXPECT_EQ(a.Rec1152[0], -3);
  EXPECT_EQ(a.GearType, 256);
  EXPECT_EQ(a.CrashResist, 4);  // 3.5 rounds to the even 4
  EXPECT_EQ(a.Eng1Loc[0], -5);
  EXPECT_EQ(a.Eng1Loc[1], 32767);  // does not fit 16 bits: held at the bound
  EXPECT_EQ(a.StabArea, -5);
  EXPECT_EQ(a.StabLocn, -7);
}

TEST(Fs6Conversions, OverflowingConversionsSaturate) {
  Aircraft a;
  ASSERT_EQ(Read(Fs98Start()
                     .record(0x1000, Payload(140).i16(0, 48).i16(96, 1).i16(106, 32767))
                     .record(0x0302, Payload(28).i32(4, 65535).i32(8, 65535).i32(12, 65535).i32(16, 65535))
                     .i16(0x0312, 32767)
                     .record(0x1101, Payload(250).i32(28, 2140000000))
                     .record(0x1004, Payload(80).i32(0, 1000).i32(64, 0x7fffffff)),
                 a),
            0);
  EXPECT_EQ(a.MGTOW, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(a.GearType, 32767);
  EXPECT_EQ(a.CrashResist, 32767);
  EXPECT_EQ(a.WingAspect, 32767);

  Aircraft b;
  ASSERT_EQ(Read(MinimalFs95().record(0x1000, Payload(140).i16(0, 48).i16(106, 300)), b), 0);
  EXPECT_EQ(b.WingAspect, 0);  // no chord, no aspect ratio
}

TEST(Fs6Conversions, MmoIsTheStoredValueOverTenHalvesToEven) {
  for (auto [stored, mmo] : {std::pair{25, 2}, {35, 4}, {15, 2}, {-25, -2}, {6000, 600}}) {
    Aircraft a;
    ASSERT_EQ(Read(MinimalFs95().i32(0x0316, stored), a), 0);
    EXPECT_EQ(a.MMO, mmo) << stored;
  }
}

TEST(Fs6Reset, FlagsAndDefaultsAreResetBeforeEachRead) {
  Aircraft a;
  ASSERT_EQ(Read(Fs98Start().i32(0x0105, 3).text(0x0102, "simple").i16(0x0315, 2), a), 0);
  EXPECT_TRUE(a.Has0102 && a.Has0105 && a.Has0315 && a.Has0104);
  a.Version = kVersionFs95;
  ASSERT_EQ(Read(MinimalFs95(), a), 0);
  EXPECT_FALSE(a.Has0102 || a.Has0105 || a.Has0315 || a.Has0104);
  EXPECT_EQ(a.SimpleModel, "#na#");
  EXPECT_EQ(a.CrashModel, "#na#");
  EXPECT_EQ(a.SourceName, "#na#");
  EXPECT_EQ(a.Opt0105, 0);
  EXPECT_EQ(a.FlapNotches, 0);
}

TEST(Fs6Catalogue, IdentifiersAreUniqueAndFound) {
  std::set<int32_t> seen;
  for (const Fs6Record& r : Fs6Catalogue()) {
    EXPECT_TRUE(seen.insert(r.id).second) << std::hex << r.id;
    EXPECT_EQ(FindFs6Record(r.id), &r);
  }
  EXPECT_EQ(FindFs6Record(0x0326), nullptr);
  EXPECT_EQ(FindFs6Record(-1), nullptr);
  EXPECT_EQ(FindFs6Record(0x7fffffff), nullptr);
}

}  // namespace
}  // namespace air
