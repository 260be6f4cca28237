// kelvaro98: what users run. A command-line request goes to the command line (KELVARO_CLI_MODULE),
// anything else to the window (KELVARO_WINDOW_MODULE), each a module beside this program: the
// window's process maps none of the command line's code, and a command none of Qt's.

// POSIX
#include <dlfcn.h>

// Std
#include <cstdio>
#include <string_view>
#include <vector>

#include "app/command_line_request.h"
#include "cli/command_line_main.h"
#include "cli/module_path.h"
#include "gui/window_main.h"

namespace {

// The entry point `symbol` of `module`; null, with why on stderr after `failure`, when it cannot be
// loaded.
void* EntryPoint(const char* module, const char* symbol, const char* failure, const char* hint) {
  void* handle = dlopen(cli::ModulePath(module).c_str(), RTLD_NOW | RTLD_LOCAL);
  void* entry = handle != nullptr ? dlsym(handle, symbol) : nullptr;
  if (entry == nullptr) {
    // dlerror gives no text when a symbol was found null.
    const char* why = dlerror();
    std::fprintf(stderr, "kelvaro98: %s: %s%s\n", failure,
                 why != nullptr ? why : "its entry point is missing", hint);
  }
  return entry;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (app::IsCommandLineRequest(args)) {
    const auto run = reinterpret_cast<cli::CommandLineMain>(
        EntryPoint(KELVARO_CLI_MODULE, cli::kCommandLineMainSymbol, "the command line cannot start", ""));
    return run != nullptr ? run(argc, argv) : 1;
  }
  // Only a build without the window lacks its module.
  const auto run = reinterpret_cast<gui::WindowMain>(
      EntryPoint(KELVARO_WINDOW_MODULE, gui::kWindowMainSymbol, "the window cannot start",
                 "; the command-line options work without it, see --help"));
  return run != nullptr ? run(argc, argv) : 1;
}
