// What the command line meets at the files it writes and reads as the probe commands give them: a
// target that is no regular file, an input longer than any .AIR file, and a save ended by a signal.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "air/format/file_io.h"
#include "air/format/temporary_files.h"
#include "app/command_line.h"
#include "support/command_line_run.h"
#include "support/fs6_file.h"
#include "support/temp_dir.h"

namespace air {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::TypicalFs98;

using testing_support::Cli;
using testing_support::CliRun;

std::vector<std::string> TemporaryFiles(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.path().extension() == ".tmp") names.push_back(e.path().string());
  return names;
}

class SaveTargets : public ::testing::Test {
 protected:
  void SetUp() override { in_ = dir_.put("in.air", TypicalFs98().bytes()); }
  TempDir dir_;
  std::string in_;
};

TEST_F(SaveTargets, APipeOrDeviceIsNotReplacedEvenWithForce) {
  const std::string fifo = dir_.file("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  std::vector<std::string> targets{fifo};
  if (::mknod(dir_.file("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
    targets.push_back(dir_.file("null"));
  for (const auto& target : targets) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--report", in_, target, "--force"},
          std::vector<std::string>{"--resave", in_, target, "--force"},
          std::vector<std::string>{"--edit", in_, target, "--force", "txtCraftName=Cub"}}) {
      const CliRun r = Cli(args);
      EXPECT_EQ(r.status, 1) << args[0] << " " << target;
      EXPECT_EQ(r.err, target + ": cannot write: not a regular file\n") << args[0];
    }
    EXPECT_FALSE(fs::is_regular_file(target));
  }
  EXPECT_TRUE(TemporaryFiles(dir_.path()).empty());
}

TEST_F(SaveTargets, AnInputLongerThanAnyAirFileIsRefusedAtOnce) {
  const std::string sparse = dir_.file("sparse.air");
  std::ofstream(sparse) << "x";
  std::error_code ec;
  fs::resize_file(sparse, std::uintmax_t{3} << 30, ec);
  if (ec) GTEST_SKIP() << "the file system holds no file of 3 GB: " << ec.message();
  const CliRun r = Cli({"--check", sparse});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, sparse + ": cannot open: the file is 3221225472 bytes, more than an .AIR file can hold\n");
}

// The child stops once its second temporary file is there, and tells the parent through a pipe, so
// that the signal always arrives while both saves are in progress.
int tellParent = -1;
int notedFiles = 0;
void StopAtSecondTemporaryFile() {
  if (++notedFiles < 2) return;
  const char ready = 'r';
  if (::write(tellParent, &ready, 1) != 1) ::_exit(98);
  for (;;) ::pause();
}

// Saves that replace files, which are written under temporary names (a new file has none).
TEST_F(SaveTargets, ASignalEndingASaveRemovesEveryTemporaryFileInProgress) {
  fs::create_directory(dir_.path() / "other");
  const std::vector<uint8_t> before = {'o', 'l', 'd'};
  const std::string out = dir_.put("out.air", before);
  dir_.put("other/first.air", before);
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      tellParent = pipeFds[1];
      SetTemporaryFileNotedHook(StopAtSecondTemporaryFile);
      // A save of its own in another folder, then the command line's.
      FileReplacement first;
      std::string reason;
      if (!first.Begin(dir_.file("other/first.air"), reason)) ::_exit(97);
      Cli({"--resave", in_, out, "--force"});
      ::_exit(99);  // the save was never stopped
    }
    ::close(pipeFds[1]);
    char ready = 0;
    const bool stopped = ::read(pipeFds[0], &ready, 1) == 1;
    ::close(pipeFds[0]);
    EXPECT_TRUE(stopped) << strsignal(signal);
    if (stopped) {
      EXPECT_EQ(TemporaryFiles(dir_.path()).size(), 2u) << strsignal(signal);
    }
    ::kill(child, signal);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status)) << strsignal(signal) << ": exit " << WEXITSTATUS(status);
    if (WIFSIGNALED(status)) {
      EXPECT_EQ(WTERMSIG(status), signal);
    }
    EXPECT_EQ(TemporaryFiles(dir_.path()), std::vector<std::string>{}) << strsignal(signal);
    EXPECT_EQ(TempDir::read(out), before);
  }
}

}  // namespace
}  // namespace air
