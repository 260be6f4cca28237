#include "air/format/fs5_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "air/flow/messages.h"
#include "air/flow/session.h"
#include "app/command_line.h"
#include "support/fs5_fixture.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"

namespace air {
namespace {

namespace fs = std::filesystem;
using testing_support::Bytes;
using testing_support::Fs5Blocks;
using testing_support::Fs5Fixture;
using testing_support::Fs5PatternWord;
using testing_support::kFs5ComplexId;
using testing_support::kFs5FixtureTitle;
using testing_support::ScriptedHost;

int16_t P(std::size_t mainOffset) {
  return Fs5PatternWord(mainOffset);
}

int32_t P32(std::size_t mainOffset) {
  return static_cast<int32_t>(static_cast<uint16_t>(P(mainOffset)) |
                              (static_cast<uint32_t>(static_cast<uint16_t>(P(mainOffset + 2))) << 16));
}

// Bytes of a file image as a text, to compare with fixed-text fields.
std::string Slice(const Bytes& b, std::size_t from, std::size_t n) {
  return std::string(b.begin() + static_cast<std::ptrdiff_t>(from),
                     b.begin() + static_cast<std::ptrdiff_t>(from + n));
}

class Fs5Test : public ::testing::Test {
 protected:
  std::string Put(const std::string& name, const Bytes& bytes) { return dir_.put(name, bytes); }

  // Runs the open flow's detection and container-header reader on `bytes`, then the FS5 reader.
  // A fresh document unless `keepDocument`: the open flow overwrites the previous file's in place.
  int Read(const Bytes& bytes, bool keepDocument = false) {
    if (!keepDocument) session.doc = Aircraft{};
    EXPECT_TRUE(session.ChooseAndOpenFile(Put("in.air", bytes)));
    session.doc.Version = session.DetectVersion();
    EXPECT_EQ(session.ReadContainerHeader(), 0);
    const int64_t readOffset = 12 + 6 * int64_t{std::clamp<int16_t>(doc().HdrSectionCount, 0, 5)} + 102;
    return ReadFs5File(bytes, readOffset, doc());
  }
  int Read(const Fs5Fixture& f) { return Read(f.bytes()); }

  Aircraft& doc() { return session.doc; }
  Bytes Write(const std::string& title = kFs5FixtureTitle) { return WriteFs5File(doc(), title); }

