// The command line when things go wrong around a command: lost output, mistyped flags, empty names,
// a bad SOURCE_DATE_EPOCH and memory running out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <new>
#include <sstream>
#include <streambuf>

#include "app/command_line.h"
#include "support/command_line_run.h"
#include "support/environment.h"
#include "support/fs6_file.h"
#include "support/temp_dir.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing_support::Cli;
using testing_support::CliRun;

// Standard output on a full disk: every write fails as write(2) does there.
class FullDisk : public std::streambuf {
 protected:
  int_type overflow(int_type) override {
    errno = ENOSPC;
    return traits_type::eof();
  }
  std::streamsize xsputn(const char*, std::streamsize) override {
    errno = ENOSPC;
    return 0;
  }
};

using testing_support::EpochSetting;

struct Shell {
  int status;
  std::string err;
};

// The program itself, as a shell runs `BEFORE; kelvaro98 ARGS REDIRECTIONS`, with its standard error.
Shell RunProgram(const std::string& args, const std::string& redirections, const std::string& errFile,
                 const std::string& before = "") {
  const std::string command =
      before + "'" + std::string(KELVARO_CLI) + "' " + args + " " + redirections + " 2>'" + errFile + "'";
  const int raw = std::system(command.c_str());
  std::ifstream in(errFile);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, std::string(std::istreambuf_iterator<char>(in), {})};
}

class CommandLineReliability : public ::testing::Test {
 protected:
  void SetUp() override {
    a_ = dir_.file("a.air");
    testing_support::MinimalFs95(66).text(0x0104, std::string("a\0", 2)).writeTo(a_);
    b_ = dir_.file("b.air");
    testing_support::MinimalFs95().writeTo(b_);
  }
  testing_support::TempDir dir_;
  std::string a_, b_;
};

TEST_F(CommandLineReliability, OutputThatCannotBeWrittenIsReportedAndFails) {
  ASSERT_EQ(Cli({"--diff", a_, b_}).status, 1) << "the two files must differ";
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--check", a_},
                                             {"--dump", a_},
                                             {"--help"},
                                             {"-h"},
                                             {"--version"},
                                             {"--report", a_},
                                             {"--report", a_, "-"},
                                             {"--diff", a_, b_},
                                             {"--diff", a_, b_, "--json"}}) {
    FullDisk disk;
    std::ostream out(&disk);
    std::ostringstream err;
    // --diff's 1 says that the files differ; its trouble is 2.
    EXPECT_EQ(RunCommandLine(args, Locale{}, out, err), args[0] == "--diff" ? 2 : 1) << args[0];
    EXPECT_EQ(err.str(), "standard output: cannot write: No space left on device\n") << args[0];
  }
  // Nothing to write, nothing lost.
  FullDisk disk;
  std::ostream out(&disk);
  std::ostringstream err;
  EXPECT_EQ(RunCommandLine({"--diff", a_, a_}, Locale{}, out, err), 0) << err.str();
}

// Through the C library's own standard output: a full device, and a descriptor that is closed.
TEST_F(CommandLineReliability, TheProgramReportsAFullDeviceAndAClosedStandardOutput) {
  const std::string errFile = dir_.file("err.txt");
  for (const char* redirect : {">/dev/full", ">&-"}) {
    for (const std::string& args : {std::string("--version"), "--check '" + a_ + "'", "--dump '" + a_ + "'",
                                    "--report '" + a_ + "'", "--diff '" + a_ + "' '" + b_ + "'"}) {
      const Shell run = RunProgram(args, redirect, errFile);
      EXPECT_EQ(run.status, args.starts_with("--diff") ? 2 : 1) << args << " " << redirect;
      EXPECT_EQ(run.err.rfind("standard output: cannot write: ", 0), 0u)
          << args << " " << redirect << ": " << run.err;
    }
  }
}

