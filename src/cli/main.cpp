// kelvaro98: the headless command line, which needs of Qt only QtCore's locale data, so that a
// --check or --report loads none of Qt's GUI libraries. The window and --plot, which paint, are the
// program beside it (KELVARO_GUI_PROGRAM, relative to this one's folder), run in this one's place.

// POSIX
#include <unistd.h>

// Std
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/command_line.h"
#include "gui/system_locale.h"

namespace {

std::filesystem::path GuiProgram() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return ((error ? std::filesystem::path(".") : self.parent_path()) / KELVARO_GUI_PROGRAM).lexically_normal();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const bool paints = !app::IsCommandLineRequest(args) || args.front() == "--plot";
  if (!paints) return app::RunCommandLine(args, gui::SystemLocale(), std::cout, std::cerr);

  const std::filesystem::path gui = GuiProgram();
  execv(gui.c_str(), argv);
  // Only when the program cannot be run: a build without the window.
  if (args.empty() || args.front() != "--plot") {
    std::cerr << "kelvaro98: the window cannot start: " << gui.string() << ": " << std::strerror(errno)
              << "; the command-line options work without it, see --help\n";
    return 1;
  }
  return app::RunCommandLine(args, gui::SystemLocale(), std::cout, std::cerr);
}
