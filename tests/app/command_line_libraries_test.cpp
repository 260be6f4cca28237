// The command line loads none of Qt's GUI libraries: what the dynamic loader reports of a run of the
// program itself, for every command, --plot too, which draws its picture with FreeType. A command
// that shows no number or date (--check, --help, --version) loads no Qt library at all.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/command_line_run.h"
#include "support/fs6_file.h"
#include "support/temp_dir.h"

namespace app {
namespace {

constexpr std::array kGuiLibraries = {"libQt6Gui", "libQt6Widgets", "libQt6Charts", "libQt6OpenGL",
                                      "libQt6Svg"};

// The libraries the program loaded for `args` (the loader's "calling init" lines), with no display.
std::string LoadedLibraries(const std::string& args) {
  return testing_support::ShellOutput("env -u DISPLAY -u WAYLAND_DISPLAY LD_DEBUG=libs '" +
                                      std::string(KELVARO_CLI) + "' " + args +
                                      " 2>&1 >/dev/null | grep 'calling init:'");
}

TEST(CommandLineLibraries, NoCommandLoadsAQtGuiLibrary) {
  testing_support::TempDir dir;
  const std::string in = "'" + dir.file("a.air") + "'";
  testing_support::TypicalFs98().writeTo(dir.file("a.air"));
  const std::string out = "'" + dir.file("out") + "'";
  for (const std::string& args : std::vector<std::string>{
           "--check " + in, "--dump " + in, "--report " + in, "--diff " + in + " " + in,
           "--resave " + in + " " + out, "--edit " + in + " " + out + " --force txtCraftName=Cub",
           "--plot " + in + " '" + dir.file("t.png") + "' --force", "--help", "--version"}) {
    const std::string loaded = LoadedLibraries(args);
    // Every run loads the C++ library, so its load shows that the loader's report was read.
    EXPECT_NE(loaded.find("libstdc++"), std::string::npos) << args << "\n" << loaded;
    for (const char* library : kGuiLibraries) EXPECT_EQ(loaded.find(library), std::string::npos) << args;
    const bool needsLocale =
        !args.starts_with("--check") && !args.starts_with("--help") && !args.starts_with("--version");
    if (!needsLocale) {
      EXPECT_EQ(loaded.find("libQt6"), std::string::npos) << args << "\n" << loaded;
    }
  }
  // The report's separators and long date come from QtCore's locale data.
  EXPECT_NE(LoadedLibraries("--report " + in).find("libQt6Core"), std::string::npos);
  // --plot's module was loaded, and drew.
  EXPECT_NE(
      LoadedLibraries("--plot " + in + " '" + dir.file("t.png") + "' --force").find("kelvaro98-plot.so"),
      std::string::npos);
  EXPECT_EQ(testing_support::TempDir::read(dir.file("t.png")).at(1), 'P');
}

}  // namespace
}  // namespace app