TEST_F(CommandLineReliability, AnUnknownOptionIsAUsageErrorAndNoFileName) {
  const std::string out = dir_.file("out.txt");
  const fs::path here = fs::current_path();
  fs::current_path(dir_.path());
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--report", a_, "--froce"},
                                             {"--report", a_, "--json"},
                                             {"--report", "-", out},
                                             {"--resave", a_, "-o"},
                                             {"--edit", a_, "e.air", "--froce", "txtCraftName=x"},
                                             {"--diff", a_, b_, "--force"},
                                             {"--plot", a_, "p.png", "-TableA03"},
                                             {"--check", a_, "-"},
                                             {"--dump", "-x"}}) {
    const CliRun r = Cli(args);
    EXPECT_EQ(r.status, 2) << args.back();
    EXPECT_TRUE(r.err.ends_with("; see --help\n")) << r.err;
  }
  for (const char* made : {"--froce", "--json", "-o", "e.air", "p.png"})
    EXPECT_FALSE(fs::exists(made)) << made;
  EXPECT_FALSE(fs::exists(out));

  // A lone - is standard output where --report takes it; a file whose name starts with - is ./-NAME.
  EXPECT_EQ(Cli({"--report", a_, "-"}).out.rfind("Printed by", 0), 0u);
  fs::copy_file(a_, "-h");
  const CliRun dashed = Cli({"--check", "./-h"});
  fs::current_path(here);
  EXPECT_EQ(dashed.out, "./-h: OK FS6.1 (FS98)\n") << dashed.err;
}

TEST_F(CommandLineReliability, DashHIsHelp) {
  EXPECT_TRUE(IsCommandLineRequest({"-h"}));
  EXPECT_FALSE(IsCommandLineRequest({"./-h"}));
  const CliRun help = Cli({"-h"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, Cli({"--help"}).out);
}

TEST_F(CommandLineReliability, AnEmptyFileNameIsAMissingFileWrittenAsQuotes) {
  const std::string missing = "'': cannot open: No such file or directory\n";
  EXPECT_EQ(Cli({"--check", "", a_}).out, missing + a_ + ": OK FS6.1 (FS98)\n");
  const PlotDrawer draw = [](const auto&, const auto&) { return std::vector<uint8_t>{1}; };
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--dump", ""},
                                             {"--report", ""},
                                             {"--diff", "", a_},
                                             {"--diff", a_, ""},
                                             {"--edit", "", dir_.file("e.air"), "txtCraftName=x"},
                                             {"--plot", "", dir_.file("p.png")},
                                             {"--resave", "", dir_.file("r.air")}}) {
    std::ostringstream out, err;
    EXPECT_EQ(RunCommandLine(args, Locale{}, out, err, draw), args[0] == "--diff" ? 2 : 1) << args[0];
    EXPECT_EQ(err.str(), missing) << args[0];
  }
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--resave", a_, ""}, {"--report", a_, ""}}) {
    const CliRun r = Cli(args);
    EXPECT_EQ(r.status, 1) << args[0];
    EXPECT_EQ(r.err, "'': cannot write: No such file or directory\n") << args[0];
  }
}

TEST(SourceDateEpoch, OnlyAWholeNumberOfSecondsStandsForTheClock) {
  for (const char* invalid : {"abc", "1e9", " 5", "5 ", "+5", "-", "", "0x10", "1.0", "--5"})
    EXPECT_EQ(ParseEpochSeconds(invalid), std::nullopt) << invalid;
  constexpr auto kMost = std::numeric_limits<int64_t>::max();
  constexpr auto kLeast = std::numeric_limits<int64_t>::min();
  const std::pair<const char*, int64_t> valid[] = {{"0", 0},
                                                   {"-1", -1},
                                                   {"86400", 86400},
                                                   {"007", 7},
                                                   {"9223372036854775807", kMost},
                                                   {"99999999999999999999999", kMost},
                                                   {"-9223372036854775808", kLeast},
                                                   {"-99999999999999999999999", kLeast}};
  for (const auto& [text, seconds] : valid) EXPECT_EQ(ParseEpochSeconds(text), seconds) << text;
}

TEST_F(CommandLineReliability, AReportRefusesASourceDateEpochThatIsNoTimeAndWritesNothing) {
  const std::string out = dir_.file("r.txt");
  for (const char* value : {"abc", "1e9", " 5"}) {
    const EpochSetting epoch(value);
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--report", a_, out}, {"--report", a_}}) {
      const CliRun r = Cli(args);
      EXPECT_EQ(r.status, 2) << value;
      EXPECT_EQ(r.err, "kelvaro98: SOURCE_DATE_EPOCH is \"" + std::string(value) +
                           "\", which is not a whole number of seconds\n");
      EXPECT_TRUE(r.out.empty());
    }
    EXPECT_FALSE(fs::exists(out));
    // Commands whose output shows no time go on.
    EXPECT_EQ(Cli({"--check", a_}).status, 0);
  }
}

