// A resave of a resave equals the resave: for every generated file of every family, and with the
// causes the format itself forces where it cannot listed, each shown to be real.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "air/flow/session.h"
#include "fuzz_checks.h"
#include "generated_files.h"
#include "support/fs6_file.h"
#include "support/scripted_host.h"

namespace fuzz {
namespace {

using testing_support::MinimalFs95;
using testing_support::TypicalFs98;

struct Written {
  air::Aircraft opened, reread;
  std::vector<uint8_t> first, second;
};

// --resave, then --resave of what it wrote.
Written ResaveTwice(const std::vector<uint8_t>& bytes) {
  testing_support::ScriptedHost host;
  Written w;
  for (std::vector<uint8_t>* out : {&w.first, &w.second}) {
    air::AirSession s(host);
    const std::vector<uint8_t>& in = out == &w.first ? bytes : w.first;
    EXPECT_EQ(s.OpenAirImage(in, {"x.air", "x.air"}).outcome, air::OpenOutcome::kOpened)
        << s.state.MessageText;
    (out == &w.first ? w.opened : w.reread) = s.doc;
    *out = s.WriteDocument("x.air");
  }
  return w;
}

TEST(RoundTrip, AResaveOfAResaveEqualsTheResaveForEveryGeneratedFile) {
  for (const GeneratedFile& f : GeneratedFiles()) {
    const Written w = ResaveTwice(f.bytes);
    EXPECT_FALSE(w.first.empty()) << f.name;
    EXPECT_EQ(w.second, w.first) << f.name;
    EXPECT_EQ(ForcedDifference(w.opened, w.reread), "") << f.name;
    EXPECT_EQ(CheckRoundTrip(f.bytes), "") << f.name;
    EXPECT_EQ(CheckOpenFlow(f.bytes), "") << f.name;
  }
}

TEST(RoundTrip, TheCausesTheFormatForcesAreRealAndKnown) {
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } forced[] = {
      // FS98 only through a record that the writer puts after record 0302: the written file is read
      // as FS95 there, and the four tank words of the FS98 form become other capacities.
      {"fs98 through record 0320 only",
       MinimalFs95().dwords(0x0302, {100, 5000, 5000, 0, 0, 0, 0}).text(0x0320, "fs98").bytes()},
      // Record 1000 read after record 1101: its gross weights stand; written before it, they do not.
      {"gross weight of record 1000 after record 1101",
       TypicalFs98().record(0x1000, testing_support::Rec1000Payload(48).i32(52, 1792).i32(56, 0)).bytes()},
      // No element of record 1101 reads as a spoiler drag of 19 (18 reads 18, 19 reads 20).
      {"spoiler drag record 1101 cannot hold",
       TypicalFs98().record(0x1000, testing_support::Rec1000Payload(48).i16(34, 19)).bytes()},
      {"gear type between two steps of record 1004",
       TypicalFs98().record(0x1000, testing_support::Rec1000Payload(48).i16(72, 300)).bytes()},
  };
  for (const auto& c : forced) {
    const Written w = ResaveTwice(c.bytes);
    EXPECT_NE(ForcedDifference(w.opened, w.reread), "") << c.name;
    EXPECT_NE(w.second, w.first) << c.name << ": no difference, so no cause";
  }
}

TEST(RoundTrip, EveryInputThatEverFailedNowPasses) {
  namespace fs = std::filesystem;
  for (const auto& e : fs::directory_iterator(fs::path(KELVARO_FUZZ_DIR) / "regressions")) {
    if (e.path().extension() != ".air") continue;
    std::ifstream in(e.path(), std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(CheckOpenFlow(bytes), "") << e.path().filename();
    EXPECT_EQ(CheckRoundTrip(bytes), "") << e.path().filename();
    EXPECT_EQ(CheckRecordStream(bytes), "") << e.path().filename();
  }
}

}  // namespace
}  // namespace fuzz
