#include "app/command_line.h"

#include <memory>

#include "air/file_io.h"
#include "air/panel_index.h"
#include "air/session.h"
#include "air/settings.h"
#include "air/version_text.h"
#include "app/json_dump.h"

namespace app {
namespace {

constexpr const char* kUsage =
    "Usage:\n"
    "  kelvaro98 [FILE]                 open the editor, optionally on FILE\n"
    "  kelvaro98 --check FILE...        open each file as the editor does; one line per file\n"
    "  kelvaro98 --dump FILE            print the document of FILE as JSON\n"
    "  kelvaro98 --resave IN OUT [--force]\n"
    "                                   open IN and write OUT as the Save button would\n"
    "  kelvaro98 --help | --version\n"
    "Exit status: 0 success, 1 a file was refused or not written, 2 a usage error.\n";

// The tab fills as far as the command line needs them: the panel index that the Description fill
// derives (the open flow's second panel check reads it).
class HeadlessFrontend : public air::FlowFrontend {
 public:
  explicit HeadlessFrontend(air::Aircraft& doc) : doc_(doc) {}
  void FillTab(int tab, int srcFormat) override {
    if (tab == 0 && srcFormat != air::kVersionWexo) doc_.PnlIndex = air::DerivePanelIndex(doc_);
  }
  void SetCaption(const std::string&) override {}

 private:
  air::Aircraft& doc_;
};

// One file opened as the window opens it, with its own fresh document.
struct OpenedFile {
  HeadlessHost host;
  air::AirSession session;
  HeadlessFrontend frontend;
  air::OpenResult result;

  OpenedFile(const std::string& path, const Locale& locale)
      : host(locale), session(host), frontend(session.doc) {
    session.SetFrontend(&frontend);
    session.state.CommandLine = path;
    session.state.UseCommandLine = true;
    result = session.OpenAirFile();
  }

  bool opened() const { return result.outcome == air::OpenOutcome::kOpened; }

  // The --check line without its "FILE: " prefix.
  std::string verdict() const {
    switch (result.outcome) {
      case air::OpenOutcome::kOpened:
        return "OK " + air::VersionText(session.doc.Version);
      case air::OpenOutcome::kCannotOpen:
        return "cannot open: " + result.message;
      default:
        return result.message;
    }
  }
};

int Usage(std::ostream& err, const std::string& problem) {
  err << "kelvaro98: " << problem << "\n" << kUsage;
  return 2;
}

int Check(const std::vector<std::string>& files, const Locale& locale, std::ostream& out) {
  int status = 0;
  for (const std::string& path : files) {
    const auto file = std::make_unique<OpenedFile>(path, locale);
    out << path << ": " << file->verdict() << '\n';
    if (!file->opened()) status = 1;
  }
  return status;
}

int Dump(const std::string& path, const Locale& locale, std::ostream& out, std::ostream& err) {
  const auto file = std::make_unique<OpenedFile>(path, locale);
  if (!file->opened()) {
    err << path << ": " << file->verdict() << '\n';
    return 1;
  }
  DumpJson(file->session.doc, out);
  return 0;
}

int Resave(const std::string& in, const std::string& outPath, bool force, const Locale& locale,
           std::ostream& err) {
  if (!force && air::FileExists(outPath)) {
    err << outPath << ": exists; give --force to replace it\n";
    return 1;
  }
  const auto file = std::make_unique<OpenedFile>(in, locale);
  if (!file->opened()) {
    err << in << ": " << file->verdict() << '\n';
    return 1;
  }
  std::string reason;
  if (!file->session.WriteAirFile(outPath, air::FileTitleOf(outPath), reason)) {
    err << outPath << ": cannot write: " << reason << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

bool IsCommandLineRequest(const std::vector<std::string>& args) {
  return !args.empty() && args.front().rfind("--", 0) == 0;
}

int RunCommandLine(const std::vector<std::string>& args, const Locale& locale, std::ostream& out,
                   std::ostream& err) {
  if (args.empty()) return Usage(err, "no command given");
  const std::string& command = args.front();
  std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "--help") {
    out << kUsage;
    return 0;
  }
  if (command == "--version") {
    out << "kelvaro98 " << air::kProductVersion << '\n';
    return 0;
  }
  if (command == "--check") {
    if (rest.empty()) return Usage(err, "--check needs at least one FILE");
    return Check(rest, locale, out);
  }
  if (command == "--dump") {
    if (rest.size() != 1) return Usage(err, "--dump needs exactly one FILE");
    return Dump(rest[0], locale, out, err);
  }
  if (command == "--resave") {
    bool force = false;
    std::vector<std::string> paths;
    for (const std::string& a : rest) {
      if (a == "--force")
        force = true;
      else
        paths.push_back(a);
    }
    if (paths.size() != 2) return Usage(err, "--resave needs IN and OUT");
    return Resave(paths[0], paths[1], force, locale, err);
  }
  return Usage(err, "unknown command " + command);
}

}  // namespace app
