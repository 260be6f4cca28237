// Reading and writing whole WEXO files through the open and save flows.
#include "air/format/wexo_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "air/flow/session.h"
#include "air/format/container_header.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"
#include "support/wexo_file.h"

namespace air {
namespace {

using testing_support::Bytes;
using testing_support::WexoFile;
using testing_support::WexoTestScramble;

// One fixture file opened from the command line, as at start-up.
struct Opened {
  testing_support::TempDir dir;
  testing_support::ScriptedHost host;
  AirSession session{host};
  OpenResult result;
  Aircraft& doc() { return session.doc; }
  bool ok() const { return result.outcome == OpenOutcome::kOpened; }
};

std::unique_ptr<Opened> Open(const Bytes& bytes) {
  auto o = std::make_unique<Opened>();
  o->session.state.CommandLine = o->dir.put("wexo.air", bytes);
  o->session.state.UseCommandLine = true;
  o->result = o->session.OpenAirFile();
  return o;
}

std::unique_ptr<Opened> Open(const WexoFile& f) {
  return Open(f.bytes());
}

std::vector<int16_t> WordsAt(const Bytes& b, std::size_t at, std::size_t count) {
  std::vector<int16_t> w(count);
  for (std::size_t i = 0; i < count; ++i)
    w[i] = static_cast<int16_t>(b.at(at + 2 * i) | (b.at(at + 2 * i + 1) << 8));
  return w;
}

Bytes Prefix(const Bytes& b, std::size_t n) {
  return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n));
}

TEST(WexoRead, EveryPartOfTheLayoutReachesTheDocument) {
  WexoFile f;
  f.entry(0, 2001, 0xFFF0, -1)
      .mainHead(0, 2001)
      .mainHead(19, 2002)
      .craftName("Wex One")
      .simName("SIM001.FSO");
  f.word100(-77).description(std::string("Designed\0here", 13));
  f.tplWord(-300).tplSeed(0xDEADBEEFu).extra({11, -12, 13}, 0x01020304u, -1).tail("the rest");
  f.word(32, 1).word(40, 9).word(21, 400).word(22, 800).perfLine(0, "ABCD");
  const Bytes bytes = f.bytes();
  auto o = Open(f);
  ASSERT_TRUE(o->ok()) << o->result.message;
  const Aircraft& a = o->doc();
  const std::size_t m = f.mainOffset();

  EXPECT_EQ(a.Version, kVersionWexo);
  EXPECT_EQ(a.Sect[0], (SectEntry{2001, static_cast<int16_t>(0xFFF0), -1}));
  EXPECT_EQ(a.MainHead[19], 2002);
  EXPECT_EQ(a.Fs5CraftName.str(), "Wex One" + std::string(23, ' '));
  EXPECT_EQ(a.MainWord100, -77);
  EXPECT_EQ(a.Fs5DescriptionLen, 255);
  EXPECT_EQ(a.Fs5Description.str(), std::string("Designed\0here", 13) + std::string(242, ' '));
  EXPECT_EQ(a.WexoTplFlag, 0);
  EXPECT_EQ(a.WexoTplWord, -300);
  EXPECT_EQ(static_cast<uint32_t>(a.WexoTplSeed), 0xDEADBEEFu);
  EXPECT_EQ(std::vector<int16_t>(a.WexoTplCipher.begin(), a.WexoTplCipher.end()),
            WordsAt(bytes, m + 366, 262));
  EXPECT_EQ(a.WexoTpl, f.tpl);
  EXPECT_EQ(a.WexoExtraLen, 6);
  EXPECT_EQ(a.WexoExtraFlag, -1);
  EXPECT_EQ(a.WexoExtraSeed, 0x01020304);
  EXPECT_EQ(a.WexoExtra, (std::vector<int16_t>{11, -12, 13}));
  EXPECT_EQ(a.WexoExtraCipher, WexoTestScramble(0x01020304u, {11, -12, 13}));
  EXPECT_EQ(a.WexoTail, Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(m + 904), bytes.end()));
  EXPECT_EQ(std::string(a.WexoTail.begin(), a.WexoTail.begin() + 8), "the rest");
  // The template words went through the word table.
  EXPECT_EQ(a.GearType, 256);
  EXPECT_EQ(a.PnlIndex, 9);
  EXPECT_EQ(a.WingMChord, 50);
  EXPECT_EQ(a.PerfSpec[0].str(), "ABCD" + std::string(36, ' '));
}

TEST(WexoRead, TailIsReadOnlyWhenTheTemplateFlagIsZero) {
  auto o = Open(WexoFile().tplFlag(-1).tail("dropped"));
  ASSERT_TRUE(o->ok());
  EXPECT_TRUE(o->doc().WexoTail.empty());
}