  testing_support::TempDir dir_;
  ScriptedHost host;
  AirSession session{host};
};

struct LayoutCase {
  int version;
  int16_t panelCode;
};
const LayoutCase kLayouts[] = {
    {49, 48}, {49, 50}, {49, 54}, {50, 66}, {50, 53}, {50, 49}, {51, 72}, {51, 50}, {51, 54},
};

TEST_F(Fs5Test, EveryBlockIsReadWhereItsVersionAndEngineTypePutIt) {
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(testing::Message() << "version " << c.version << " panel " << c.panelCode);
    const Fs5Fixture f(c.version, c.panelCode);
    const Fs5Blocks& b = f.blocks;
    ASSERT_EQ(Read(f), 0);
    const Aircraft& a = doc();
    EXPECT_EQ(a.Version, c.version);
    EXPECT_EQ(a.AIRfileName.str(), std::string("SIM\\FIXTURE.AIR") + '\0' + std::string(10, ' '));
    EXPECT_EQ(a.SimpleID, P(102 + 26));
    EXPECT_EQ(a.Col[0], P(102 + 34));
    EXPECT_EQ(a.MPayload, P32(102 + 84));
    EXPECT_EQ(a.TankCapOther[1], P(102 + 100));
    EXPECT_EQ(a.FuelDen, P(102 + 104));
    EXPECT_EQ(a.Fs5RegNum.str(), Slice(f.bytes(), f.main() + 102 + 106, 8));
    EXPECT_EQ(a.RevThrust, P(102 + 114));

    EXPECT_EQ(a.PnlCode, c.panelCode);
    EXPECT_EQ(a.RollMOI, P32(b.aero + 8));
    EXPECT_EQ(a.WingMChord, P(b.aero + 96));
    EXPECT_EQ(a.Fs5WingArea, P(b.aero + 98));
    EXPECT_EQ(a.WingSpan, P(b.aero + 104));
    EXPECT_EQ(a.WingLoad, P(b.aero + 110));
    EXPECT_EQ(a.Rec1000i, P(b.aero + 126));
    const I16s<2> noJ{};
    EXPECT_EQ(a.Rec1000j, c.version == 49 ? noJ : I16s<2>({P(b.aero + 128), P(b.aero + 130)}));

    EXPECT_EQ(a.Rec1101, P(b.secondary));
    EXPECT_EQ(a.Rec1123[4], P(b.secondary + 52));
    EXPECT_EQ(a.Rec1152[1], P(b.secondary + 92));
    EXPECT_EQ(a.Eng4Loc[2], P(b.secondary + 134));
    EXPECT_EQ(a.MGImpact[0], P32(b.secondary + 148));
    EXPECT_EQ(a.CGImpact[0], P32(b.secondary + 154));
    EXPECT_EQ(a.Rec1173[3], P(b.secondary + 186));

    EXPECT_EQ(a.TableA01[0], P(b.tables));
    EXPECT_EQ(a.TableA03[32], P(b.tables + 68 + 64));
    EXPECT_EQ(a.TableA29[0], P(b.tables + 984));
    EXPECT_EQ(a.TableA29[32], P(b.tables + 1048));
    if (c.version == 49) {
      EXPECT_EQ(a.Fs5TabWord, P(b.tables + 1050));
      EXPECT_EQ(a.TableA30[0], 0);
    } else {
      EXPECT_EQ(a.TableA30[0], P(b.tables + 1050));
      EXPECT_EQ(a.TableA31[24], P(b.tables + 1132));
      EXPECT_EQ(a.TableA32[8], P(b.tables + 1150));
    }

    EXPECT_EQ(a.EngineType, testing_support::Fs5EngineTypeOf(c.panelCode));
    if (a.EngineType == 0) {
      EXPECT_EQ(a.ROPressScal, P(b.engine));
      EXPECT_EQ(a.PropDiam, P(b.engine + 34));
      EXPECT_EQ(a.EGTscalar, P(b.engine + 36));
      EXPECT_EQ(a.TableR01[0], P(b.engine + 52));
      EXPECT_EQ(a.TableR05[16], P(b.engine + 220));
      EXPECT_EQ(a.Tab0503[0][0], P(b.engine + 222));
      EXPECT_EQ(a.Tab0504[8][8], P(b.engine + 544));
      EXPECT_EQ(a.OilPressScal, 0);
    } else if (a.EngineType == 1) {
      EXPECT_EQ(a.OilPressScal, P(b.engine));
      EXPECT_EQ(a.OilPGaugeScale, P(b.engine + 18));
      EXPECT_EQ(a.N2flameout, P(b.engine + 36));
      EXPECT_EQ(a.TableJ01[0], P(b.engine + 38));
      EXPECT_EQ(a.TableJ06[16], P(b.engine + 240));
      EXPECT_EQ(a.N1thrustMax, 0);
      EXPECT_EQ(a.ROPressScal, 0);
    } else {
      EXPECT_EQ(a.ROPressScal, 0);
      EXPECT_EQ(a.OilPressScal, 0);
    }
    EXPECT_EQ(a.Fs5DescriptionLen, static_cast<uint8_t>(P(b.description)));
    EXPECT_EQ(a.Fs5Description.str(), Slice(f.bytes(), f.main() + b.description + 1, 255));
    EXPECT_EQ(a.MainTrailer[7], P(b.trailer + 14));

    for (std::size_t i = 0; i < 4; ++i)
      EXPECT_EQ(a.SectRaw[i],
                Bytes(f.bytes().begin() + f.sectStart[i], f.bytes().begin() + f.sectStart[i + 1]));
  }
}

TEST_F(Fs5Test, AWellFormedFileIsWrittenBackByteForByte) {
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(testing::Message() << "version " << c.version << " panel " << c.panelCode);
    const Fs5Fixture f(c.version, c.panelCode);
    ASSERT_EQ(Read(f), 0);
    EXPECT_EQ(Write(), f.bytes());
  }
}

