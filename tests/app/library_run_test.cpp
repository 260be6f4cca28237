#include "app/library_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

namespace app {
namespace {

// Files whose work takes `pause` each, the odd ones slower, every seventh failing with a message.
FileTask Files(std::chrono::milliseconds pause) {
  return [pause](std::size_t i, std::size_t) {
    std::this_thread::sleep_for(i % 2 == 1 ? 2 * pause : pause);
    const bool ok = i % 7 != 3;
    return FileOutcome{.ok = ok,
                       .line = "file " + std::to_string(i),
                       .messages = ok ? "" : "bad " + std::to_string(i) + "\n"};
  };
}

std::string Expected(std::size_t count) {
  std::string lines;
  for (std::size_t i = 0; i < count; ++i) lines += "file " + std::to_string(i) + "\n";
  return lines;
}

TEST(RunLibrary, OutcomesComeInFileOrderWhateverThreadMadeThem) {
  for (unsigned jobs : {1u, 2u, 5u, 16u}) {
    std::ostringstream out, err;
    EXPECT_EQ(RunLibrary(50, Files(std::chrono::milliseconds(1)), {.jobs = jobs}, out, err), 1) << jobs;
    EXPECT_EQ(out.str(), Expected(50)) << jobs;
    EXPECT_EQ(err.str(), "bad 3\nbad 10\nbad 17\nbad 24\nbad 31\nbad 38\nbad 45\n") << jobs;
  }
}

TEST(RunLibrary, AProgressLineDrawnMeanwhileLeavesTheLinesWhole) {
  // Past a second, the progress line comes between the outcomes and is cleared before each.
  std::ostringstream out, err;
  const FileTask task = Files(std::chrono::milliseconds(30));
  EXPECT_EQ(RunLibrary(120, task, {.jobs = 4, .progress = true}, out, err), 1);
  EXPECT_EQ(out.str(), Expected(120));
  const std::string shown = err.str();
  EXPECT_NE(shown.find(" of 120 files done"), std::string::npos) << shown;
  EXPECT_EQ(shown.substr(shown.size() - 4), "\r\x1b[K") << "cleared at the end";
  // Without the progress lines and their clearing, the messages alone, whole and in order.
  std::string messages = std::regex_replace(shown, std::regex("\r[0-9]+ of 120 files done"), "");
  messages = std::regex_replace(messages, std::regex("\r\x1b\\[K"), "");
  EXPECT_EQ(messages,
            "bad 3\nbad 10\nbad 17\nbad 24\nbad 31\nbad 38\nbad 45\nbad 52\nbad 59\nbad 66\nbad 73\nbad 80\n"
            "bad 87\nbad 94\nbad 101\nbad 108\nbad 115\n");
}

}  // namespace
}  // namespace app
