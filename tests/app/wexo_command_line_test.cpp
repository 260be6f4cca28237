// --check, --dump and --resave on WEXO files.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <sstream>

#include "app/command_line.h"
#include "support/command_line_run.h"
#include "support/temp_dir.h"
#include "support/wexo_file.h"

namespace app {
namespace {

using testing_support::Cli;
using testing_support::CliRun;

using testing_support::Bytes;
using testing_support::WexoFile;

TEST(WexoCommandLine, CheckGivesOneLinePerFile) {
  const testing_support::TempDir dir;
  const std::string good = (dir.path() / "good.air").string();
  const std::string bad = (dir.path() / "bad.air").string();
  const std::string panel = (dir.path() / "panel.air").string();
  // One file that passes and two that fail for different reasons, a record error and a panel code
  // of 10 set through word 40.
  WexoFile().writeTo(good);
  WexoFile().extra({1}, 1, 7).writeTo(bad);
  WexoFile().word(40, 10).writeTo(panel);

  const CliRun r = Cli({"--check", good, bad, panel});
  // A single bad file makes the status 1, yet the files after it are still checked and each gets
  // its line, in the order of the arguments.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, good + ": OK Wexcraft FS5\n" + bad +
                       ": Record Error #9003. There was a problem reading the AIR file you selected.\n" +
                       panel +
                       ": Data Error: Panel Code  10  is invalid.  It may have been modified by a panel "
                       "management utility.\n");
  // The good file alone gives 0, so the 1 above came from the other two.
  EXPECT_EQ(Cli({"--check", good}).status, 0);
}

TEST(WexoCommandLine, DumpShowsTheTemplateFieldsAndRawBlocks) {
  const testing_support::TempDir dir;
  const std::string path = (dir.path() / "dump.air").string();
  // A second block of 60 bytes brings the file to 1000 bytes; the tail is the two bytes after it.
  WexoFile()
      .word(32, 1)
      .word(43, 7)
      .word(44, 1)
      .perfLine(0, "ABCD")
      .extra(std::vector<int16_t>(30, -1), 0)
      .tail("\x01\xAB")
      .padTo(0)
      .writeTo(path);
  const CliRun r = Cli({"--dump", path});
  ASSERT_EQ(r.status, 0) << r.err;
  // RollMOI joins words 43 and 44, low word first: 7 + 1 x 65536 = 65543. The extra length is 30
  // words of two bytes, 60. The file length is 1000 plus the two tail bytes, and the tail is
  // printed as lower-case hex. The performance line comes out padded with blanks.
  for (const std::string field :
       {"\"Version\": 59", "\"PnlIndex\": 3", "\"GearType\": 256", "\"RollMOI\": 65543",
        "\"WexoExtraLen\": 60", "\"WexoExtra\": [-1,-1,", "\"WexoExtraCipher\": [-1,-1,",
        "\"AirFileLength\": 1002", "\"WexoTail\": \"01ab\"", "\"WexoTplSeed\": -1640531527",
        "\"PerfSpec\": [\"ABCD                                    \","})
    EXPECT_NE(r.out.find(field), std::string::npos) << field;
}

TEST(WexoCommandLine, ResaveWritesTheSameFile) {
  const testing_support::TempDir dir;
  const auto in = dir.path() / "in.air";
  const auto out = dir.path() / "out.air";
  // Three words make six bytes, but the stated length is then set to 5, so the round trip also has
  // to keep a length that does not match whole words.
  WexoFile()
      .word(32, 3)
      .word(72, 31000)
      .extra({4, 5, 6}, 0x0BADF00Du)
      .extraLength(5)
      .tail("end")
      .writeTo(in.string());
  const CliRun r = Cli({"--resave", in.string(), out.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  // Compared byte for byte, so anything lost or normalised between reading and writing shows.
  EXPECT_EQ(testing_support::TempDir::read(out), testing_support::TempDir::read(in));

  const auto refused = dir.path() / "refused.air";
  // A file that cannot be read must leave no output behind, not even an empty one.
  WexoFile().marker(0).writeTo(refused.string());
  const CliRun no = Cli({"--resave", refused.string(), (dir.path() / "never.air").string()});
  EXPECT_EQ(no.status, 1);
  EXPECT_NE(no.err.find("Record Error #9001."), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "never.air"));
}

}  // namespace
}  // namespace app