TEST_F(Fs5Test, TheEngineBlockWrittenFollowsTheEngineTypeAtSavingTime) {
  const Fs5Fixture f(51, 48);
  ASSERT_EQ(Read(f), 0);
  doc().EngineType = 1;
  doc().OilPressScal = 0x1234;
  const Fs5Blocks turbine = Fs5Blocks::For(51, 1);
  const Bytes out = Write();
  const std::size_t m = f.main();
  // The turbine block takes the reciprocating block's place; the description moves up behind it.
  EXPECT_EQ(out[m + turbine.engine], static_cast<uint8_t>(doc().OilPressScal));
  EXPECT_EQ(out[m + turbine.description], doc().Fs5DescriptionLen);
  EXPECT_EQ(out.size(), f.bytes().size());  // the sections still end the file, at their own offsets
  EXPECT_EQ(Slice(out, f.sectStart[0], 40), Slice(f.bytes(), f.sectStart[0], 40));
}

TEST_F(Fs5Test, SixteenBitCopiesAreWidenedOnReadingAndRefreshedOnWriting) {
  Fs5Fixture f(50, 66);
  const std::size_t aero = f.blocks.aero;
  const std::size_t sec = f.blocks.secondary;
  f.i16(aero + 98, -1)        // wing area
      .i16(aero + 104, 1000)  // span
      .i16(aero + 112, -2)    // operating speed
      .i16(sec + 2, -5)       // 1102
      .i16(sec + 52, -7)      // 1123, last element
      .i16(sec + 152, -1)     // second main gear impact
      .i16(sec + 158, -3);    // second centre gear impact
  ASSERT_EQ(Read(f), 0);
  EXPECT_EQ(doc().WingArea, 65535);
  EXPECT_EQ(doc().WingAspect, 11);  // 1000^2 / 65535 / 144 x 100 = 10.6
  EXPECT_EQ(doc().OSpeed, 65534);
  EXPECT_EQ(doc().Rec1102, -5);
  EXPECT_EQ(doc().Rec1123[4], -7);
  EXPECT_EQ(doc().MGImpact[1], 65535);
  EXPECT_EQ(doc().CGImpact[1], 65533);
  EXPECT_EQ(Write(), f.bytes());  // -1 goes back as -1

  // Values edited beyond 16 bits: unsigned words keep their low 15 bits with the sign bit, signed
  // copies saturate.
  doc().WingArea = 65536;
  doc().OSpeed = 70000;
  doc().MGImpact[1] = 65535;
  doc().Rec1102 = 40000;
  doc().Rec1123[4] = -40000;
  doc().Rec1152[0] = 123456;
  const Bytes out = Write();
  const auto word = [&](std::size_t at) {
    return static_cast<int16_t>(out[f.main() + at] | (out[f.main() + at + 1] << 8));
  };
  EXPECT_EQ(word(aero + 98), -32768);
  EXPECT_EQ(word(aero + 112), -28304);
  EXPECT_EQ(word(sec + 152), -1);
  EXPECT_EQ(word(sec + 2), 32767);
  EXPECT_EQ(word(sec + 52), -32768);
  EXPECT_EQ(word(sec + 90), 32767);
  EXPECT_EQ(doc().Fs5Rec1102, 32767);  // the copies stay in the document as written
  EXPECT_EQ(doc().Rec1102, 40000);     // and the 32-bit fields keep their values
}

TEST_F(Fs5Test, TheMachLimitIsConvertedBothWaysAndSaturatesBeyondTheWord) {
  const struct {
    int16_t knots;
    int32_t mmo;
    int16_t knotsWritten;
  } cases[] = {
      {529, 1637, 529},  // Mach 0.8 in knots and as Mach x 2048
      {0, 0, 0},
      {10586, 32766, 10586},  // the largest that converts back
      {20000, 32767, 10586},  // 61904.6 does not fit the word: held at 32767
      // Negative speeds read as values above 32767, and are written back as they were.
      {-1, 65533, -1},  // -3 taken as unsigned
      {-10586, 32770, -10586},
      {-21083, 32768, -10587},  // -65256 held at -32768
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.knots);
    Fs5Fixture f(51, 48);
    f.i16(f.blocks.aero + 108, c.knots);
    ASSERT_EQ(Read(f), 0);
    EXPECT_EQ(doc().MMO, c.mmo);
    Write();
    EXPECT_EQ(doc().Fs5Mmo, c.knotsWritten);
  }
  // Values no speed reads as are written as one that reads as nearly as the word allows, and that
  // a second save writes again.
  for (int32_t mmo : {1 << 30, 65535, 32768, -5, -(1 << 30)}) {
    SCOPED_TRACE(mmo);
    ASSERT_EQ(Read(Fs5Fixture(51, 48)), 0);
    doc().MMO = mmo;
    const Bytes once = Write();
    ASSERT_EQ(Read(once), 0);
    EXPECT_EQ(Write(), once);
  }
}