// The reader stops at the first fault, with what it read before it in the document it was given (the
// open flow then gives the open file back).
TEST(WexoRead, RefusalsStopWhereTheFaultIs) {
  const auto read = [](const WexoFile& f, Aircraft& a) {
    const Bytes bytes = f.bytes();
    int64_t offset = 0;
    a.Version = kVersionWexo;
    a.AirFileLength = static_cast<int32_t>(bytes.size());
    ReadContainerCounts(bytes, a);
    EXPECT_EQ(ReadContainerHeader(bytes, a, offset), 0);
    return ReadWexoFile(bytes, offset, a);
  };
  Aircraft marker;
  EXPECT_EQ(read(WexoFile().marker(254).description("kept out"), marker), 9001);
  EXPECT_EQ(marker.Fs5DescriptionLen, 254);
  EXPECT_EQ(marker.Fs5Description.str(), std::string(255, ' '));

  for (int16_t flag : {1, -2, 255}) {
    Aircraft tpl;
    EXPECT_EQ(read(WexoFile().tplFlag(flag).description("read first").word(32, 1), tpl), 9002);
    EXPECT_EQ(tpl.Fs5Description.str().substr(0, 10), "read first");
    EXPECT_EQ(tpl.GearType, 0);  // the template was not reached
  }

  Aircraft extra;
  EXPECT_EQ(read(WexoFile().extra({1, 2}, 5, 1).word(32, 2).word(40, 4), extra), 9003);
  EXPECT_EQ(extra.GearType, 512);
  EXPECT_EQ(extra.PnlIndex, 4);
  EXPECT_EQ(extra.WexoExtraLen, 4);
  EXPECT_EQ(extra.WexoExtraFlag, 1);

  auto opened = Open(WexoFile().extra({1, 2}, 5, 1).word(32, 2).word(40, 4));
  EXPECT_EQ(opened->result.message,
            "Record Error #9003. There was a problem reading the AIR file you selected.");
  EXPECT_EQ(opened->host.shown.size(), 1u);
  EXPECT_FALSE(opened->session.state.FileLoaded);
}

TEST(WexoRead, PanelIndexMustLieInZeroToNine) {
  EXPECT_TRUE(Open(WexoFile().word(40, 0))->ok());
  EXPECT_TRUE(Open(WexoFile().word(40, 9))->ok());
  for (int16_t index : {10, -1}) {
    auto o = Open(WexoFile().word(40, index));
    EXPECT_EQ(o->result.message,
              "Data Error: Panel Code  " + std::to_string(index) +
                  "  is invalid.  It may have been modified by a panel management utility.");
  }
}

TEST(WexoRead, OddSecondBlockKeepsItsLastByteAsAHalfWord) {
  WexoFile f;
  f.extra({0x1122, 0x3344}, 0x89ABCDEFu).extraLength(3).tail("T");
  const Bytes bytes = f.bytes();
  auto o = Open(f);
  ASSERT_TRUE(o->ok());
  const Aircraft& a = o->doc();
  const auto cipher = WexoTestScramble(0x89ABCDEFu, {0x1122, 0x3344});
  EXPECT_EQ(a.WexoExtraLen, 3);
  ASSERT_EQ(a.WexoExtraCipher.size(), 2u);
  EXPECT_EQ(a.WexoExtraCipher[0], cipher[0]);
  EXPECT_EQ(a.WexoExtraCipher[1], cipher[1] & 0xFF);
  EXPECT_EQ(a.WexoExtra, (std::vector<int16_t>{0x1122, 0x44}));
  // The tail starts right after the odd byte.
  EXPECT_EQ(a.WexoTail.data()[0], 'T');
  EXPECT_EQ(a.WexoTail.size(), bytes.size() - (f.mainOffset() + 901));
}

TEST(WexoRead, SecondBlockRunningPastTheEndReadsZerosAndLeavesNoTail) {
  WexoFile f;
  f.extra({5, 6}, 0).extraLength(2000).tail("").padTo(1000);
  const Bytes bytes = f.bytes();
  ASSERT_EQ(bytes.size(), 1000u);
  auto o = Open(f);
  ASSERT_TRUE(o->ok());
  const Aircraft& a = o->doc();
  const std::size_t present = (1000 - (f.mainOffset() + 898)) / 2;
  ASSERT_EQ(a.WexoExtraCipher.size(), 1000u);
  EXPECT_EQ(a.WexoExtraCipher[0], 5);
  EXPECT_EQ(std::vector<int16_t>(a.WexoExtraCipher.begin(), a.WexoExtraCipher.begin() + present),
            WordsAt(bytes, f.mainOffset() + 898, present));
  for (std::size_t i = present; i < a.WexoExtraCipher.size(); ++i) ASSERT_EQ(a.WexoExtraCipher[i], 0) << i;
  EXPECT_TRUE(a.WexoTail.empty());

  // Written back as a complete block: the bytes that were there, then zeros.
  const Bytes out = o->session.WriteDocument("out.air");
  ASSERT_EQ(out.size(), f.mainOffset() + 898 + 2000);
  EXPECT_EQ(Prefix(out, 1000), bytes);
  EXPECT_EQ(std::count(out.begin() + 1000, out.end(), 0), static_cast<std::ptrdiff_t>(out.size() - 1000));
}

