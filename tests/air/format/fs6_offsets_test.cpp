// Every fixed FS6 record read at its documented offsets. The reader and the writer share one
// declaration, so round trips cannot see two fields swapped in it; these tables are written from the
// record layouts themselves and give each word of a payload a value of its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "air/format/fs6_records.h"
#include "air/format/fs6_stream.h"
#include "support/fs6_file.h"

namespace air {
namespace {

using testing_support::Fs6File;
using testing_support::Payload;

// A field of the document and where its first element lies in the payload.
struct FieldAt {
  int offset;
  const char* name;
  int width;  // bytes of one element: 1, 2 or 4
  int count;
  std::function<int64_t(const Aircraft&, int)> element;
};

template <class T>
FieldAt At(int offset, const char* name, T Aircraft::*member) {
  if constexpr (std::is_integral_v<T>) {
    return {offset, name, static_cast<int>(sizeof(T)), 1,
            [member](const Aircraft& a, int) { return static_cast<int64_t>(a.*member); }};
  } else if constexpr (std::is_same_v<T, I16Grid>) {
    return {offset, name, 2, 81,
            [member](const Aircraft& a, int i) { return int64_t{(a.*member)[i / 9][i % 9]}; }};
  } else {
    using Element = typename T::value_type;
    return {offset, name, static_cast<int>(sizeof(Element)), static_cast<int>(std::tuple_size_v<T>),
            [member](const Aircraft& a, int i) { return static_cast<int64_t>((a.*member)[i]); }};
  }
}
#define AT(offset, field) At(offset, #field, &Aircraft::field)

// One element of a two-field entry such as the two MGImpact values.
FieldAt Element(int offset, const char* name, I32s<2> Aircraft::*member, int index) {
  return {offset, name, 4, 1,
          [member, index](const Aircraft& a, int) { return int64_t{(a.*member)[index]}; }};
}

struct RecordCase {
  int32_t id;
  int length;
  bool fs98;
  std::vector<FieldAt> fields;
  // Fields that must hold a value the reader's checks accept.
  struct Valid {
    int offset, width;
    int32_t value;
  };
  std::vector<Valid> valid = {};
};

// Each even offset gets its own word, 0x1000 plus the offset; a 32-bit value is two such words.
Payload DistinctWords(const RecordCase& c) {
  Payload p(static_cast<std::size_t>(c.length));
  for (int at = 0; at + 1 < c.length; at += 2)
    p.i16(static_cast<std::size_t>(at), static_cast<int16_t>(0x1000 + at));
  for (const auto& v : c.valid) {
    const auto at = static_cast<std::size_t>(v.offset);
    v.width == 2 ? p.i16(at, static_cast<int16_t>(v.value)) : p.i32(at, v.value);
  }
  return p;
}

int64_t Expected(const Payload& p, int at, int width) {
  const auto& b = p.bytes();
  const auto u = [&](int i) { return static_cast<uint32_t>(b[static_cast<std::size_t>(i)]); };
  if (width == 1) return u(at);
  if (width == 2) return static_cast<int16_t>(u(at) | u(at + 1) << 8);
  return static_cast<int32_t>(u(at) | u(at + 1) << 8 | u(at + 2) << 16 | u(at + 3) << 24);
}

std::string Hex(int32_t id) {
  char text[8];
  std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(id));
  return text;
}

const std::vector<RecordCase>& Cases() {
  static const std::vector<RecordCase> cases = {
      {0x0200, 32, false, {AT(0, Col)}},
      {0x0300, 12, false, {AT(0, CtrlEffect)}},
      {0x0301, 12, false, {AT(0, PilotLoc), AT(6, MPayload), AT(10, SPayload)}},
      {0x0302, 12, false, {AT(0, TankCap), AT(8, TankCapOther)}},
      {0x0302, 28, true, {AT(0, TankCap98)}},
      {0x0317,
       16,
       true,
       {AT(0, AutoPilot), AT(4, ApVsHold), AT(8, VS_ROC), AT(12, ApAutoThrottle)},
       {{0, 4, 1}}},
      {0x0325, 8, true, {AT(0, Opt0325), AT(4, Rec0325b)}},
      {0x0335, 12, true, {AT(0, SelNav), AT(8, SelNavOmi)}, {{0, 4, 1}, {4, 4, 2}, {8, 4, 0}}},
      {0x0340, 28, true, {AT(0, Opt0340)}},
      {0x1000,
       140,
       false,
       {AT(0, PnlCode),       AT(2, Rec1000a),    AT(8, RollMOI),     AT(12, RollDamper), AT(16, PitchMOI),
        AT(20, YawMOI),       AT(24, CdZeroLift), AT(26, DragScalar), AT(28, CdFlaps),    AT(30, CdGear),
        AT(32, CdInduced),    AT(34, CdSpoiler),  AT(36, Rec1000b),   AT(42, Rec1000c),   AT(48, StallClean),
        AT(50, StallDirty),   AT(52, MGLW),       AT(56, MGTOW),      AT(60, Rec1000d),   AT(62, Rec1000e),
        AT(68, ZFW),          AT(72, GearType),   AT(74, Winglets),   AT(76, StabArea),   AT(78, Canard),
        AT(80, StabMOI),      AT(82, StabLocn),   AT(84, StabSpan),   AT(86, TailArea),   AT(88, TailMOI),
        AT(90, TailLocn),     AT(92, WingSweep),  AT(94, WingLocn),   AT(96, WingMChord), AT(98, WingArea),
        AT(102, Dihedral),    AT(104, WingOther), AT(106, WingSpan),  AT(108, Rec1000f),  AT(110, Rec1000g),
        AT(114, CrashResist), AT(116, WingLoad),  AT(118, OSpeed),    AT(122, IMroll),    AT(124, IMpitch),
        AT(126, IMyaw),       AT(128, Rec1000h),  AT(134, Rec1000i),  AT(136, Rec1000j)},
       {{0, 2, 60}, {78, 2, 1}}},
      {0x1001, 16, false, {AT(0, RollMOI), AT(4, PitchMOI), AT(8, YawMOI), AT(12, RollDamper)}},
      {0x1002, 48, false, {AT(0, Eng1Loc98), AT(12, Eng2Loc98), AT(24, Eng3Loc98), AT(36, Eng4Loc98)}},
      {0x1003,
       48,
       false,
       {AT(0, FuelCentreLoc), AT(12, FuelMainLoc98), AT(24, FuelAuxLoc98), AT(36, OtherLoc98)}},
      {0x1004,
       80,
       false,
       {AT(0, Rec1004_0), AT(4, Opt1004), AT(8, RGear98), AT(20, CGear98), AT(32, Rec1004_32),
        AT(40, Rec1004_40), AT(48, Rec1004_48), Element(56, "MGImpact(0)", &Aircraft::MGImpact, 0),
        Element(60, "MGImpact(1)", &Aircraft::MGImpact, 1), AT(64, Rec1004_64),
        Element(68, "CGImpact(0)", &Aircraft::CGImpact, 0),
        Element(72, "CGImpact(1)", &Aircraft::CGImpact, 1), AT(76, Rec1004_76)}},
      {0x1005,
       80,
       false,
       {AT(0, NoseScrape98), AT(12, NoseScrapeExt), AT(16, TailScrape98), AT(28, TailScrapeExt),
        AT(32, WingScrape98), AT(44, WingScrapeExt), AT(48, UpperScrape), AT(60, UpperScrapeExt),
        AT(64, LowerScrape), AT(76, LowerScrapeExt)}},
      {0x1100,
       240,
       false,
       {AT(0, Rec1101),
        AT(2, Rec1102),
        AT(6, Rec1103),
        AT(8, Rec1104),
        AT(12, Rec1105),
        AT(14, HStabLift),
        AT(16, FlapsLift),
        AT(18, Rec1108),
        AT(24, AileronLift),
        AT(26, Rec1112),
        AT(30, Rec1113),
        AT(32, WingLift),
        AT(34, Rec1115),
        AT(36, Rec1116),
        AT(40, Rec1117),
        AT(44, Rec1119),
        AT(48, Rec1120),
        AT(50, Rec1121),
        AT(54, Rec1122),
        AT(56, Rec1123),
        AT(76, Rec1128),
        AT(80, MomFlap),
        AT(82, MomGear),
        AT(84, Rec1132),
        AT(88, Rec1133),
        AT(96, Rec1137),
        AT(100, Rec1138),
        AT(104, Rec1140),
        AT(108, Rec1142),
        AT(112, Rec1143),
        AT(118, Rec1146),
        AT(122, Rec1148),
        AT(130, Rec1152),
        AT(138, Rec1154),
        AT(142, FuelMainLoc),
        AT(148, FuelAuxLoc),
        AT(154, OtherLoc),
        AT(160, Eng1Loc),
        AT(166, Eng2Loc),
        AT(172, Eng3Loc),
        AT(178, Eng4Loc),
        AT(184, RGear),
        AT(190, CGear),
        Element(196, "MGImpact(0)", &Aircraft::MGImpact, 0),
        Element(200, "MGImpact(1)", &Aircraft::MGImpact, 1),
        Element(204, "CGImpact(0)", &Aircraft::CGImpact, 0),
        Element(208, "CGImpact(1)", &Aircraft::CGImpact, 1),
        AT(212, Rec1169),
        AT(214, TailScrape),
        AT(220, NoseScrape),
        AT(226, WingScrape),
        AT(232, Rec1173)}},
      {0x1101, 250, true, {AT(0, Rec1101_0),     AT(4, Rec1101_4),     AT(8, Rec1101_8),
                           AT(12, Rec1101_12),   AT(28, Rec1101_28),   AT(32, Rec1101_32),
                           AT(82, Rec1101_82),   AT(90, Rec1101_90),   AT(94, Rec1101_94),
                           AT(110, Rec1101_110), AT(114, Rec1101_114), AT(126, Rec1101_126),
                           AT(134, Rec1101_134), AT(154, Rec1101_154), AT(202, Rec1101_202),
                           AT(206, Rec1101_206), AT(212, Rec1101_212), AT(228, Rec1101_228),
                           AT(232, Rec1101_232), AT(242, Rec1101_242)}},
      {0x1199, 840, false, {AT(0, Rec1199)}},
      {0x1200, 672, false, {AT(0, Rec1200)}},
      {0x1201, 36, false, {AT(0, Rec1201)}},
      {0x1202, 4, false, {AT(0, YawDamper)}},
      {0x1203, 36, false, {AT(0, Rec1203a), AT(32, Rec1203b)}},
      {0x1204, 30, false, {AT(0, Rec1204a), AT(12, Rec1204b), AT(18, Rec1204c)}},
      {0x1205, 18, false, {AT(0, Rec1205a), AT(16, Rec1205b)}},
      {0x1206, 16, false, {AT(0, Rec1206)}},
      {0x1400, 64, false, {AT(0, Rec1400)}},
      {0x1401, 64, false, {AT(0, Rec1401)}},
      {0x1402, 128, false, {AT(0, Rec1402)}},
      {0x1403, 104, false, {AT(0, Rec1403)}},
      {0x1404, 48, false, {AT(0, Rec1404)}},
      {0x0400, 34, false, {AT(0, TableA01)}},
      {0x0401, 34, false, {AT(0, TableA02)}},
      {0x0402, 66, false, {AT(0, TableA03)}},
      {0x0410, 34, false, {AT(0, TableA04)}},
      {0x0411, 34, false, {AT(0, TableA05)}},
      {0x0412, 34, false, {AT(0, TableA06)}},
      {0x0413, 34, false, {AT(0, TableA07)}},
      {0x0420, 34, false, {AT(0, TableA09)}},
      {0x0421, 34, false, {AT(0, TableA10)}},
      {0x0422, 34, false, {AT(0, TableA11)}},
      {0x0423, 34, false, {AT(0, TableA12)}},
      {0x0430, 34, false, {AT(0, TableA13)}},
      {0x0431, 34, false, {AT(0, TableA14)}},
      {0x0432, 34, false, {AT(0, TableA15)}},
      {0x0433, 34, false, {AT(0, TableA16)}},
      {0x0440, 34, false, {AT(0, TableA17)}},
      {0x0441, 34, false, {AT(0, TableA18)}},
      {0x0442, 34, false, {AT(0, TableA19)}},
      {0x0443, 34, false, {AT(0, TableA20)}},
      {0x0450, 34, false, {AT(0, TableA21)}},
      {0x0451, 34, false, {AT(0, TableA22)}},
      {0x0452, 34, false, {AT(0, TableA23)}},
      {0x0453, 34, false, {AT(0, TableA24)}},
      {0x0454, 34, false, {AT(0, TableA25)}},
      {0x0455, 34, false, {AT(0, TableA25a)}},
      {0x0459, 34, false, {AT(0, TableA25c)}},
      {0x0460, 34, false, {AT(0, TableA26)}},
      {0x0461, 34, false, {AT(0, TableA27)}},
      {0x0462, 34, false, {AT(0, TableA28)}},
      {0x0463, 34, false, {AT(0, TableA33)}},
      {0x0464, 34, false, {AT(0, TableA34)}},
      {0x0465, 34, false, {AT(0, TableA34a)}},
      {0x0470, 66, false, {AT(0, TableA35)}},
      {0x0471, 34, false, {AT(0, TableA36)}},
      {0x0472, 34, false, {AT(0, TableA37)}},
      {0x0500,
       58,
       false,
       {AT(0, ROPressScal), AT(2, ROTempScal), AT(4, Rs0500_3), AT(14, HighRPM), AT(16, Rs0500_9),
        AT(30, ShaftHP), AT(32, Rs0500_17), AT(34, PropDiam), AT(36, EGTscalar), AT(38, Rs0500_21),
        AT(52, Rs0500_27), AT(54, Rs0500_28), AT(56, Rs0500_29)}},
      {0x0500,
       66,
       true,
       {AT(0, ROPressScal), AT(2, ROTempScal), AT(4, Rs0500_3), AT(14, HighRPM), AT(16, Rs0500_9),
        AT(30, ShaftHP), AT(32, Rs0500_17), AT(34, PropDiam), AT(36, Rs0500_19), AT(44, EGTscalar),
        AT(46, Rs0500_21), AT(60, Rs0500_27), AT(62, Rs0500_28), AT(64, Rs0500_29)}},
      {0x0501, 34, false, {AT(0, TableR02)}},
      {0x0502, 34, false, {AT(0, TableR03)}},
      {0x0503, 162, false, {AT(0, Tab0503)}},
      {0x0504, 162, false, {AT(0, Tab0504)}},
      {0x0600,
       44,
       false,
       {AT(0, OilPressScal), AT(2, OilPressLimit1), AT(4, OilPressLimit2), AT(6, Rec0600d),
        AT(8, OilTempUnit), AT(10, N2warmup), AT(12, N2spool), AT(14, N1spool), AT(16, Rec0600i),
        AT(18, OilPGaugeScale), AT(20, Rec0600k), AT(22, N2fuel), AT(24, Rec0600m), AT(36, N2flameout),
        AT(38, N1thrustMax), AT(40, N1TempScalar), AT(42, N1SpecFC)}},
      {0x0600, 84, true, {AT(0, Rec0600_98)}},
      {0x0601, 34, false, {AT(0, TableJ01)}},
      {0x0602, 34, false, {AT(0, TableJ02)}},
      {0x0603, 34, false, {AT(0, TableJ03)}},
      {0x0604, 34, false, {AT(0, TableJ04)}},
      {0x0605, 34, false, {AT(0, TableJ05)}},
      {0x0606, 34, false, {AT(0, TableJ06)}},
  };
  return cases;
}

// The record alone, after a record that makes the file FS98 where the case needs that form.
int ReadAlone(const RecordCase& c, const Payload& payload, Aircraft& a) {
  Fs6File f;
  if (c.fs98) f.text(0x0104, "src");
  f.record(c.id, payload);
  a.Version = kVersionFs95;
  a.AirFileLength = static_cast<int32_t>(f.bytes().size());
  return ReadFs6Records(f.bytes(), a);
}

TEST(Fs6Offsets, EveryFieldOfEveryFixedRecordIsReadAtItsOffset) {
  for (const RecordCase& c : Cases()) {
    const std::string record = Hex(c.id) + (c.fs98 ? " (FS98 form)" : "");
    const Payload payload = DistinctWords(c);
    Aircraft a;
    ASSERT_EQ(ReadAlone(c, payload, a), 0) << record;
    int covered = 0;
    for (const FieldAt& f : c.fields) {
      for (int i = 0; i < f.count; ++i) {
        const int at = f.offset + i * f.width;
        EXPECT_EQ(f.element(a, i), Expected(payload, at, f.width))
            << record << " " << f.name << "[" << i << "] at offset " << at;
      }
      covered += f.width * f.count;
    }
    // The fields named cover the layout whole: no offset is left untested.
    EXPECT_EQ(covered, c.length) << record;
  }
}

// The FS98 turbine record keeps its twenty named values as 32-bit cells, in the documented order.
TEST(Fs6Offsets, Fs98TurbineCellsGoToTheirFieldsInOrder) {
  Payload p(84);
  for (int cell = 0; cell < 21; ++cell) p.i32(static_cast<std::size_t>(cell * 4), 100 + cell);
  Aircraft a;
  ASSERT_EQ(ReadAlone({0x0600, 84, true, {}}, p, a), 0);
  const int64_t named[] = {a.OilPressScal, a.OilPressLimit1, a.OilPressLimit2, a.Rec0600d,     a.OilTempUnit,
                           a.N2warmup,     a.N2spool,        a.N1spool,        a.Rec0600i,     a.N2fuel,
                           a.Rec0600m[0],  a.Rec0600m[1],    a.Rec0600m[2],    a.Rec0600m[3],  a.Rec0600m[4],
                           a.Rec0600m[5],  a.N2flameout,     a.N1thrustMax,    a.N1TempScalar, a.N1SpecFC};
  for (int cell = 0; cell < 20; ++cell) EXPECT_EQ(named[cell], 100 + cell) << "cell " << cell;
}

}  // namespace
}  // namespace air