TEST_F(Fs5Test, WingAspectAndFuelTotals) {
  Fs5Fixture f(51, 48);
  f.i16(f.blocks.aero + 104, 420).i16(f.blocks.aero + 98, 175);  // 420^2 / 175 / 144 x 100 = 700
  f.i16(102 + 90, 100).i16(102 + 92, -1).i16(102 + 94, 7).i16(102 + 96, 8);
  doc().TankCapCentre = 5000;  // left from an FS98 file: not part of an FS5 total
  ASSERT_EQ(Read(f.bytes(), true), 0);
  EXPECT_EQ(doc().WingAspect, 700);
  EXPECT_EQ(doc().FuelMainTotal, 65635);
  EXPECT_EQ(doc().FuelAuxTotal, 15);
  EXPECT_EQ(doc().FuelTotal, 65650);

  f.i16(f.blocks.aero + 98, 0);
  ASSERT_EQ(Read(f), 0);
  EXPECT_EQ(doc().WingArea, 0);
  EXPECT_EQ(doc().WingAspect, 0);
}

TEST_F(Fs5Test, EveryRefusalNumber) {
  struct Case {
    const char* what;
    Bytes bytes;
    int expected;
  };
  const auto with = [](auto&& change) {
    Fs5Fixture f(51, 48);
    change(f);
    return f.bytes();
  };
  const Fs5Fixture base(51, 48);
  // The main block cut short, with its sections moved inside it so that they still lie in the file.
  Bytes cut = with([](Fs5Fixture& f) {
    for (int i = 0; i < 5; ++i)
      f.file.entry(i, i == 0 ? kFs5ComplexId : 1, static_cast<uint16_t>(1000 + 100 * i));
  });
  cut.resize(2000);
  Bytes cutAndFlagged = with([](Fs5Fixture& f) { f.file.entry(1, 1, f.sectStart[1], 1); });
  cutAndFlagged.resize(1200);
  const Case cases[] = {
      {"layout code", with([](Fs5Fixture& f) { f.i16(102 + 32, 81); }), 5000},
      {"five engines", with([](Fs5Fixture& f) { f.i16(102 + 102, 5); }), 5311},
      {"negative engines", with([](Fs5Fixture& f) { f.i16(102 + 102, -1); }), 5311},
      {"propeller type", with([](Fs5Fixture& f) { f.i16(102 + 116, 2); }), 5330},
      {"canard", with([](Fs5Fixture& f) { f.i16(f.blocks.aero + 78, 3); }), 6125},
      {"entry 1 id", with([](Fs5Fixture& f) { f.file.entry(0, kFs5ComplexId + 1, f.sectStart[0]); }), 5001},
      {"entry 1 flag", with([](Fs5Fixture& f) { f.file.entry(0, kFs5ComplexId, f.sectStart[0], 1); }), 5002},
      {"entry 1 empty", with([](Fs5Fixture& f) { f.file.entry(0, kFs5ComplexId, f.sectStart[1]); }), 5003},
      {"entry 2 flag", with([](Fs5Fixture& f) { f.file.entry(1, 1, f.sectStart[1], -1); }), 5004},
      {"entry 2 empty", with([](Fs5Fixture& f) { f.file.entry(1, 1, f.sectStart[2]); }), 5005},
      // Entry 3 before entry 2: entry 2 runs to HdrDataEnd, which is negative here.
      {"entry 2 backwards", with([](Fs5Fixture& f) { f.file.entry(2, 1, f.sectStart[0]).dataEnd(-1); }),
       5005},
      {"main block cut short", cut, kErrFs5MainBlockPastEnd},
      {"numbered checks first", cutAndFlagged, 5004},
      {"section 4 past the end", with([](Fs5Fixture& f) { f.file.entry(4, 1, 65535); }),
       kErrFs5SectionPastEnd},
      {"backwards to a huge end",
       with([](Fs5Fixture& f) { f.file.entry(2, 1, f.sectStart[1] - 1).dataEnd(0x7fffffff); }),
       kErrFs5SectionPastEnd},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.bytes), c.expected) << c.what;
}