TEST(WexoWrite, UnchangedFilesComeBackByteForByte) {
  struct Case {
    const char* what;
    WexoFile file;
  };
  const Case cases[] = {
      {"typical", WexoFile().word(32, 2).word(37, 101).perfLine(3, "\xC4 line").word(25, -9).word(51, 4)},
      {"seed zero", WexoFile().tplSeed(0).extra({1, 2, 3}, 0)},
      {"saturating words", WexoFile().word(32, 300).word(72, 30000).word(23, -32768).word(47, 400)},
      {"odd second block", WexoFile().extra({7, 8, 9}, 3).extraLength(5)},
      {"empty second block", WexoFile().extra({}, 3)},
      {"long second block", WexoFile().extra(std::vector<int16_t>(700, 0x5A5A), 0xFFFFFFFFu)},
      {"no section entries", WexoFile(0)},
      {"count above five", WexoFile(7)},
      {"negative count", WexoFile(-2)},
      {"entries pointing outside the file", WexoFile().entry(0, 1, 0xFFFF, 3).entry(4, 5, 60000, -1)},
  };
  for (const Case& c : cases) {
    const Bytes in = c.file.bytes();
    auto o = Open(in);
    ASSERT_TRUE(o->ok()) << c.what << ": " << o->result.message;
    const Bytes out = o->session.WriteDocument("same.air");
    EXPECT_EQ(out, in) << c.what;
  }
}

TEST(WexoWrite, WithoutTheTemplateFlagEverythingAfterTheSecondBlockIsDropped) {
  WexoFile f;
  f.tplFlag(-1).extra({1, 2, 3, 4}, 9).tail("dropped").padTo(1200);
  const Bytes in = f.bytes();
  auto o = Open(in);
  ASSERT_TRUE(o->ok());
  const Bytes out = o->session.WriteDocument("x.air");
  // Zeros, which no reader looks at, make the file as long as a file must be to open again.
  Bytes expected = Prefix(in, f.tailOffset());
  ASSERT_LT(expected.size(), 1000u);
  expected.resize(1000, 0);
  EXPECT_EQ(out, expected);
  EXPECT_TRUE(Open(out)->ok());

  f.extra(std::vector<int16_t>(100, 7), 9);  // long enough without zeros
  auto longer = Open(f.bytes());
  ASSERT_TRUE(longer->ok());
  EXPECT_EQ(longer->session.WriteDocument("x.air"), Prefix(f.bytes(), f.tailOffset()));
}

TEST(WexoWrite, AnEditChangesOnlyItsOwnTemplateWords) {
  WexoFile f;
  f.word(21, 360).word(22, 740).word(26, -150).word(33, 5000).word(34, 1).word(32, 300);
  const Bytes in = f.bytes();
  auto o = Open(in);
  ASSERT_TRUE(o->ok());
  Aircraft& a = o->doc();
  a.WingSpan = 420;
  a.StabLocn = 99;
  a.MGLW = -70000;
  const Bytes out = o->session.WriteDocument("edited.air");

  ASSERT_EQ(out.size(), in.size());
  auto expected = f.tpl;
  expected[21] = 420;
  expected[26] = -99;
  expected[33] = static_cast<int16_t>(-70000 + 2 * 65536);  // low word of 65536 x -2 + 61072
  expected[34] = -2;
  const std::size_t cipherAt = f.mainOffset() + 366;
  const auto stored = WordsAt(out, cipherAt, 262);
  EXPECT_EQ(WexoTestScramble(0x9E3779B9u, stored), std::vector<int16_t>(expected.begin(), expected.end()));
  EXPECT_EQ(std::vector<int16_t>(a.WexoTplCipher.begin(), a.WexoTplCipher.end()), stored);
  // Outside those four words the file is unchanged.
  for (std::size_t i = 0; i < in.size(); ++i) {
    const bool inEditedWord = i >= cipherAt && i < cipherAt + 524 &&
                              std::set<std::size_t>{21, 26, 33, 34}.count((i - cipherAt) / 2) == 1;
    if (!inEditedWord) {
      ASSERT_EQ(out[i], in[i]) << "byte " << i;
    }
  }
}

TEST(WexoWrite, SecondBlockIsWrittenAsStoredWithinItsLength) {
  // A document whose second block holds fewer words than its length says: zeros make up the rest;
  // a length outside 0..65535 is held at its bound.
  WexoFile f;
  auto o = Open(f);
  ASSERT_TRUE(o->ok());
  Aircraft& a = o->doc();
  const std::size_t block = f.mainOffset() + 890;
  a.WexoTplFlag = -1;
  a.WexoExtraCipher = {0x0201};
  a.WexoExtraLen = 5;
  Bytes out = WriteWexoFile(a);
  EXPECT_EQ(WordsAt(out, block, 1)[0], 5);
  const auto from = out.begin() + static_cast<std::ptrdiff_t>(block + 8);
  EXPECT_EQ(Bytes(from, from + 5), (Bytes{1, 2, 0, 0, 0}));

  a.WexoExtraLen = -4;
  EXPECT_EQ(WordsAt(WriteWexoFile(a), block, 1)[0], 0);
}

}  // namespace
}  // namespace air
