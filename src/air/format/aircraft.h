// The aircraft document: the single in-memory copy of the open .AIR file.
//
// Every field is declared once in the lists below; the struct members, the presence-flag reset and the
// field-by-field visitors (the JSON dump, tests) are all generated from these lists, so a field cannot
// be added in one place and forgotten in another.
#pragma once

#include <cstdint>

#include "air/format/field_types.h"

namespace air {

// F(type, name). Raw file units unless a comment says otherwise.
#define KELVARO_IDENTIFICATION_FIELDS(F) \
  F(Text, CraftName)                     \
  F(Text, Description)                   \
  F(Text, F6PerfSpec)                    \
  F(Text, RegNum)                        \
  F(Text, SimName)                       \
  F(Text, ComplexModel)                  \
  F(Text, SimpleModel)                   \
  F(Text, CrashModel)                    \
  F(Text, SourceName)                    \
  F(int32_t, Opt0105)                    \
  F(Text, Rec1300Text)                   \
  F(FixedText<30>, Fs5CraftName)         \
  F(FixedText<28>, Fs5SimName)           \
  F(FixedText<8>, Fs5RegNum)             \
  F(FixedText<26>, AIRfileName)          \
  F(int16_t, SimpleID)                   \
  F(int16_t, ComplexID)                  \
  F(int16_t, CrashID)                    \
  F(int16_t, Fs5LayoutCode)              \
  F(uint8_t, Fs5DescriptionLen)          \
  F(FixedText<255>, Fs5Description)      \
  F(PerfSpecLines, PerfSpec)

#define KELVARO_CONFIGURATION_FIELDS(F) \
  F(I16s<16>, Col)                      \
  F(I16s<6>, CtrlEffect)                \
  F(I16s<3>, PilotLoc)                  \
  F(int32_t, MPayload)                  \
  F(int16_t, SPayload)                  \
  F(I16s<4>, TankCap)                   \
  F(I16s<2>, TankCapOther)              \
  F(int32_t, TankCapCentre)             \
  F(I32s<7>, TankCap98)                 \
  F(uint8_t, EngineType)                \
  F(int16_t, NumEngines)                \
  F(int16_t, FuelDen)                   \
  F(int16_t, RevThrust)                 \
  F(int16_t, LandMe)                    \
  F(int16_t, FlapNotches)               \
  F(int32_t, MMO)                       \
  F(int32_t, AutoPilot)                 \
  F(int32_t, ApVsHold)                  \
  F(int32_t, VS_ROC)                    \
  F(int32_t, ApAutoThrottle)            \
  F(int32_t, FlapFit)                   \
  F(int32_t, Opt0319)                   \
  F(Text, Rec0320Text)                  \
  F(int32_t, MixType)                   \
  F(int32_t, Opt0322)                   \
  F(int32_t, Opt0323)                   \
  F(int32_t, Opt0324)                   \
  F(int32_t, Opt0325)                   \
  F(int32_t, Rec0325b)                  \
  F(Text, Rec0325Text)                  \
  F(int32_t, SpoilerFit)                \
  F(int32_t, WheelSteer)                \
  F(I32s<3>, Opt0329)                   \
  F(int32_t, PropAuto)                  \
  F(int16_t, PropType)                  \
  F(int32_t, Opt0331)                   \
  F(int32_t, WheelBrake)                \
  F(I32s<2>, Opt0333)                   \
  F(int32_t, Nav2)                      \
  F(I32s<2>, SelNav)                    \
  F(int32_t, SelNavOmi)                 \
  F(int32_t, Opt0337)                   \
  F(int32_t, Opt0338)                   \
  F(I32s<2>, Opt0339)                   \
  F(I16s<14>, Opt0340)                  \
  F(Text, Rec0341Text)                  \
  F(Text, Rec0342Text)                  \
  F(Text, Rec0343Text)                  \
  F(int32_t, Opt0344)

#define KELVARO_PRIMARY_AERO_FIELDS(F) \
  F(int16_t, PnlCode)                  \
  F(I16s<3>, Rec1000a)                 \
  F(int32_t, RollMOI)                  \
  F(int32_t, RollDamper)               \
  F(int32_t, PitchMOI)                 \
  F(int32_t, YawMOI)                   \
  F(int16_t, CdZeroLift)               \
  F(int16_t, DragScalar)               \
  F(int16_t, CdFlaps)                  \
  F(int16_t, CdGear)                   \
  F(int16_t, CdInduced)                \
  F(int16_t, CdSpoiler)                \
  F(I16s<3>, Rec1000b)                 \
  F(I16s<3>, Rec1000c)                 \
  F(int16_t, StallClean)               \
  F(int16_t, StallDirty)               \
  F(int32_t, MGLW)                     \
  F(int32_t, MGTOW)                    \
  F(int16_t, Rec1000d)                 \
  F(I16s<3>, Rec1000e)                 \
  F(int32_t, ZFW)                      \
  F(int16_t, GearType)                 \
  F(int16_t, Winglets)                 \
  F(int16_t, StabArea)                 \
  F(int16_t, Canard)                   \
  F(int16_t, StabMOI)                  \
  F(int16_t, StabLocn)                 \
  F(int16_t, StabSpan)                 \
  F(int16_t, TailArea)                 \
  F(int16_t, TailMOI)                  \
  F(int16_t, TailLocn)                 \
  F(int16_t, WingSweep)                \
  F(int16_t, WingLocn)                 \
  F(int16_t, WingMChord)               \
  F(int32_t, WingArea)                 \
  F(int16_t, Dihedral)                 \
  F(int16_t, WingOther)                \
  F(int16_t, WingSpan)                 \
  F(int16_t, Rec1000f)                 \
  F(int32_t, Rec1000g)                 \
  F(int16_t, CrashResist)              \
  F(int16_t, WingLoad)                 \
  F(int32_t, OSpeed)                   \
  F(int16_t, IMroll)                   \
  F(int16_t, IMpitch)                  \
  F(int16_t, IMyaw)                    \
  F(I16s<3>, Rec1000h)                 \
  F(int16_t, Rec1000i)                 \
  F(I16s<2>, Rec1000j)                 \
  F(int16_t, WingAspect)               \
  F(int16_t, DihedScalar)

#define KELVARO_FS98_EXTENSION_FIELDS(F) \
  F(I32s<3>, Eng1Loc98)                  \
  F(I32s<3>, Eng2Loc98)                  \
  F(I32s<3>, Eng3Loc98)                  \
  F(I32s<3>, Eng4Loc98)                  \
  F(I32s<3>, FuelCentreLoc)              \
  F(I32s<3>, FuelMainLoc98)              \
  F(I32s<3>, FuelAuxLoc98)               \
  F(I32s<3>, OtherLoc98)                 \
  F(int32_t, Rec1004_0)                  \
  F(int32_t, Opt1004)                    \
  F(I32s<3>, RGear98)                    \
  F(I32s<3>, CGear98)                    \
  F(I32s<2>, Rec1004_32)                 \
  F(I32s<2>, Rec1004_40)                 \
  F(I32s<2>, Rec1004_48)                 \
  F(int32_t, Rec1004_64)                 \
  F(int32_t, Rec1004_76)                 \
  F(I32s<3>, NoseScrape98)               \
  F(I32s<3>, TailScrape98)               \
  F(I32s<3>, WingScrape98)               \
  F(I32s<3>, UpperScrape)                \
  F(I32s<3>, LowerScrape)                \
  F(I16s<2>, NoseScrapeExt)              \
  F(I16s<2>, TailScrapeExt)              \
  F(I16s<2>, WingScrapeExt)              \
  F(I16s<2>, UpperScrapeExt)             \
  F(I16s<2>, LowerScrapeExt)

#define KELVARO_SECONDARY_AERO_FIELDS(F) \
  F(int16_t, Rec1101)                    \
  F(int32_t, Rec1102)                    \
  F(int16_t, Rec1103)                    \
  F(int32_t, Rec1104)                    \
  F(int16_t, Rec1105)                    \
  F(int16_t, HStabLift)                  \
  F(int16_t, FlapsLift)                  \
  F(I16s<3>, Rec1108)                    \
  F(int16_t, AileronLift)                \
  F(int32_t, Rec1112)                    \
  F(int16_t, Rec1113)                    \
  F(int16_t, WingLift)                   \
  F(int16_t, Rec1115)                    \
  F(int32_t, Rec1116)                    \
  F(I16s<2>, Rec1117)                    \
  F(int32_t, Rec1119)                    \
  F(int16_t, Rec1120)                    \
  F(int32_t, Rec1121)                    \
  F(int16_t, Rec1122)                    \
  F(I32s<5>, Rec1123)                    \
  F(I16s<2>, Rec1128)                    \
  F(int16_t, MomFlap)                    \
  F(int16_t, MomGear)                    \
  F(int32_t, Rec1132)                    \
  F(I16s<4>, Rec1133)                    \
  F(int32_t, Rec1137)                    \
  F(I16s<2>, Rec1138)                    \
  F(I16s<2>, Rec1140)                    \
  F(int32_t, Rec1142)                    \
  F(I16s<3>, Rec1143)                    \
  F(I16s<2>, Rec1146)                    \
  F(I16s<4>, Rec1148)                    \
  F(I32s<2>, Rec1152)                    \
  F(I16s<2>, Rec1154)                    \
  F(I16s<3>, FuelMainLoc)                \
  F(I16s<3>, FuelAuxLoc)                 \
  F(I16s<3>, OtherLoc)                   \
  F(I16s<3>, Eng1Loc)                    \
  F(I16s<3>, Eng2Loc)                    \
  F(I16s<3>, Eng3Loc)                    \
  F(I16s<3>, Eng4Loc)                    \
  F(I16s<3>, RGear)                      \
  F(I16s<3>, CGear)                      \
  F(I32s<2>, MGImpact)                   \
  F(I32s<2>, CGImpact)                   \
  F(int16_t, Rec1169)                    \
  F(I16s<3>, TailScrape)                 \
  F(I16s<3>, NoseScrape)                 \
  F(I16s<3>, WingScrape)                 \
  F(I16s<4>, Rec1173)                    \
  F(int16_t, Fs5Rec1102)                 \
  F(int16_t, Fs5Rec1104)                 \
  F(int16_t, Fs5Rec1112)                 \
  F(int16_t, Fs5Rec1116)                 \
  F(int16_t, Fs5Rec1119)                 \
  F(int16_t, Fs5Rec1121)                 \
  F(I16s<5>, Fs5Rec1123)                 \
  F(int16_t, Fs5Rec1132)                 \
  F(int16_t, Fs5Rec1137)                 \
  F(int16_t, Fs5Rec1142)                 \
  F(I16s<2>, Fs5Rec1152)                 \
  F(int16_t, Fs5MGImpact1)               \
  F(int16_t, Fs5CGImpact1)               \
  F(int16_t, Fs5WingArea)                \
  F(int16_t, Fs5OSpeed)                  \
  F(int16_t, Fs5Mmo)

#define KELVARO_REC1101_FIELDS(F) \
  F(I16s<2>, Rec1101_0)           \
  F(int32_t, Rec1101_4)           \
  F(I16s<2>, Rec1101_8)           \
  F(I16s<8>, Rec1101_12)          \
  F(int32_t, Rec1101_28)          \
  F(I16s<25>, Rec1101_32)         \
  F(I32s<2>, Rec1101_82)          \
  F(I16s<2>, Rec1101_90)          \
  F(I16s<8>, Rec1101_94)          \
  F(I16s<2>, Rec1101_110)         \
  F(I32s<3>, Rec1101_114)         \
  F(I16s<4>, Rec1101_126)         \
  F(I32s<5>, Rec1101_134)         \
  F(I16s<24>, Rec1101_154)        \
  F(int32_t, Rec1101_202)         \
  F(I16s<3>, Rec1101_206)         \
  F(I16s<8>, Rec1101_212)         \
  F(int32_t, Rec1101_228)         \
  F(I16s<5>, Rec1101_232)         \
  F(I32s<2>, Rec1101_242)

#define KELVARO_FS98_KEPT_FIELDS(F) \
  F(I16s<420>, Rec1199)             \
  F(I16s<336>, Rec1200)             \
  F(I16s<18>, Rec1201)              \
  F(int32_t, YawDamper)             \
  F(I16s<16>, Rec1203a)             \
  F(I16s<2>, Rec1203b)              \
  F(I32s<3>, Rec1204a)              \
  F(I16s<3>, Rec1204b)              \
  F(I32s<3>, Rec1204c)              \
  F(I32s<4>, Rec1205a)              \
  F(int16_t, Rec1205b)              \
  F(I32s<4>, Rec1206)               \
  F(I16s<32>, Rec1400)              \
  F(I16s<32>, Rec1401)              \
  F(I16s<64>, Rec1402)              \
  F(I16s<52>, Rec1403)              \
  F(I16s<24>, Rec1404)

#define KELVARO_TABLE_FIELDS(F) \
  F(I16s<17>, TableA01)         \
  F(I16s<17>, TableA02)         \
  F(I16s<33>, TableA03)         \
  F(Text, TableA03New)          \
  F(I16s<17>, TableA04)         \
  F(I16s<17>, TableA05)         \
  F(I16s<17>, TableA06)         \
  F(I16s<17>, TableA07)         \
  F(I16s<17>, TableA08)         \
  F(I16s<17>, TableA09)         \
  F(I16s<17>, TableA10)         \
  F(I16s<17>, TableA11)         \
  F(I16s<17>, TableA12)         \
  F(I16s<17>, TableA13)         \
  F(I16s<17>, TableA14)         \
  F(I16s<17>, TableA15)         \
  F(I16s<17>, TableA16)         \
  F(I16s<17>, TableA17)         \
  F(I16s<17>, TableA18)         \
  F(I16s<17>, TableA19)         \
  F(I16s<17>, TableA20)         \
  F(I16s<17>, TableA21)         \
  F(I16s<17>, TableA22)         \
  F(I16s<17>, TableA23)         \
  F(I16s<17>, TableA24)         \
  F(I16s<17>, TableA25)         \
  F(I16s<17>, TableA25a)        \
  F(Text, TableA25b)            \
  F(I16s<17>, TableA25c)        \
  F(I16s<17>, TableA26)         \
  F(I16s<17>, TableA27)         \
  F(I16s<17>, TableA28)         \
  F(I16s<33>, TableA29)         \
  F(I16s<17>, TableA30)         \
  F(I16s<25>, TableA31)         \
  F(I16s<9>, TableA32)          \
  F(I16s<17>, TableA33)         \
  F(I16s<17>, TableA34)         \
  F(I16s<17>, TableA34a)        \
  F(I16s<33>, TableA35)         \
  F(I16s<17>, TableA36)         \
  F(I16s<17>, TableA37)         \
  F(Text, TableA38)             \
  F(Text, TableA01Text)         \
  F(Text, TableA02Text)         \
  F(Text, TableA22Text)         \
  F(Text, TableA26Text)         \
  F(Text, TableA34Text)         \
  F(int16_t, Fs5TabWord)

#define KELVARO_ENGINE_FIELDS(F) \
  F(int16_t, ROPressScal)        \
  F(int16_t, ROTempScal)         \
  F(I16s<5>, Rs0500_3)           \
  F(int16_t, HighRPM)            \
  F(I16s<7>, Rs0500_9)           \
  F(int16_t, ShaftHP)            \
  F(int16_t, Rs0500_17)          \
  F(int16_t, PropDiam)           \
  F(I16s<4>, Rs0500_19)          \
  F(int16_t, EGTscalar)          \
  F(I16s<7>, Rs0500_21)          \
  F(int16_t, Rs0500_27)          \
  F(int16_t, Rs0500_28)          \
  F(int16_t, Rs0500_29)          \
  F(I16s<17>, TableR01)          \
  F(I16s<17>, TableR02)          \
  F(I16s<17>, TableR03)          \
  F(I16s<17>, TableR04)          \
  F(I16s<17>, TableR05)          \
  F(I16Grid, Tab0503)            \
  F(I16Grid, Tab0504)            \
  F(int16_t, OilPressScal)       \
  F(int16_t, OilPressLimit1)     \
  F(int16_t, OilPressLimit2)     \
  F(int16_t, Rec0600d)           \
  F(int16_t, OilTempUnit)        \
  F(int16_t, N2warmup)           \
  F(int16_t, N2spool)            \
  F(int16_t, N1spool)            \
  F(int16_t, Rec0600i)           \
  F(int16_t, OilPGaugeScale)     \
  F(int16_t, Rec0600k)           \
  F(int16_t, N2fuel)             \
  F(I16s<6>, Rec0600m)           \
  F(int16_t, N2flameout)         \
  F(int16_t, N1thrustMax)        \
  F(int16_t, N1TempScalar)       \
  F(int16_t, N1SpecFC)           \
  F(I32s<21>, Rec0600_98)        \
  F(I16s<17>, TableJ01)          \
  F(I16s<17>, TableJ02)          \
  F(I16s<17>, TableJ03)          \
  F(I16s<17>, TableJ04)          \
  F(I16s<17>, TableJ05)          \
  F(I16s<17>, TableJ06)          \
  F(int32_t, FuelMainTotal)      \
  F(int32_t, FuelAuxTotal)       \
  F(int32_t, FuelTotal)          \
  F(int32_t, N1thrustTotal)

#define KELVARO_CONTAINER_FIELDS(F) \
  F(int32_t, HdrDataEnd)            \
  F(int16_t, HdrSectionCount)       \
  F(I16s<3>, HdrWords)              \
  F(SectTable, Sect)                \
  F(I32s<5>, SectStart)             \
  F(I32s<5>, SectLength)            \
  F(SectCopies, SectRaw)            \
  F(I16s<21>, MainHead)             \
  F(int16_t, MainWord100)           \
  F(I16s<8>, MainTrailer)

#define KELVARO_WEXO_FIELDS(F) \
  F(int16_t, WexoTplFlag)      \
  F(int16_t, WexoTplWord)      \
  F(int32_t, WexoTplSeed)      \
  F(I16s<262>, WexoTplCipher)  \
  F(I16s<262>, WexoTpl)        \
  F(int32_t, WexoExtraLen)     \
  F(int16_t, WexoExtraFlag)    \
  F(int32_t, WexoExtraSeed)    \
  F(I16Vec, WexoExtraCipher)   \
  F(I16Vec, WexoExtra)         \
  F(ByteBlock, WexoTail)       \
  F(int16_t, WexoTpl18)        \
  F(int16_t, WexoTpl19)        \
  F(int16_t, WexoTpl20)        \
  F(int16_t, WexoTpl70)        \
  F(int16_t, WexoTpl71)        \
  F(int16_t, WexoIMpitch)      \
  F(int16_t, WexoIMroll)       \
  F(int16_t, WexoIMyaw)        \
  F(int16_t, FSPitchStab)      \
  F(int16_t, FSRollStab)       \
  F(int16_t, FSYawStab)

// clang-format off
#define KELVARO_AIRCRAFT_FIELDS(F)  \
  KELVARO_IDENTIFICATION_FIELDS(F)  \
  KELVARO_CONFIGURATION_FIELDS(F)   \
  KELVARO_PRIMARY_AERO_FIELDS(F)    \
  KELVARO_FS98_EXTENSION_FIELDS(F)  \
  KELVARO_SECONDARY_AERO_FIELDS(F)  \
  KELVARO_REC1101_FIELDS(F)         \
  KELVARO_FS98_KEPT_FIELDS(F)       \
  KELVARO_TABLE_FIELDS(F)           \
  KELVARO_ENGINE_FIELDS(F)          \
  KELVARO_CONTAINER_FIELDS(F)       \
  KELVARO_WEXO_FIELDS(F)

// Presence flags of the optional FS6 records, by record identifier.
#define KELVARO_PRESENCE_FLAGS(P)                                                                         \
  P(0102) P(0103) P(0104) P(0105) P(0200) P(0300) P(0315) P(0320) P(0321) P(0322) P(0323) P(0324)         \
  P(0325) P(0329) P(0330) P(0337) P(0338) P(0339) P(0340) P(0341) P(0342) P(0343) P(0344) P(0400)         \
  P(0401) P(0402) P(0404) P(0431) P(0432) P(0451) P(0455) P(0456) P(0459) P(0460) P(0464) P(0465)         \
  P(0470) P(0471) P(0472) P(0473) P(0500) P(0501) P(0502) P(0503) P(0504) P(0600) P(0601) P(0602)         \
  P(0603) P(0604) P(0605) P(0606) P(1000) P(1001) P(1002) P(1003) P(1004) P(1005) P(1100) P(1101)         \
  P(1199) P(1200) P(1201) P(1202) P(1203) P(1204) P(1205) P(1206) P(1300) P(1400) P(1401) P(1402)         \
  P(1403) P(1404)
// clang-format on

using PerfSpecLines = std::array<FixedText<40>, 8>;
using SectTable = std::array<SectEntry, 5>;
using SectCopies = std::array<ByteBlock, 4>;

// Version codes of the open file.
enum VersionCode : int {
  kVersionUnknown = 0,
  kVersionFs50 = 49,
  kVersionFs50a = 50,
  kVersionFs51 = 51,
  kVersionWexo = 59,
  kVersionFs95 = 60,
  kVersionFs98 = 61,
};

struct Aircraft {
#define KELVARO_DECLARE_FIELD(type, name) type name{};
  KELVARO_AIRCRAFT_FIELDS(KELVARO_DECLARE_FIELD)
#undef KELVARO_DECLARE_FIELD

#define KELVARO_DECLARE_FLAG(id) bool Has##id = false;
  KELVARO_PRESENCE_FLAGS(KELVARO_DECLARE_FLAG)
#undef KELVARO_DECLARE_FLAG

