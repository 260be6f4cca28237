// kelvaro98-cli.so: the headless command line, which links no Qt library. The system's separators and
// long dates come from QtCore's locale data in a module (KELVARO_LOCALE_MODULE) loaded when a command
// first needs them, so that --check loads no Qt library at all. --plot draws with a module of its own
// (KELVARO_PLOT_MODULE, FreeType and zlib, no Qt), loaded for it alone. Both are found relative to the
// program's folder, as this module is (module_path.h).

// POSIX
#include <dlfcn.h>

// Std
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "app/command_line.h"
#include "cli/command_line_main.h"
#include "cli/module_path.h"
#include "gui/locale_module.h"
#include "plot/plot_module.h"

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
  // The separators are asked for by every number a page shows: read once, as they stay for the run.
  l.decimal = [] {
    static const char decimal = LoadedLocale().decimal();
    return decimal;
  };
  l.group = [] {
    static const char group = LoadedLocale().group();
    return group;
  };
  l.longDate = [] { return LoadedLocale().longDate(); };
  l.longTime = [] { return LoadedLocale().longTime(); };
  return l;
}

// --plot opens the file through the whole editor, whose pages show their numbers in the system's
// locale: that is loaded on a thread of its own while the file is read, rather than when the first
// page asks for it.
class LocaleAhead {
 public:
  LocaleAhead() {
    try {
      thread_ = std::thread([] { LoadedLocale(); });
    } catch (const std::system_error&) {
      // No thread: loaded on first use, as for the other commands.
    }
  }
  ~LocaleAhead() { Join(); }
  void Join() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

// --plot's drawer from the plot module. Without a font to write with there is no picture to make: the
// program says why in one line and ends, before anything is written.
app::PlotDrawer PlotModuleDrawer(std::optional<LocaleAhead>& locale) {
  void* module = dlopen(ModulePath(KELVARO_PLOT_MODULE).c_str(), RTLD_NOW | RTLD_LOCAL);
  const auto draw =
      module != nullptr ? reinterpret_cast<plot::PlotEntry>(dlsym(module, plot::kPlotEntrySymbol)) : nullptr;
  if (draw == nullptr) {
    std::cerr << "kelvaro98: --plot cannot draw: " << LoadFailure() << '\n';
    return nullptr;
  }
  // The fonts are made ready, and the locale loaded, while the file is read; the locale's module after
  // this one, since the two would wait for each other to be loaded.
  if (const auto prepare = reinterpret_cast<plot::PrepareEntry>(dlsym(module, plot::kPrepareEntrySymbol)))
    prepare();
  locale.emplace();
  return [draw, &locale](const std::vector<report::TableChart>& charts, const std::string& heading) {
    std::vector<uint8_t> png;
    std::string why;
    if (!draw(&charts, &heading, &png, &why)) {
      std::cerr << "kelvaro98: " << why << '\n';
      locale->Join();
      std::exit(1);
    }
    return png;
  };
}

}  // namespace

// A command-line request (app/command_line_request.h); bin/kelvaro98 gives every other to the window.
extern "C" __attribute__((visibility("default"))) int KelvaroCommandLineMain(int argc, char** argv) {
  // Views of the process's arguments: a run over thousands of files copies none of their paths.
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (!args.empty() && args.front() == "--plot") {
    std::optional<LocaleAhead> locale;
    const app::PlotDrawer plot = PlotModuleDrawer(locale);
    return app::RunCommandLine(args, SystemLocaleOnFirstUse(), std::cout, std::cerr, plot);
  }
  return app::RunCommandLine(args, SystemLocaleOnFirstUse(), std::cout, std::cerr);
}