TEST_F(Fs5Test, FlaggedSectionsAreNeitherKeptNorWritten) {
  Fs5Fixture f(49, 48);
  f.file.entry(2, 0x0301, f.sectStart[2], 1).entry(3, 0x0401, f.sectStart[3], -1);
  ASSERT_EQ(Read(f), 0);
  EXPECT_TRUE(doc().SectRaw[2].empty());
  EXPECT_TRUE(doc().SectRaw[3].empty());
  const Bytes out = Write();
  // The file now ends with section 2.
  EXPECT_EQ(out, Bytes(f.bytes().begin(), f.bytes().begin() + f.sectStart[2]));
}

TEST_F(Fs5Test, BytesOutsideTheMainBlockAndTheSectionsAreNotCarriedOver) {
  // A gap of 8 bytes before section 1, and 5 bytes after the start of entry 5 (which has no length).
  Fs5Fixture f(50, 54);
  const std::size_t gap = f.sectStart[0];
  for (int i = 0; i < 5; ++i)
    f.file.entry(i, i == 0 ? kFs5ComplexId : 1, static_cast<uint16_t>(f.sectStart[i] + 8));
  std::string moved = Slice(f.bytes(), gap, f.sectStart[4] - gap);
  f.file.at(gap, "GAPGAPGA").at(gap + 8, moved).at(f.sectStart[4] + 8, "tail!");
  ASSERT_EQ(Read(f), 0);
  Bytes expected = f.bytes();
  std::fill(expected.begin() + static_cast<std::ptrdiff_t>(gap),
            expected.begin() + static_cast<std::ptrdiff_t>(gap + 8), 0);
  expected.resize(f.sectStart[4] + 8);
  EXPECT_EQ(Write(), expected);
}

TEST_F(Fs5Test, OddSectionTablesHaveADefinedOutcome) {
  {
    SCOPED_TRACE("entry 3 before entry 2: section 2 runs to HdrDataEnd over sections 3 and 4");
    Fs5Fixture f(51, 50);
    f.file.entry(2, 1, f.sectStart[1] + 4);
    f.file.entry(1, 1, f.sectStart[1] + 10);
    ASSERT_EQ(Read(f), 0);
    EXPECT_EQ(doc().SectLength[1], static_cast<int32_t>(f.bytes().size()) - (f.sectStart[1] + 10));
    EXPECT_EQ(Write(), f.bytes());
  }
  {
    SCOPED_TRACE("a count above five: five entries are used, the count is kept");
    Fs5Fixture f(51, 48);
    f.file.hdrWords(7, 48, 9).at(4, std::string("\x07\x00", 2));
    f.i16(14, 1296);  // the version word of seven entries, as detection looks for it
    ASSERT_EQ(Read(f), 0);
    EXPECT_EQ(doc().HdrSectionCount, 7);
    EXPECT_EQ(Write(), f.bytes());
  }
  {
    SCOPED_TRACE("a section over the main block is written last, as read");
    Fs5Fixture f(51, 48);
    const auto inMain = static_cast<uint16_t>(f.main() + 100);
    f.file.entry(3, 1, inMain).entry(4, 1, static_cast<uint16_t>(inMain + 40));
    ASSERT_EQ(Read(f), 0);
    EXPECT_EQ(doc().SectRaw[3].size(), 40u);
    const Bytes out = Write("other.air");
    EXPECT_EQ(doc().AIRfileName.str().substr(0, 14), std::string("SIM\\OTHER.AIR") + '\0');
    EXPECT_EQ(out, f.bytes());  // the section's copy of the old name wins in the file
  }
}

