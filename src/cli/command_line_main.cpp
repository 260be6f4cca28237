// kelvaro98-cli.so: the headless command line, which links no Qt library. The system's separators and
// long dates come from QtCore's locale data in a module (KELVARO_LOCALE_MODULE) loaded when a command
// first needs them, so that --check loads no Qt library at all. --plot, which paints, runs in the
// window module (KELVARO_WINDOW_MODULE), loaded for it only. Both are found relative to the program's
// folder, as this module is (module_path.h).

// POSIX
#include <dlfcn.h>

// Std
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "cli/command_line_main.h"
#include "cli/module_path.h"
#include "gui/locale_module.h"
#include "gui/window_main.h"

namespace {

using cli::ModulePath;

// Why the last dlopen or dlsym failed (dlerror gives no text when a symbol was found null).
std::string LoadFailure() {
  const char* why = dlerror();
  return why != nullptr ? why : "its entry point is missing";
}

// The system's locale, from the locale module on first use; the plain separators and no dates when
// that module cannot be loaded.
const app::Locale& LoadedLocale() {
  static const app::Locale locale = [] {
    app::Locale loaded;
    if (void* module = dlopen(ModulePath(KELVARO_LOCALE_MODULE).c_str(), RTLD_NOW | RTLD_LOCAL)) {
      if (auto provide = reinterpret_cast<gui::LocaleProvider>(dlsym(module, gui::kLocaleProviderSymbol))) {
        provide(&loaded);
        return loaded;
      }
    }
    std::cerr << "kelvaro98: the system's locale cannot be read: " << LoadFailure()
              << "; '.' and ',' are used\n";
    return loaded;
  }();
  return locale;
}

app::Locale SystemLocaleOnFirstUse() {
  app::Locale l;
  l.decimal = [] { return LoadedLocale().decimal(); };
  l.group = [] { return LoadedLocale().group(); };
  l.longDate = [] { return LoadedLocale().longDate(); };
  l.longTime = [] { return LoadedLocale().longTime(); };
  return l;
}

}  // namespace

// A command-line request (app/command_line_request.h); bin/kelvaro98 gives every other to the window.
extern "C" __attribute__((visibility("default"))) int KelvaroCommandLineMain(int argc, char** argv) {
  // Views of the process's arguments: a run over thousands of files copies none of their paths.
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (!args.empty() && args.front() == "--plot") {
    if (void* window = dlopen(ModulePath(KELVARO_WINDOW_MODULE).c_str(), RTLD_NOW | RTLD_LOCAL))
      if (auto run = reinterpret_cast<gui::WindowMain>(dlsym(window, gui::kWindowMainSymbol)))
        return run(argc, argv);
    // Only when the module cannot be loaded, a build without the window: --plot says it cannot draw.
  }
  return app::RunCommandLine(args, SystemLocaleOnFirstUse(), std::cout, std::cerr);
}
