#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <vector>

#include "air/format/bytes.h"
#include "air/format/fs6_records.h"
#include "air/format/fs6_stream.h"
#include "support/fs6_file.h"

namespace air {
namespace {

using testing_support::Fs6File;
using testing_support::MinimalFs95;
using testing_support::Payload;
using testing_support::TypicalFs98;

struct Written {
  int32_t id;
  std::vector<uint8_t> payload;
};

std::vector<Written> Records(const std::vector<uint8_t>& bytes) {
  std::vector<Written> out;
  const ByteView v(bytes);
  for (int64_t at = 0; at + 8 <= v.size();) {
    const int32_t id = v.i32(at);
    const int32_t len = v.i32(at + 4);
    out.push_back({id, std::vector<uint8_t>(bytes.begin() + at + 8, bytes.begin() + at + 8 + len)});
    at += 8 + len;
  }
  return out;
}

Aircraft ReadBack(const std::vector<uint8_t>& bytes) {
  Aircraft a;
  a.Version = kVersionFs95;
  a.AirFileLength = static_cast<int32_t>(bytes.size());
  EXPECT_EQ(ReadFs6Records(bytes, a), 0);
  return a;
}

std::vector<int32_t> Ids(const std::vector<Written>& records) {
  std::vector<int32_t> ids;
  for (const auto& r : records) ids.push_back(r.id);
  return ids;
}

// Every record of the stream in the writer's order, with the FS95 payload lengths.
Fs6File Fs95InWriterOrder() {
  Fs6File f;
  f.text(0x0001, std::string("Plane\0", 6)).text(0x0002, "Desc").text(0x0003, "Cruise").text(0x0004, "N1");
  f.text(0x0101, "cplx").text(0x0100, "Sim1");
  f.record(0x0301, Payload(12).i16(0, 1).i32(6, -4000));
  f.record(0x0302, Payload(12).i16(0, -1).i16(2, 100));
  f.i32(0x0327, 1).i32(0x0328, 2).i32(0x0331, 1).i32(0x0332, 2);
  f.record(0x0335, Payload(8).i32(0, 1));
  f.record(0x0333, Payload(8)).i32(0x0334, 1);
  f.u8(0x0310, 1).i16(0x0311, 2).i16(0x0313, 1).i16(0x0312, 1500);
  f.i16(0x0314, 2).record(0x0317, Payload(4).i32(0, 1)).i32(0x0319, 1).i32(0x0318, 2);
  f.i32(0x0316, 6000);
  f.record(0x1000, testing_support::Rec1000Payload(66));
  for (int id :
       {0x0410, 0x0411, 0x0412, 0x0413, 0x0420, 0x0421, 0x0422, 0x0423, 0x0430, 0x0433, 0x0440, 0x0441,
        0x0442, 0x0443, 0x0450, 0x0451, 0x0452, 0x0453, 0x0454, 0x0460, 0x0461, 0x0462, 0x0463, 0x0464}) {
    Payload t(34);
    for (int i = 0; i < 17; ++i) t.i16(2 * i, static_cast<int16_t>(id + i));
    f.record(id, t);
  }
  f.record(0x0600, Payload(44).i16(0, -3).i16(38, 9000).i16(42, 7));
  return f;
}

TEST(Fs6Writer, AnFs95FileInTheWritersOrderComesBackByteForByte) {
  const Fs6File in = Fs95InWriterOrder();
  Aircraft a = ReadBack(in.bytes());
  ASSERT_EQ(a.Version, kVersionFs95);
  EXPECT_EQ(WriteFs6Records(a), in.bytes());
}

// A document of every record, with the values the reader checks in range.
Aircraft EveryRecord(int version) {
  Aircraft a;
  a.Version = version;
#define SET_FLAG(id) a.Has##id = true;
  KELVARO_PRESENCE_FLAGS(SET_FLAG)
#undef SET_FLAG
  a.PnlCode = 48;
  a.ShaftHP = 1;
  a.N1thrustMax = 1;
  return a;
}

TEST(Fs6Writer, OrderAndOptionalRecords) {
  Aircraft a = EveryRecord(kVersionFs98);
  const std::vector<int32_t> all = Ids(Records(WriteFs6Records(a)));
  const std::vector<int32_t> expected = {
      0x0001, 0x0002, 0x0003, 0x0004, 0x0101, 0x0100, 0x0102, 0x0103, 0x0104, 0x1300, 0x0105, 0x0200,
      0x0300, 0x0301, 0x0302, 0x0321, 0x0322, 0x0323, 0x0324, 0x0327, 0x0337, 0x0340, 0x0328, 0x0331,
      0x0332, 0x0338, 0x0329, 0x0330, 0x0335, 0x0333, 0x0334, 0x0310, 0x0311, 0x0313, 0x0312, 0x1003,
      0x0314, 0x0317, 0x0319, 0x0318, 0x0315, 0x0316, 0x0344, 0x0325, 0x0339, 0x0320, 0x1000, 0x1101,
      0x1001, 0x1204, 0x1205, 0x1206, 0x1004, 0x1005, 0x1002, 0x1400, 0x1401, 0x1402, 0x1403, 0x1404,
      0x1100, 0x1199, 0x1203, 0x1200, 0x1201, 0x1202, 0x0341, 0x0342, 0x0343, 0x0472, 0x0400, 0x0401,
      0x0402, 0x0404, 0x0410, 0x0411, 0x0412, 0x0413, 0x0420, 0x0421, 0x0422, 0x0423, 0x0430, 0x0431,
      0x0432, 0x0433, 0x0440, 0x0441, 0x0442, 0x0443, 0x0450, 0x0451, 0x0452, 0x0453, 0x0454, 0x0455,
      0x0456, 0x0459, 0x0460, 0x0461, 0x0462, 0x0463, 0x0464, 0x0465, 0x0470, 0x0471, 0x0473, 0x0500,
      0x0501, 0x0502, 0x0503, 0x0504, 0x0600, 0x0601, 0x0602, 0x0603, 0x0604, 0x0605, 0x0606};
  EXPECT_EQ(all, expected);
  // Every catalogued record has a place in the order.
  EXPECT_EQ(all.size(), Fs6Catalogue().size());

  Aircraft none;
  none.Version = kVersionFs95;
  const std::vector<int32_t> mandatory = Ids(Records(WriteFs6Records(none)));
  EXPECT_EQ(mandatory.size(), 48u);
  EXPECT_EQ(std::count(mandatory.begin(), mandatory.end(), 0x1000), 0);  // flag clear: not written
  EXPECT_EQ(std::count(mandatory.begin(), mandatory.end(), 0x0451), 1);  // written in every case
}

TEST(Fs6Writer, PayloadLengthsFollowTheVersion) {
  const std::map<int32_t, std::pair<std::size_t, std::size_t>> lengths = {
      {0x0302, {12, 28}},   {0x0317, {4, 16}},    {0x0335, {8, 12}},    {0x0500, {58, 66}},
      {0x0600, {44, 84}},   {0x0310, {1, 1}},     {0x1000, {140, 140}}, {0x1100, {240, 240}},
      {0x1101, {250, 250}}, {0x1204, {30, 30}},   {0x1205, {18, 18}},   {0x1004, {80, 80}},
      {0x1005, {80, 80}},   {0x0503, {162, 162}}, {0x1199, {840, 840}}, {0x0402, {66, 66}},
      {0x0470, {66, 66}},   {0x0325, {8, 8}},     {0x0340, {28, 28}},   {0x1200, {672, 672}}};
  for (int version : {kVersionFs95, kVersionFs98}) {
    Aircraft a = EveryRecord(version);
    for (const Written& w : Records(WriteFs6Records(a))) {
      const auto it = lengths.find(w.id);
      if (it == lengths.end()) continue;
      EXPECT_EQ(w.payload.size(), version == kVersionFs95 ? it->second.first : it->second.second)
          << std::hex << w.id << " version " << std::dec << version;
    }
  }
}

TEST(Fs6Writer, StoredValuesAsTheWriterGivesThemBack) {
  Fs6File in = MinimalFs95();
  in.i32(0x0316, 25).record(0x0325, Payload(20).i32(0, 1).text(8, "twelve bytes")).text(0x1300, "c.air");
  Aircraft a = ReadBack(in.bytes());
  std::map<int32_t, std::vector<uint8_t>> out;
  for (auto& w : Records(WriteFs6Records(a))) out[w.id] = w.payload;
  EXPECT_EQ(ByteView(out[0x0316]).i32(0), 20);  // 25 / 10 rounds to 2
  EXPECT_EQ(out[0x0325].size(), 20u);
  EXPECT_EQ(ByteView(out[0x0325]).text(8, 12), "twelve bytes");
  EXPECT_EQ(ByteView(out[0x1300]).text(0, 100), "c.air");
}

TEST(Fs6Writer, Fs98CopiesAreRefreshedFromTheEditedFields) {
  Aircraft a = ReadBack(TypicalFs98().bytes());
  ASSERT_EQ(a.Version, kVersionFs98);
  a.CdFlaps = 256;
  a.CdSpoiler = 105;
  a.WingSpan = -1;  // 65535 as unsigned
  a.StabLocn = -5;
  a.TailArea = -5;
  a.TankCap[0] = -5;
  a.GearType = 512;
  a.CrashResist = -2;
  a.Eng2Loc = {1, -2, 3};
  a.N1thrustMax = -5;
  a.Has0600 = true;
  std::map<int32_t, std::vector<uint8_t>> out;
  for (auto& w : Records(WriteFs6Records(a))) out[w.id] = w.payload;
  const ByteView r1101(out[0x1101]), r1204(out[0x1204]), r1205(out[0x1205]), r1206(out[0x1206]);
  EXPECT_EQ(r1101.i16(32 + 2 * 9), 183);
  EXPECT_EQ(r1101.i16(32 + 2 * 11), 100);  // reads 105 again
  EXPECT_EQ(r1204.i32(4), 65535);
  EXPECT_EQ(r1205.i32(8), -5);  // widened with its sign
  EXPECT_EQ(r1206.i32(0), 65531);
  EXPECT_EQ(ByteView(out[0x0302]).i32(4), 65531);
  EXPECT_EQ(ByteView(out[0x1004]).i32(0), 2);
  EXPECT_EQ(ByteView(out[0x1004]).i32(64), -2 * 65536);
  EXPECT_EQ(ByteView(out[0x1002]).i32(16), -2);
  EXPECT_EQ(ByteView(out[0x0600]).i32(4 * 17), 65531);

  // Read back, the edits arrive where they were made.
  Aircraft b = ReadBack(WriteFs6Records(a));
  EXPECT_EQ(b.CdFlaps, 256);
  EXPECT_EQ(b.WingSpan, -1);
  EXPECT_EQ(b.Eng2Loc, (I16s<3>{1, -2, 3}));
  EXPECT_EQ(b.GearType, 512);
}

// Record 1101 holds CdFlaps (x 183/256) and CdSpoiler (/ 1.055), read back rounded down.
TEST(Fs6Writer, FlapAndSpoilerDragLoseNothingOnRepeatedSaves) {
  const auto element = [](const std::vector<uint8_t>& file, int k) {
    for (const Written& w : Records(file))
      if (w.id == 0x1101) return ByteView(w.payload).i16(32 + 2 * k);
    return int16_t{-1};
  };
  const auto withElements = [](int16_t flaps, int16_t spoiler) {
    Payload r1101(250);
    r1101.i16(0, 48).i16(32 + 2 * 9, flaps).i16(32 + 2 * 11, spoiler);
    return TypicalFs98().record(0x1101, r1101).bytes();
  };
  // An unchanged file keeps its elements, however often it is saved.
  for (int16_t e : {0, 1, 99, 100, 183, 255, 4000, -7, 32767, -32768}) {
    std::vector<uint8_t> file = withElements(e, e);
    for (int save = 0; save < 3; ++save) {
      Aircraft a = ReadBack(file);
      file = WriteFs6Records(a);
    }
    EXPECT_EQ(element(file, 9), e);
    EXPECT_EQ(element(file, 11), e);
  }
  // An entry is written as the smallest element that reads as at least the value, so that it reads
  // back as it was made wherever an element reads as it.
  Aircraft a = ReadBack(withElements(0, 0));
  for (int v = -300; v <= 600; ++v) {
    a.CdFlaps = a.CdSpoiler = static_cast<int16_t>(v);
    const std::vector<uint8_t> file = WriteFs6Records(a);
    const Aircraft b = ReadBack(file);
    const Aircraft below = ReadBack(withElements(static_cast<int16_t>(element(file, 9) - 1),
                                                 static_cast<int16_t>(element(file, 11) - 1)));
    EXPECT_TRUE(b.CdFlaps >= v && below.CdFlaps < v) << "CdFlaps " << v;
    EXPECT_TRUE(b.CdSpoiler >= v && below.CdSpoiler < v) << "CdSpoiler " << v;
  }
  a.CdFlaps = 256;
  a.CdSpoiler = 105;
  const std::vector<uint8_t> file = WriteFs6Records(a);
  EXPECT_EQ(element(file, 9), 183);
  EXPECT_EQ(element(file, 11), 100);
  EXPECT_EQ(ReadBack(file).CdSpoiler, 105);
}

TEST(Fs6Writer, EveryGearCellIsWrittenAsOneThatReadsTheSame) {
  for (int32_t cell : {1, 200, -1, std::numeric_limits<int32_t>::min()}) {
    Aircraft a = ReadBack(TypicalFs98().record(0x1004, Payload(80).i32(0, cell)).bytes());
    std::vector<uint8_t> once = WriteFs6Records(a);
    Aircraft b = ReadBack(once);
    EXPECT_EQ(b.GearType, a.GearType) << cell;
    EXPECT_EQ(WriteFs6Records(b), once) << cell;
  }
  // A negative gear type in record 1000 reaches record 1004, which is read after it, unchanged.
  Aircraft a = ReadBack(TypicalFs98().bytes());
  a.GearType = -256;
  const std::vector<uint8_t> edited = WriteFs6Records(a);
  Aircraft b = ReadBack(edited);
  EXPECT_EQ(b.GearType, -256);
  EXPECT_EQ(WriteFs6Records(b), edited);
}

TEST(Fs6Writer, AnFs98FileReadPartlyInTheFs95FormKeepsItsTables) {
  Payload table(34);
  for (int i = 0; i < 17; ++i) table.i16(2 * i, static_cast<int16_t>(-i));
  Fs6File in = MinimalFs95();
  in.record(0x0400, table).record(0x0460, table).record(0x0317, Payload(4).i32(0, 1)).text(0x0104, "s");
  Aircraft a;
  a.ApVsHold = 5;  // left over from a file opened before
  a.Version = kVersionFs95;
  a.AirFileLength = static_cast<int32_t>(in.bytes().size());
  ASSERT_EQ(ReadFs6Records(in.bytes(), a), 0);
  std::map<int32_t, std::vector<uint8_t>> out;
  for (auto& w : Records(WriteFs6Records(a))) out[w.id] = w.payload;
  EXPECT_EQ(out[0x0400], table.bytes());
  EXPECT_EQ(out[0x0460], table.bytes());
  EXPECT_EQ(out[0x0317].size(), 16u);
  EXPECT_EQ(ByteView(out[0x0317]).i32(4), 0);
}

TEST(Fs6Writer, ATypicalFs98FileIsStableAfterOneSave) {
  Aircraft a = ReadBack(TypicalFs98().bytes());
  const std::vector<uint8_t> once = WriteFs6Records(a);
  Aircraft b = ReadBack(once);
  EXPECT_EQ(WriteFs6Records(b), once);
}

}  // namespace
}  // namespace air
