// kelvaro98: the headless command line, which needs of Qt only QtCore's locale data, so that a
// --check or --report loads none of Qt's GUI libraries. The window and --plot, which paint, are the
// module beside it (KELVARO_WINDOW_MODULE, relative to this program's folder), loaded for them only.

// POSIX
#include <dlfcn.h>

// Std
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/command_line.h"
#include "gui/system_locale.h"
#include "gui/window_main.h"

namespace {

std::filesystem::path WindowModule() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return ((error ? std::filesystem::path(".") : self.parent_path()) / KELVARO_WINDOW_MODULE)
      .lexically_normal();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const bool paints = !app::IsCommandLineRequest(args) || args.front() == "--plot";
  if (!paints) return app::RunCommandLine(args, gui::SystemLocale(), std::cout, std::cerr);

  const std::filesystem::path module = WindowModule();
  if (void* window = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL))
    if (auto run = reinterpret_cast<gui::WindowMain>(dlsym(window, gui::kWindowMainSymbol)))
      return run(argc, argv);
  // Only when the module cannot be loaded: a build without the window.
  if (args.empty() || args.front() != "--plot") {
    std::cerr << "kelvaro98: the window cannot start: " << dlerror()
              << "; the command-line options work without it, see --help\n";
    return 1;
  }
  return app::RunCommandLine(args, gui::SystemLocale(), std::cout, std::cerr);
}
