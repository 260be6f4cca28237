#include "plot/font_files.h"

// POSIX
#include <dlfcn.h>
#include <unistd.h>

#include <array>

namespace plot {
namespace {

constexpr std::array<const char*, 6> kFolders = {
    "/usr/share/fonts/truetype/dejavu",    // Debian, Ubuntu
    "/usr/share/fonts/dejavu-sans-fonts",  // Fedora
    "/usr/share/fonts/dejavu",             // older Fedora, Gentoo
    "/usr/share/fonts/TTF",                // Arch
    "/usr/share/fonts/truetype",           // openSUSE
    "/usr/local/share/fonts/dejavu",
};

bool Readable(const std::string& path) {
  return ::access(path.c_str(), R_OK) == 0;
}

// The few calls of fontconfig's interface this needs, declared here so that it is loaded only when
// asked.
struct Fontconfig {
  using InitFn = void* (*)();
  using ParseFn = void* (*)(const unsigned char*);
  using SubstituteFn = int (*)(void*, void*, int);
  using DefaultFn = void (*)(void*);
  using MatchFn = void* (*)(void*, void*, int*);
  using GetStringFn = int (*)(const void*, const char*, int, unsigned char**);
  using DestroyFn = void (*)(void*);

  void* library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
  InitFn init = nullptr;
  ParseFn parse = nullptr;
  SubstituteFn substitute = nullptr;
  DefaultFn defaults = nullptr;
  MatchFn match = nullptr;
  GetStringFn getString = nullptr;
  DestroyFn destroy = nullptr;

  Fontconfig() {
    if (library == nullptr) return;
    init = reinterpret_cast<InitFn>(dlsym(library, "FcInitLoadConfigAndFonts"));
    parse = reinterpret_cast<ParseFn>(dlsym(library, "FcNameParse"));
    substitute = reinterpret_cast<SubstituteFn>(dlsym(library, "FcConfigSubstitute"));
    defaults = reinterpret_cast<DefaultFn>(dlsym(library, "FcDefaultSubstitute"));
    match = reinterpret_cast<MatchFn>(dlsym(library, "FcFontMatch"));
    getString = reinterpret_cast<GetStringFn>(dlsym(library, "FcPatternGetString"));
    destroy = reinterpret_cast<DestroyFn>(dlsym(library, "FcPatternDestroy"));
  }
  bool usable() const { return init && parse && substitute && defaults && match && getString && destroy; }

  // The file of the font that best matches `name`; empty when there is none.
  std::string FileOf(void* config, const char* name) const {
    constexpr int kMatchPattern = 0, kResultMatch = 0;
    void* pattern = parse(reinterpret_cast<const unsigned char*>(name));
    if (pattern == nullptr) return {};
    substitute(config, pattern, kMatchPattern);
    defaults(pattern);
    int result = 0;
    void* found = match(config, pattern, &result);
    destroy(pattern);
    if (found == nullptr) return {};
    unsigned char* file = nullptr;
    std::string path;
    if (getString(found, "file", 0, &file) == kResultMatch && file != nullptr)
      path = reinterpret_cast<const char*>(file);
    destroy(found);
    return path;
  }
};

std::optional<FontFiles> AskFontconfig() {
  const Fontconfig fc;
  if (!fc.usable()) return std::nullopt;
  void* config = fc.init();
  if (config == nullptr) return std::nullopt;
  FontFiles files{fc.FileOf(config, "sans-serif"), fc.FileOf(config, "sans-serif:bold")};
  if (files.regular.empty() || !Readable(files.regular)) return std::nullopt;
  if (files.bold.empty() || !Readable(files.bold)) files.bold = files.regular;
  return files;
}

}  // namespace

std::span<const char* const> DejaVuFolders() {
  return kFolders;
}

std::optional<FontFiles> FindFontFiles(std::span<const char* const> folders, bool askFontconfig) {
  for (const char* folder : folders) {
    FontFiles files{std::string(folder) + "/DejaVuSans.ttf", std::string(folder) + "/DejaVuSans-Bold.ttf"};
    if (!Readable(files.regular)) continue;
    if (!Readable(files.bold)) files.bold = files.regular;
    return files;
  }
  return askFontconfig ? AskFontconfig() : std::nullopt;
}

}  // namespace plot
