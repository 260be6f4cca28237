// The many-file forms: --edit, --report and --dump over a library with --out-dir or in place, and
// --check, on several threads with the output in the order the files were given.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "support/command_line_run.h"
#include "support/library_fixture.h"
#include "support/temp_dir.h"

namespace app {
namespace {

using testing_support::Cli;
using testing_support::CliRun;
using testing_support::FileBytes;
namespace fs = std::filesystem;

class ManyFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_.path() / "lib");
    files_ = testing_support::WriteLibrary(dir_.file("lib"));
    bad_ = dir_.put("lib/bad.air", {'n', 'o'});
    for (const std::string& f : files_) before_.push_back(FileBytes(f));
  }
  // A folder of the test's, made.
  std::string Folder(const std::string& name) {
    fs::create_directories(dir_.path() / name);
    return dir_.file(name);
  }
  std::vector<std::string> Args(std::vector<std::string> head, const std::vector<std::string>& files,
                                const std::vector<std::string>& tail = {}) {
    head.insert(head.end(), files.begin(), files.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  }
  void ExpectInputsUntouched() {
    for (std::size_t i = 0; i < files_.size(); ++i) EXPECT_EQ(FileBytes(files_[i]), before_[i]) << files_[i];
  }

  testing_support::TempDir dir_;
  std::vector<std::string> files_;
  std::vector<std::string> before_;
  std::string bad_;
};

TEST_F(ManyFiles, EditWritesEachFileUnderItsNameAndARefusedFileFailsAlone) {
  const std::string out = Folder("out");
  std::vector<std::string> withBad = files_;
  withBad.insert(withBad.begin() + 2, bad_);
  const CliRun r =
      Cli(Args({"--edit", "--out-dir", out, "--jobs", "3"}, withBad, {"--", "txtCraftName=Cub"}));
  EXPECT_EQ(r.status, 1);
  std::string expected;
  for (const std::string& f : withBad) {
    const std::string written = out + "/" + fs::path(f).filename().string();
    expected += f + (f == bad_ ? ": failed: " + Cli({"--check", bad_}).out : ": OK " + written + "\n");
    EXPECT_EQ(fs::exists(written), f != bad_) << written;
  }
  EXPECT_EQ(r.out, expected);
  EXPECT_EQ(r.err, Cli({"--check", bad_}).out);
  ExpectInputsUntouched();
  for (const std::string& f : files_)
    EXPECT_NE(Cli({"--dump", out + "/" + fs::path(f).filename().string()}).out.find("Cub"), std::string::npos)
        << f;

  // An existing output needs --force, file by file.
  const CliRun again = Cli(Args({"--edit", "--out-dir", out}, files_, {"--", "txtCraftName=Piper"}));
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.out.find(": failed: " + out + "/fs98.air: exists; give --force to replace it\n"),
            std::string::npos);
  EXPECT_EQ(Cli(Args({"--edit", "--out-dir", out, "--force"}, files_, {"--", "txtCraftName=Piper"})).status,
            0);

  // A change refused by its box fails every file it is made in; nothing is written.
  const std::string none = Folder("none");
  const CliRun refused = Cli(Args({"--edit", "--out-dir", none}, {files_[5]}, {"--", "txtNumEngines=9"}));
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out.rfind(files_[5] + ": failed: kelvaro98: txtNumEngines=9 refused: ", 0), 0u)
      << refused.out;
  EXPECT_TRUE(fs::is_empty(none));
}