TEST_F(Fs5Test, TheAirFileNameComesFromTheSaveTitle) {
  const struct {
    const char* title;
    std::string name;
  } cases[] = {
      {"plane.air", std::string("SIM\\PLANE.AIR") + '\0' + std::string(12, ' ')},
      {"Mixed-Case_1.air", std::string("SIM\\MIXED-CASE_1.AIR") + '\0' + std::string(5, ' ')},
      {"a-very-long-file-name.air", "SIM\\A-VERY-LONG-FILE-NAME."},
      {"\xe9t\xe9.air", std::string("SIM\\\xe9T\xe9.AIR") + '\0' + std::string(14, ' ')},
  };
  ASSERT_EQ(Read(Fs5Fixture(51, 48)), 0);
  for (const auto& c : cases) {
    const Bytes out = Write(c.title);
    EXPECT_EQ(doc().AIRfileName.str(), c.name) << c.title;
    EXPECT_EQ(Slice(out, 42 + 102, 26), c.name) << c.title;
  }
}

// Through the open flow and the command line.

TEST_F(Fs5Test, AFailedSaveKeepsTheAirFileName) {
  ASSERT_EQ(Read(Fs5Fixture(51)), 0);
  const FixedText<26> before = doc().AIRfileName;
  std::string reason;
  EXPECT_FALSE(session.WriteAirFile(dir_.file("none/plane.air"), "plane.air", reason));
  EXPECT_EQ(doc().AIRfileName, before);
  EXPECT_TRUE(session.WriteAirFile(dir_.file("plane.air"), "plane.air", reason)) << reason;
  EXPECT_EQ(doc().AIRfileName.str().substr(0, 14), std::string("SIM\\PLANE.AIR") + '\0');
}

TEST_F(Fs5Test, TheOpenFlowAcceptsAndRefusesFs5Files) {
  session.state.CommandLine = Put("jet.air", Fs5Fixture(50, 53).bytes());
  session.state.UseCommandLine = true;
  EXPECT_EQ(session.OpenAirFile().outcome, OpenOutcome::kOpened);
  EXPECT_TRUE(host.shown.empty());
  EXPECT_EQ(session.doc.EngineType, 1);

  Fs5Fixture bad(49, 48);
  bad.i16(102 + 116, -1);
  session.state.CommandLine = Put("bad.air", bad.bytes());
  session.state.UseCommandLine = true;
  const OpenResult r = session.OpenAirFile();
  EXPECT_EQ(r.outcome, OpenOutcome::kRefused);
  EXPECT_EQ(r.message, "Record Error #5330. There was a problem reading the AIR file you selected.");
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0].title, "Kelvaro 98 Error");
}

TEST_F(Fs5Test, AnEditedComplexIdIsSavedInSectionEntryOneAsWellAndTheFileOpensAgain) {
  const Fs5Fixture f(51, 48);
  const std::string in = Put("in.air", f.bytes());
  const std::string saved = dir_.file(kFs5FixtureTitle);
  std::ostringstream out, err;
  ASSERT_EQ(app::RunCommandLine({"--edit", in, saved, "txtComplexID(5)=-9452"}, {}, out, err), 0)
      << err.str();

  // The identification block's word and entry 1's Id change; nothing else does.
  Bytes expected = f.bytes();
  for (const std::size_t at : {std::size_t{12}, f.main() + 102 + 28}) {
    expected[at] = static_cast<uint8_t>(-9452 & 0xff);
    expected[at + 1] = static_cast<uint8_t>((-9452 >> 8) & 0xff);
  }
  const Bytes written = testing_support::TempDir::read(saved);
  EXPECT_EQ(written, expected);
  ASSERT_EQ(Read(written), 0);
  EXPECT_EQ(doc().ComplexID, -9452);
}

TEST_F(Fs5Test, TheCommandLineChecksAndResavesFs5Files) {
  const std::string good = Put("good.air", Fs5Fixture(49, 54).bytes());
  Fs5Fixture damaged(51, 48);
  damaged.file.entry(4, 1, 65535);
  const std::string bad = Put("bad.air", damaged.bytes());
  std::ostringstream out, err;
  EXPECT_EQ(app::RunCommandLine({"--check", good, bad}, {}, out, err), 1);
  EXPECT_EQ(out.str(), good + ": OK FS5.0 (non-WEXO)\n" + bad +
                           ": Record Error #5007. There was a problem reading the AIR file you selected.\n");

  const std::string saved = dir_.file(kFs5FixtureTitle);
  EXPECT_EQ(app::RunCommandLine({"--resave", good, saved}, {}, out, err), 0) << err.str();
  EXPECT_EQ(testing_support::TempDir::read(saved), Fs5Fixture(49, 54).bytes());
}

}  // namespace
}  // namespace air
