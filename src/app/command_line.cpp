#include "app/command_line.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "air/file_io.h"
#include "air/session.h"
#include "air/settings.h"
#include "air/version_text.h"
#include "app/frm_kelvaro.h"
#include "app/json_dump.h"
#include "report/diff.h"
#include "report/print_command.h"
#include "report/report.h"

namespace app {
namespace {

constexpr const char* kUsage =
    "Usage:\n"
    "  kelvaro98 [FILE]                 open the editor, optionally on FILE\n"
    "  kelvaro98 --check FILE...        open each file as the editor does; one line per file\n"
    "  kelvaro98 --dump FILE            print the document of FILE as JSON\n"
    "  kelvaro98 --resave IN OUT [--force]\n"
    "                                   open IN and write OUT as the Save button would\n"
    "  kelvaro98 --edit IN OUT [--force] NAME=VALUE...\n"
    "                                   open IN, change the named controls in order as a user\n"
    "                                   would, then write OUT as the Save button would; a text box\n"
    "                                   takes VALUE as its text, a check box 0, 1 or 2, a list the\n"
    "                                   row number from 0; options and buttons are clicked (NAME=);\n"
    "                                   NAME:dblclick double-clicks a label, text box or frame,\n"
    "                                   NAME:click clicks a text box that shows a note when clicked\n"
    "                                   cmdSecondary= opens the record 1100 window, whose controls\n"
    "                                   then take the changes (txt1100(2)=5000 txtWingLift=40000)\n"
    "                                   until cmdBack= closes it; the main window takes none meanwhile\n"
    "  kelvaro98 --report IN [OUT] [--force]\n"
    "                                   open IN and write its parameter report as the Print\n"
    "                                   button would, to OUT or (no OUT, or -) standard output\n"
    "  kelvaro98 --diff A B [--json]\n"
    "                                   open A and B and print each report line whose value\n"
    "                                   differs: code, label, value in A, value in B (TABs\n"
    "                                   between); #na# where a file has no such line; --json: a\n"
    "                                   JSON array of {code, label, a, b}; exit 1 when any differs\n"
    "  kelvaro98 --plot IN OUT.png [--force] [TABLE...]\n"
    "                                   draw the airframe and engine tables of IN (or the named\n"
    "                                   ones, e.g. TableA03, the lift profile) as line charts into\n"
    "                                   one PNG, without a display\n"
    "  kelvaro98 --help | --version\n"
    "Exit status: 0 success, 1 a file was refused or not written, 2 a usage error.\n";

// The --check line without its "FILE: " prefix, for the file the window model opened last.
std::string Verdict(const frmKelvaro& form) {
  const air::OpenResult& result = form.lastOpen();
  switch (result.outcome) {
    case air::OpenOutcome::kOpened:
      return "OK " + air::VersionText(form.doc().Version);
    case air::OpenOutcome::kCannotOpen:
      return "cannot open: " + result.message;
    default:
      return result.message;
  }
}

bool Opened(const frmKelvaro& form) {
  return form.lastOpen().outcome == air::OpenOutcome::kOpened;
}

// One file opened as the window opens it at start-up (the six fills with editing disabled), with
// its own fresh document and window model.
struct OpenedFile {
  HeadlessHost host;
  frmKelvaro form;

  OpenedFile(const std::string& path, const Locale& locale) : host(locale), form(host) { form.Load(path); }