// Seconds beyond the dates the program can show are held at the last (or first) it can, either way.
TEST_F(CommandLineReliability, AHugeSourceDateEpochIsHeldAtTheFurthestDateShown) {
  const std::string errFile = dir_.file("err.txt");
  const auto at = [&](const char* seconds) {
    const EpochSetting epoch(seconds);
    const std::string out = dir_.file(std::string("r") + seconds + ".txt");
    EXPECT_EQ(RunProgram("--report '" + a_ + "' '" + out + "'", "", errFile).status, 0) << seconds;
    std::ifstream in(out, std::ios::binary);
    std::string line;
    std::getline(in, line);
    return line;
  };
  const std::string latest = at("9223372036854775"), earliest = at("-9223372036854775");
  EXPECT_NE(latest.find(" 292278994 at "), std::string::npos) << latest;
  EXPECT_NE(earliest.find(" -292275056 at "), std::string::npos) << earliest;
  for (const char* beyond : {"9223372036854776", "9223372036854775807", "99999999999999999999999"})
    EXPECT_EQ(at(beyond), latest) << beyond;
  for (const char* beyond : {"-9223372036854776", "-9223372036854775808", "-99999999999999999999999"})
    EXPECT_EQ(at(beyond), earliest) << beyond;
}

TEST_F(CommandLineReliability, RunningOutOfMemoryIsAMessageAndExitOne) {
  // Past the open: the picture's drawing runs out.
  const std::string png = dir_.file("p.png");
  const PlotDrawer starved = [](const auto&, const auto&) -> std::vector<uint8_t> { throw std::bad_alloc(); };
  std::ostringstream out, err;
  EXPECT_EQ(RunCommandLine({"--plot", a_, png}, Locale{}, out, err, starved), 1);
  EXPECT_EQ(err.str(), png + ": cannot write: out of memory\n");
  EXPECT_FALSE(fs::exists(png));
}

// A sanitizer's shadow memory does not fit under a limit of the process's memory.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KELVARO_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define KELVARO_SANITIZED 1
#endif
#endif

#ifndef KELVARO_SANITIZED
// A file larger than the memory the program may take, as the process limit sets it.
TEST_F(CommandLineReliability, AFileLargerThanTheMemoryAllowedCannotBeOpened) {
  const std::string big = dir_.file("big.air");
  { std::ofstream(big, std::ios::binary); }
  std::error_code ec;
  fs::resize_file(big, 1500ull << 20, ec);
  if (ec) GTEST_SKIP() << "no room for a sparse file: " << ec.message();
  const std::string errFile = dir_.file("err.txt");
  const std::string report = dir_.file("big.txt");
  const auto run = [&](const std::string& args, const std::string& redirect) {
    return RunProgram(args, redirect, errFile, "ulimit -v 1000000; ");
  };
  const std::string outFile = dir_.file("out.txt");
  const Shell check = run("--check '" + big + "' '" + a_ + "'", ">'" + outFile + "'");
  std::ifstream lines(outFile);
  EXPECT_EQ(check.status, 1) << check.err;
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lines), {}),
            big + ": cannot open: out of memory\n" + a_ + ": OK FS6.1 (FS98)\n");
  for (const std::string& args : {"--dump '" + big + "'", "--report '" + big + "' '" + report + "'",
                                  "--diff '" + a_ + "' '" + big + "'"}) {
    const Shell r = run(args, ">/dev/null");
    EXPECT_EQ(r.status, args.starts_with("--diff") ? 2 : 1) << args;
    EXPECT_EQ(r.err, big + ": cannot open: out of memory\n") << args;
  }
  EXPECT_FALSE(fs::exists(report));
}
#endif

TEST_F(CommandLineReliability, TheCaptionlessFramesTakeADoubleClickThatDoesNothing) {
  const CliRun r = Cli({"--edit", a_, dir_.file("e.air"), "framTab4(5):dblclick", "framTab4(6):dblclick"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace app