TEST_F(ManyFiles, AParallelRunEqualsASerialOneByteForByte) {
  // Each kind after another than in the library's order, the FS98 file with its record 1100 first.
  const std::vector<std::string> mixed = {files_[5], files_[0], files_[4], files_[3], files_[1], files_[2]};
  for (const auto& [command, extension] :
       {std::pair<std::string, std::string>{"--edit", ".air"}, {"--report", ".txt"}, {"--dump", ".json"}}) {
    std::vector<std::string> outputs[2];
    std::string lines[2];
    for (int parallel = 0; parallel < 2; ++parallel) {
      const std::string out = Folder(command.substr(2) + std::to_string(parallel));
      std::vector<std::string> args = {command, "--out-dir", out, "--jobs", parallel ? "6" : "1"};
      args = Args(args, mixed);
      if (command == "--edit") args = Args(args, {"--", "txtCraftName=Cub"});
      const CliRun r = Cli(args);
      ASSERT_EQ(r.status, 0) << command << r.err;
      lines[parallel] = r.out;
      for (const std::string& f : mixed) {
        const std::string written = out + "/" + fs::path(f).stem().string() + extension;
        outputs[parallel].push_back(FileBytes(written));
        EXPECT_FALSE(outputs[parallel].back().empty()) << written;
        lines[parallel] = lines[parallel].replace(lines[parallel].find(out), out.size(), "OUT");
      }
    }
    EXPECT_EQ(outputs[0], outputs[1]) << command;
    EXPECT_EQ(lines[0], lines[1]) << command;
    // A thread opens file after file in one window model: each output is the one-file command's.
    for (std::size_t i = 0; i < mixed.size() && command != "--edit"; ++i) {
      const std::string single = dir_.file("single" + extension);
      const CliRun one =
          command == "--report" ? Cli({"--report", mixed[i], single, "--force"}) : Cli({"--dump", mixed[i]});
      ASSERT_EQ(one.status, 0) << one.err;
      EXPECT_EQ(outputs[0][i], command == "--report" ? FileBytes(single) : one.out)
          << command << " " << mixed[i];
    }
  }
  std::vector<std::string> withBad = files_;
  withBad.push_back(bad_);
  const CliRun serial = Cli(Args({"--check", "--jobs", "1"}, withBad));
  const CliRun parallel = Cli(Args({"--check", "--jobs", "4"}, withBad));
  EXPECT_EQ(serial.status, 1);
  EXPECT_EQ(parallel.status, 1);
  EXPECT_EQ(parallel.out, serial.out);
  EXPECT_EQ(std::count(serial.out.begin(), serial.out.end(), '\n'), 7);
  ExpectInputsUntouched();
}

TEST_F(ManyFiles, InPlaceReplacesEachFileKeepingItsModeAndLinks) {
  const std::string link = dir_.file("link.air");
  fs::create_symlink(files_[5], link);
  ASSERT_EQ(::chmod(files_[4].c_str(), 0640), 0);
  const CliRun r = Cli({"--edit", "--in-place", files_[4], link, "--", "txtCraftName=Cub"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, files_[4] + ": OK " + files_[4] + "\n" + link + ": OK " + link + "\n");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_NE(FileBytes(files_[5]), before_[5]);
  struct stat st {};
  ASSERT_EQ(::stat(files_[4].c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_NE(Cli({"--dump", files_[4]}).out.find("Cub"), std::string::npos);
}

TEST_F(ManyFiles, MistakesAreRefusedBeforeAnythingIsWritten) {
  const std::string out = Folder("out");
  fs::create_directories(dir_.path() / "other");
  const std::string twin = dir_.put("other/fs98.air", {'x'});
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string says;
  };
  const std::vector<Case> cases = {
      {Args({"--edit", "--out-dir", out}, {files_[5], twin}, {"--", "txtCraftName=Cub"}), 2,
       "would both be written as " + out + "/fs98.air"},
      {Args({"--report", "--out-dir", out}, {files_[5], twin}), 2,
       "would both be written as " + out + "/fs98.txt"},
      {Args({"--edit", "--in-place"}, {files_[5], files_[5]}, {"--", "txtCraftName=Cub"}), 2,
       "would both be written"},
      {Args({"--edit", "--out-dir", out}, files_, {"txtCraftName=Cub"}), 2, "FILE... -- NAME=VALUE"},
      {Args({"--edit", "--out-dir", out, "--in-place"}, files_, {"--", "txtCraftName=Cub"}), 2, "not both"},
      {Args({"--dump", "--out-dir", out, "--jobs", "0"}, files_), 2, "--jobs takes a number"},
      {Args({"--edit", files_[0], dir_.file("x.air"), "--jobs", "2"}, {}, {"txtCraftName=Cub"}), 2,
       "--jobs comes only with"},
      {Args({"--edit", "--out-dir", dir_.file("missing")}, files_, {"--", "txtCraftName=Cub"}), 1,
       dir_.file("missing") + ": cannot write: not a folder"},
  };
  for (const Case& k : cases) {
    const CliRun r = Cli(k.args);
    EXPECT_EQ(r.status, k.status) << k.says;
    EXPECT_NE(r.err.find(k.says), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << k.says;
  }
  EXPECT_TRUE(fs::is_empty(out));
  ExpectInputsUntouched();
}

}  // namespace
}  // namespace app
