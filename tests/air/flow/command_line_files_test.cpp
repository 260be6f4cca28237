// The files the command line opens and writes, as a user meets them: pipes, long names, links, texts
// too long for their record, many saves at once, and starting the editor without a display.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/command_line.h"
#include "support/command_line_run.h"
#include "support/fs6_file.h"
#include "support/temp_dir.h"

extern char** environ;

namespace air {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::TypicalFs98;

using testing_support::Cli;
using testing_support::CliRun;

// Runs the program itself with `args` and the environment `env` (NAME=VALUE), stdout and stderr
// together in `out`.
CliRun Program(const std::vector<std::string>& args, const std::vector<std::string>& env,
               const TempDir& dir) {
  const std::string log = dir.file("program.log");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  // A run that would never end is ended after a while.
  std::vector<std::string> argStore{"timeout", "-s", "KILL", "30", KELVARO_CLI};
  argStore.insert(argStore.end(), args.begin(), args.end());
  std::vector<char*> argv, envp;
  for (auto& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envStore = env;
  for (auto& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "timeout", &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return {-1, "", ""};
  int status = 0;
  ::waitpid(pid, &status, 0);
  std::ifstream in(log);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
          std::string(std::istreambuf_iterator<char>(in), {}), ""};
}

class CommandLineFiles : public ::testing::Test {
 protected:
  void SetUp() override { in_ = dir_.put("in.air", TypicalFs98().bytes()); }
  TempDir dir_;
  std::string in_;
};

TEST_F(CommandLineFiles, APipeIsRefusedAtOnce) {
  const std::string fifo = dir_.file("pipe.air");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // The program itself, so that waiting for a writer would show as a run that is ended from outside.
  const CliRun r = Program({"--check", fifo}, {}, dir_);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, fifo + ": cannot open: not a regular file\n");
}

TEST_F(CommandLineFiles, ALongOutputNameIsSaved) {
  const std::string out = dir_.file(std::string(251, 'n') + ".air");
  const CliRun r = Cli({"--resave", in_, out});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Cli({"--check", out}).status, 0);
}

TEST_F(CommandLineFiles, ALinkIsAFileThatExistsAndForceWritesWhereItPoints) {
  const std::string target = dir_.file("target.air");
  std::ofstream(target) << "old";
  fs::create_symlink("target.air", dir_.path() / "link.air");
  fs::create_symlink("nowhere.air", dir_.path() / "dangling.air");
  for (const char* name : {"link.air", "dangling.air"}) {
    const CliRun r = Cli({"--resave", in_, dir_.file(name)});
    EXPECT_EQ(r.status, 1) << name;
    EXPECT_EQ(r.err, dir_.file(name) + ": exists; give --force to replace it\n");
  }
  EXPECT_EQ(Cli({"--resave", in_, dir_.file("link.air"), "--force"}).status, 0);
  EXPECT_TRUE(fs::is_symlink(dir_.path() / "link.air"));
  EXPECT_EQ(Cli({"--check", target}).status, 0);
}

TEST_F(CommandLineFiles, ANameTooLongForItsRecordIsNotSaved) {
  const std::string out = dir_.file("out.air");
  std::ofstream(out) << "old";
  // The name box stores the text with a closing zero byte: 65,534 letters fill record 0001.
  CliRun r = Cli({"--edit", in_, out, "--force", "txtCraftName=" + std::string(65535, 'x')});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(
      r.err,
      out + ": cannot write: CraftName is 65536 bytes long, more than the 65535 that record 0001 can hold\n");
  std::ifstream kept(out);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old");

  r = Cli({"--edit", in_, out, "--force", "txtCraftName=" + std::string(65534, 'x')});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Cli({"--check", out}).status, 0);
}

TEST_F(CommandLineFiles, OfManySavesAtOnceWithoutForceOneWrites) {
  const std::string out = dir_.file("out.air");
  std::vector<pid_t> children;
  for (int i = 0; i < 24; ++i) {
    std::string bin = KELVARO_CLI, cmd = "--resave", in = in_, to = out;
    char* argv[] = {bin.data(), cmd.data(), in.data(), to.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, KELVARO_CLI, &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    children.push_back(pid);
  }
  int written = 0;
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) ++written;
  }
  EXPECT_EQ(written, 1);
  EXPECT_EQ(Cli({"--check", out}).status, 0);
  for (const auto& e : fs::directory_iterator(dir_.path()))
    EXPECT_EQ(e.path().extension(), ".air") << "left behind: " << e.path();
}

TEST_F(CommandLineFiles, WithoutADisplayTheEditorSaysSoAndEnds) {
  if (!KELVARO_WITH_WINDOW) GTEST_SKIP() << "a build without the window";
  const std::string line =
      "no display: the editor needs a graphical session; the command-line options work without one, see "
      "--help\n";
  // No display named at all, and one named that is not there.
  for (const std::vector<std::string>& env :
       {std::vector<std::string>{}, std::vector<std::string>{"DISPLAY=:987"},
        std::vector<std::string>{"WAYLAND_DISPLAY=kelvaro-none",
                                 "XDG_RUNTIME_DIR=" + dir_.path().string()}}) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, std::vector<std::string>{"-x"}}) {
      const CliRun r = Program(args, env, dir_);
      EXPECT_EQ(r.status, 1) << (env.empty() ? "" : env[0]) << r.out;
      EXPECT_EQ(r.out, line) << (env.empty() ? "" : env[0]);
    }
  }
  EXPECT_EQ(Program({"--check", in_}, {}, dir_).status, 0);
}

}  // namespace
}  // namespace air