  int Version = kVersionUnknown;
  int PnlIndex = 0;
  int32_t AirFileLength = 0;

  // Called by the open flow once the version is known to be supported, before any reader runs.
  void ResetForOpen();
  // Called first by the FS6 reader.
  void ResetForFs6Read();
  // FuelMainTotal, FuelAuxTotal and FuelTotal from the tank capacities (with the centre tank when asked).
  void RecomputeFuelTotals(bool withCentreTank);
};

// Calls visit(name, field) for every document field in declaration order, then visitFlag(name, flag)
// for every presence flag.
template <class Doc, class Visit, class VisitFlag>
void VisitFields(Doc& a, Visit&& visit, VisitFlag&& visitFlag) {
#define KELVARO_VISIT_FIELD(type, name) visit(#name, a.name);
  KELVARO_AIRCRAFT_FIELDS(KELVARO_VISIT_FIELD)
#undef KELVARO_VISIT_FIELD
#define KELVARO_VISIT_FLAG(id) visitFlag("Has" #id, a.Has##id);
  KELVARO_PRESENCE_FLAGS(KELVARO_VISIT_FLAG)
#undef KELVARO_VISIT_FLAG
}

// The documented name of the field at `field`, an element of an array with its number in parentheses
// (`SelNav(1)`); empty for an address outside the document's fields.
std::string FieldNameAt(const Aircraft& a, const void* field);

}  // namespace air