  bool opened() const { return Opened(form); }
  std::string verdict() const { return Verdict(form); }
};

// The arguments other than `flag` into `others`; whether `flag` was among them.
bool SplitFlag(const std::vector<std::string>& args, const std::string& flag,
               std::vector<std::string>& others) {
  bool given = false;
  for (const std::string& a : args) {
    if (a == flag)
      given = true;
    else
      others.push_back(a);
  }
  return given;
}

int Usage(std::ostream& err, const std::string& problem) {
  err << "kelvaro98: " << problem << "\n" << kUsage;
  return 2;
}

int Check(const std::vector<std::string>& files, const Locale& locale, std::ostream& out) {
  // One window model serves the whole list: building it costs more than opening a file. Each file
  // starts from a fresh document and program state, so no line depends on the file before it.
  HeadlessHost host(locale);
  const auto form = std::make_unique<frmKelvaro>(host);
  int status = 0;
  for (const std::string& path : files) {
    form->doc() = air::Aircraft{};
    form->state() = air::ProgramState{};
    form->Load(path);
    out << path << ": " << Verdict(*form) << '\n';
    if (!Opened(*form)) status = 1;
  }
  return status;
}

int Dump(const std::string& path, const Locale& locale, std::ostream& out, std::ostream& err) {
  const auto file = std::make_unique<OpenedFile>(path, locale);
  if (!file->opened()) {
    err << path << ": " << file->verdict() << '\n';
    return 1;
  }
  DumpJson(file->form.doc(), out);
  return 0;
}

struct Change {
  std::string name;
  std::string value;
  Gesture gesture = Gesture::kInput;
};

// NAME=VALUE, NAME:click or NAME:dblclick; none for any other argument.
std::optional<Change> ParseChange(const std::string& arg) {
  const auto eq = arg.find('=');
  if (eq != std::string::npos) {
    if (eq == 0) return std::nullopt;
    return Change{arg.substr(0, eq), arg.substr(eq + 1)};
  }
  for (const auto& [suffix, gesture] :
       {std::pair<std::string, Gesture>{":click", Gesture::kClick}, {":dblclick", Gesture::kDoubleClick}}) {
    if (arg.size() > suffix.size() && arg.compare(arg.size() - suffix.size(), suffix.size(), suffix) == 0)
      return Change{arg.substr(0, arg.size() - suffix.size()), {}, gesture};
  }
  return std::nullopt;
}

// Opens IN as the window does, makes each change in order as a user would, and writes OUT as the
// Save button would. An existing OUT is replaced only with --force.
int OpenChangeAndWrite(const std::string& in, const std::string& outPath, bool force,
                       const std::vector<Change>& changes, const Locale& locale, std::ostream& err) {
  if (!force && air::FileExists(outPath)) {
    err << outPath << ": exists; give --force to replace it\n";
    return 1;
  }
  const auto file = std::make_unique<OpenedFile>(in, locale);
  if (!file->opened()) {
    err << in << ": " << file->verdict() << '\n';
    return 1;
  }
  // From here on every message box is a line on stderr, as the user would have seen it.
  file->host.SetEcho(&err);
  for (const Change& c : changes) {
    std::string problem;
    if (file->form.ChangeControl(c.name, c.value, problem, c.gesture) != ChangeOutcome::kDone) {
      err << "kelvaro98: " << problem << "; " << outPath << " not written\n";
      return 1;
    }
    if (file->form.exitRequested()) {
      err << "kelvaro98: " << c.name << " left the program; " << outPath << " not written\n";
      return 1;
    }
  }
  std::string reason;
  // Without --force the last step of the write refuses a file that appeared meanwhile, too.
  const auto overwrite = force ? air::Overwrite::kReplace : air::Overwrite::kRefuse;
  if (!file->form.session().WriteAirFile(outPath, air::FileTitleOf(outPath), reason, overwrite)) {
    err << outPath << ": cannot write: " << reason << '\n';
    return 1;
  }
  return 0;
}

int Edit(const std::string& in, const std::string& outPath, bool force, const std::vector<Change>& changes,
         const Locale& locale, std::ostream& err) {
  // Every name and value is checked, on a window with no file, before anything is opened or written.
  const auto blank = std::make_unique<OpenedFile>("", locale);
  for (const Change& c : changes) {
    std::string problem;
    if (blank->form.CheckChange(c.name, c.value, problem, c.gesture) != ChangeOutcome::kDone)
      return Usage(err, problem);
  }
  return OpenChangeAndWrite(in, outPath, force, changes, locale, err);
}

// Opens IN as --check does and writes its report as the Print button would, to OUT or, for "-", to
// `out`. An existing OUT is replaced only with --force, and the aircraft file never.
int WriteReport(const std::string& in, const std::string& outPath, bool force, const Locale& locale,
                std::ostream& out, std::ostream& err) {
  const bool toStdout = outPath == "-";
  if (!toStdout && !force && air::FileExists(outPath)) {
    err << outPath << ": exists; give --force to replace it\n";
    return 1;
  }
  const auto file = std::make_unique<OpenedFile>(in, locale);
  if (!file->opened()) {
    err << in << ": " << file->verdict() << '\n';
    return 1;
  }
  if (!toStdout && report::IsAircraftFile(outPath, in)) {
    err << outPath << ": is the aircraft file itself; the report is not written over it\n";
    return 1;
  }
  // The report goes out as it is made, never held whole.
  std::string problem, reason;
  const auto make = [&](report::ReportOutput& to) { return file->form.MakeReport(to, problem); };
  if (toStdout) {
    report::StreamOutput to(out);
    if (!make(to)) {
      err << in << ": " << problem << '\n';
      return 1;
    }
    out.flush();
    return out ? 0 : 1;
  }
  if (!report::SaveReport(outPath, force ? air::Overwrite::kReplace : air::Overwrite::kRefuse, make,
                          reason)) {
    if (reason.empty())
      err << in << ": " << problem << '\n';
    else
      err << outPath << ": cannot write: " << reason << '\n';
    return 1;
  }
  return 0;
}

// The field lines of the report of the file `file` opened, as the Print button would make it; false,
// with the refusal line on `err`, when it cannot be made.
bool ReportFields(OpenedFile& file, const std::string& path, report::FieldLines& fields, std::ostream& err) {
  if (!file.opened()) {
    err << path << ": " << file.verdict() << '\n';
    return false;
  }
  std::string problem;
  // Print's own steps (the record 1100 window refreshed, every box found), keeping the lines alone.
  report::NoOutput nowhere;
  if (!file.form.MakeReport(nowhere, problem, &fields)) {
    err << path << ": " << problem << '\n';
    return false;
  }
  return true;
}

int Diff(const std::string& pathA, const std::string& pathB, bool json, const Locale& locale,
         std::ostream& out, std::ostream& err) {
  report::FieldLines a, b;
  const auto fileA = std::make_unique<OpenedFile>(pathA, locale);
  const auto fileB = std::make_unique<OpenedFile>(pathB, locale);
  const bool readA = ReportFields(*fileA, pathA, a, err);
  if (!ReportFields(*fileB, pathB, b, err) || !readA) return 1;
  const std::vector<report::Difference> differences = report::Compare(a.lines, b.lines);
  if (json)
    report::WriteDifferencesJson(differences, out);
  else
    report::WriteDifferences(differences, out);
  return differences.empty() ? 0 : 1;
}

// Opens IN as --check does and draws the tables it holds, or those of `names`, into OUT. An existing
// OUT is replaced only with --force, and the aircraft file never.
int Plot(const std::string& in, const std::string& outPath, bool force, const std::vector<std::string>& names,
         const Locale& locale, const PlotDrawer& draw, std::ostream& err) {
  if (!draw) {
    err << "kelvaro98: --plot cannot draw in this program\n";
    return 1;
  }
  if (!force && air::FileExists(outPath)) {
    err << outPath << ": exists; give --force to replace it\n";
    return 1;
  }
  const auto file = std::make_unique<OpenedFile>(in, locale);
  if (!file->opened()) {
    err << in << ": " << file->verdict() << '\n';
    return 1;
  }
  if (report::IsAircraftFile(outPath, in)) {
    err << outPath << ": is the aircraft file itself; the plot is not written over it\n";
    return 1;
  }
  std::vector<report::TableChart> held = report::FileTables(file->form.doc()), charts;
  if (names.empty()) charts = std::move(held);
  for (const std::string& name : names) {
    const auto found =
        std::find_if(held.begin(), held.end(), [&](const report::TableChart& c) { return c.name == name; });
    if (found == held.end()) {
      err << in << ": " << name << " is not in this file; " << outPath << " not written\n";
      return 1;
    }
    charts.push_back(*found);
  }
  const std::vector<uint8_t> png = draw(charts, air::FileTitleOf(in));
  std::string reason = "the picture could not be made";
  if (png.empty() ||
      !air::ReplaceFile(outPath, png, reason, force ? air::Overwrite::kReplace : air::Overwrite::kRefuse)) {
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
                   std::ostream& err, const PlotDrawer& plot) {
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
    std::vector<std::string> paths;
    const bool force = SplitFlag(rest, "--force", paths);
    if (paths.size() != 2) return Usage(err, "--resave needs IN and OUT");
    return OpenChangeAndWrite(paths[0], paths[1], force, {}, locale, err);
  }
  if (command == "--report") {
    std::vector<std::string> paths;
    const bool force = SplitFlag(rest, "--force", paths);
    if (paths.empty() || paths.size() > 2) return Usage(err, "--report needs IN and at most one OUT");
    return WriteReport(paths[0], paths.size() == 2 ? paths[1] : "-", force, locale, out, err);
  }
  if (command == "--diff") {
    std::vector<std::string> paths;
    const bool json = SplitFlag(rest, "--json", paths);
    if (paths.size() != 2) return Usage(err, "--diff needs A and B");
    return Diff(paths[0], paths[1], json, locale, out, err);
  }
  if (command == "--plot") {
    bool force = false;
    std::vector<std::string> paths, names;
    for (const std::string& a : rest) {
      if (a == "--force")
        force = true;
      else if (paths.size() < 2)
        paths.push_back(a);
      else if (report::IsTableName(a))
        names.push_back(a);
      else
        return Usage(err, "--plot: " + a + " is no table name (TableA03, TableJ01, ...)");
    }
    if (paths.size() != 2) return Usage(err, "--plot needs IN and OUT.png");
    return Plot(paths[0], paths[1], force, names, locale, plot, err);
  }
  if (command == "--edit") {
    bool force = false;
    std::vector<std::string> paths;
    std::vector<Change> changes;
    for (const std::string& a : rest) {
      if (a == "--force") {
        force = true;
      } else if (paths.size() < 2) {
        paths.push_back(a);
      } else if (const std::optional<Change> change = ParseChange(a)) {
        changes.push_back(*change);
      } else {
        return Usage(err, "--edit: " + a + " is not NAME=VALUE, NAME:click or NAME:dblclick");
      }
    }
    if (paths.size() != 2 || changes.empty())
      return Usage(err, "--edit needs IN, OUT and at least one NAME=VALUE");
    return Edit(paths[0], paths[1], force, changes, locale, err);
  }
  return Usage(err, "unknown command " + command);
}

}  // namespace app
