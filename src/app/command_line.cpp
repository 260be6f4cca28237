#include "app/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <streambuf>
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
    "  kelvaro98 --help | -h | --version\n"
    "A file whose name starts with - is given as ./-NAME.\n"
    "Environment: SOURCE_DATE_EPOCH, whole seconds since 1970 (UTC), stands for the clock in --report.\n"
    "Exit status: 0 success, 1 a file was refused or not written or output failed, 2 a usage error.\n";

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

// A path as the messages name it: an empty one as ''.
std::string Shown(const std::string& path) {
  return path.empty() ? "''" : path;
}

// Why a file could not be opened or written when an allocation failed.
const std::string kOutOfMemory = "out of memory";

// The verdict on a file without a name: the missing file's, as the window model takes an empty path
// for "ask with the Open dialog".
std::string MissingVerdict() {
  return std::string("cannot open: ") + std::strerror(ENOENT);
}

// One file opened as the window opens it at start-up (the six fills with editing disabled), with
// its own fresh document and window model; with no path, a window without a file.
struct OpenedFile {
  HeadlessHost host;
  frmKelvaro form;
  std::optional<std::string> failure;  // the verdict when the window model could not open the file

  OpenedFile(const std::string& path, const Locale& locale, bool blank = false) : host(locale), form(host) {
    if (blank) return;
    if (path.empty()) {
      failure = MissingVerdict();
      return;
    }
    try {
      form.Load(path);
    } catch (const std::bad_alloc&) {
      failure = "cannot open: " + kOutOfMemory;
    }
  }

  bool opened() const { return !failure && Opened(form); }
  std::string verdict() const { return failure ? *failure : Verdict(form); }
};

// A command's arguments: whether its flag was given, and the rest in order.
struct Arguments {
  bool flag = false;
  std::vector<std::string> operands;
};

// Splits `args` into the command's `flag` (none: nullptr) and the operands. Any other argument that
// starts with - is a mistyped flag rather than a file name, which is refused (a file of such a name
// is given as ./-NAME); so is a lone -, except where the command takes it for standard output.
std::optional<std::string> ParseArguments(const std::string& command, const std::vector<std::string>& args,
                                          const char* flag, bool takesDash, Arguments& parsed) {
  for (const std::string& a : args) {
    if (flag != nullptr && a == flag)
      parsed.flag = true;
    else if (!a.starts_with('-') || (a == "-" && takesDash))
      parsed.operands.push_back(a);
    else
      return command + ": " + a + " is no option of " + command + " (a file named so is ./" + a + ")";
  }
  return std::nullopt;
}

int Usage(std::ostream& err, const std::string& problem) {
  err << "kelvaro98: " << problem << "\n" << kUsage;
  return 2;
}

int Check(const std::vector<std::string>& files, const Locale& locale, std::ostream& out) {
  // One window model serves the whole list: building it costs more than opening a file. Each file
  // starts from a fresh document and program state, so no line depends on the file before it; after
  // an open that ran out of memory the model is built anew, as it may be half filled.
  HeadlessHost host(locale);
  auto form = std::make_unique<frmKelvaro>(host);
  int status = 0;
  for (const std::string& path : files) {
    std::string verdict;
    bool opened = false;
    if (path.empty()) {
      verdict = MissingVerdict();
    } else {
      try {
        form->doc() = air::Aircraft{};
        form->state() = air::ProgramState{};
        form->Load(path);
        verdict = Verdict(*form);
        opened = Opened(*form);
      } catch (const std::bad_alloc&) {
        verdict = "cannot open: " + kOutOfMemory;
        form.reset();
        form = std::make_unique<frmKelvaro>(host);
      }
    }
    // Each line as soon as its file is read: a library takes a while.
    out << Shown(path) << ": " << verdict << '\n' << std::flush;
    if (!opened) status = 1;
  }
  return status;
}

int Dump(const std::string& path, const Locale& locale, std::ostream& out, std::ostream& err) {
  const auto file = std::make_unique<OpenedFile>(path, locale);
  if (!file->opened()) {
    err << Shown(path) << ": " << file->verdict() << '\n';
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
    err << Shown(outPath) << ": exists; give --force to replace it\n";
    return 1;
  }
  const auto file = std::make_unique<OpenedFile>(in, locale);
  if (!file->opened()) {
    err << Shown(in) << ": " << file->verdict() << '\n';
    return 1;
  }
  // From here on every message box is a line on stderr, as the user would have seen it.
  file->host.SetEcho(&err);
  for (const Change& c : changes) {
    std::string problem;
    if (file->form.ChangeControl(c.name, c.value, problem, c.gesture) != ChangeOutcome::kDone) {
      err << "kelvaro98: " << problem << "; " << Shown(outPath) << " not written\n";
      return 1;
    }
    if (file->form.exitRequested()) {
      err << "kelvaro98: " << c.name << " left the program; " << Shown(outPath) << " not written\n";
      return 1;
    }
  }
  std::string reason;
  // Without --force the last step of the write refuses a file that appeared meanwhile, too.
  const auto overwrite = force ? air::Overwrite::kReplace : air::Overwrite::kRefuse;
  if (!file->form.session().WriteAirFile(outPath, air::FileTitleOf(outPath), reason, overwrite)) {
    err << Shown(outPath) << ": cannot write: " << reason << '\n';
    return 1;
  }
  return 0;
}

int Edit(const std::string& in, const std::string& outPath, bool force, const std::vector<Change>& changes,
         const Locale& locale, std::ostream& err) {
  // Every name and value is checked, on a window with no file, before anything is opened or written.
  const auto blank = std::make_unique<OpenedFile>("", locale, true);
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
    err << Shown(outPath) << ": exists; give --force to replace it\n";
    return 1;
  }
  const auto file = std::make_unique<OpenedFile>(in, locale);
  if (!file->opened()) {
    err << Shown(in) << ": " << file->verdict() << '\n';
    return 1;
  }
  if (!toStdout && report::IsAircraftFile(outPath, in)) {
    err << Shown(outPath) << ": is the aircraft file itself; the report is not written over it\n";
    return 1;
  }
  // The report goes out as it is made, never held whole.
  std::string problem, reason;
  const auto make = [&](report::ReportOutput& to) { return file->form.MakeReport(to, problem); };
  if (toStdout) {
    report::StreamOutput to(out);
    if (!make(to)) {
      err << Shown(in) << ": " << problem << '\n';
      return 1;
    }
    return 0;  // a standard output that was lost is said once, when the command ends
  }
  if (!report::SaveReport(outPath, force ? air::Overwrite::kReplace : air::Overwrite::kRefuse, make,
                          reason)) {
    if (reason.empty())
      err << Shown(in) << ": " << problem << '\n';
    else
      err << Shown(outPath) << ": cannot write: " << reason << '\n';
    return 1;
  }
  return 0;
}

// The field lines of the report of the file `file` opened, as the Print button would make it; false,
// with the refusal line on `err`, when it cannot be made.
bool ReportFields(OpenedFile& file, const std::string& path, report::FieldLines& fields, std::ostream& err) {
  if (!file.opened()) {
    err << Shown(path) << ": " << file.verdict() << '\n';
    return false;
  }
  std::string problem;
  // Print's own steps (the record 1100 window refreshed, every box found), keeping the lines alone.
  report::NoOutput nowhere;
  if (!file.form.MakeReport(nowhere, problem, &fields)) {
    err << Shown(path) << ": " << problem << '\n';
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
    err << Shown(outPath) << ": exists; give --force to replace it\n";
    return 1;
  }
  const auto file = std::make_unique<OpenedFile>(in, locale);
  if (!file->opened()) {
    err << Shown(in) << ": " << file->verdict() << '\n';
    return 1;
  }
  if (report::IsAircraftFile(outPath, in)) {
    err << Shown(outPath) << ": is the aircraft file itself; the plot is not written over it\n";
    return 1;
  }
  std::vector<report::TableChart> held = report::FileTables(file->form.doc()), charts;
  if (names.empty()) charts = std::move(held);
  for (const std::string& name : names) {
    const auto found =
        std::find_if(held.begin(), held.end(), [&](const report::TableChart& c) { return c.name == name; });
    if (found == held.end()) {
      err << Shown(in) << ": " << name << " is not in this file; " << Shown(outPath) << " not written\n";
      return 1;
    }
    charts.push_back(*found);
  }
  const std::vector<uint8_t> png = draw(charts, air::FileTitleOf(in));
  std::string reason = "the picture could not be made";
  if (png.empty() ||
      !air::ReplaceFile(outPath, png, reason, force ? air::Overwrite::kReplace : air::Overwrite::kRefuse)) {
    err << Shown(outPath) << ": cannot write: " << reason << '\n';
    return 1;
  }
  return 0;
}

// The stream a command writes its output to, in front of the one it goes to: it keeps the reason of
// the first write or flush that failed, so that output lost to a full disk or a closed descriptor is
// reported rather than passing for success. It buffers, as a byte at a time would cost more than
// the JSON of a long text takes to make; a command flushes where a line should show at once.
class CheckedOutput : public std::streambuf {
 public:
  explicit CheckedOutput(std::ostream& target) : target_(*target.rdbuf()) {
    setp(buffer_, buffer_ + sizeof buffer_);
  }

  // Flushes everything through to the target; the reason output was lost, if it was.
  std::optional<std::string> Finish() {
    sync();
    return failure_;
  }

 protected:
  int_type overflow(int_type c) override {
    if (!Pass()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }

  int sync() override {
    if (!Pass()) return -1;
    errno = 0;
    if (target_.pubsync() == -1) Fail();
    return failure_ ? -1 : 0;
  }

 private:
  // Hands the buffered bytes on.
  bool Pass() {
    const std::streamsize n = pptr() - pbase();
    setp(buffer_, buffer_ + sizeof buffer_);
    if (failure_) return false;
    errno = 0;
    if (n > 0 && target_.sputn(buffer_, n) != n) Fail();
    return !failure_;
  }

  void Fail() {
    if (!failure_) failure_ = errno != 0 ? std::strerror(errno) : "write error";
  }

  std::streambuf& target_;
  std::optional<std::string> failure_;
  char buffer_[1 << 16];
};

// The OUT a command writes, which an allocation failure leaves unwritten; empty for a command that
// writes only to standard output.
std::string TargetOf(const std::string& command, const Arguments& a) {
  if (a.operands.size() < 2) return {};
  if (command == "--resave" || command == "--edit" || command == "--plot") return a.operands[1];
  if (command == "--report" && a.operands[1] != "-") return a.operands[1];
  return {};
}

int Run(const std::vector<std::string>& args, const Locale& locale, std::ostream& out, std::ostream& err,
        const PlotDrawer& plot) {
  if (args.empty()) return Usage(err, "no command given");
  const std::string& command = args.front();
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "--help" || command == "-h") {
    out << kUsage;
    return 0;
  }
  if (command == "--version") {
    out << "kelvaro98 " << air::kProductVersion << '\n';
    return 0;
  }
  // Each command's one flag (none: nullptr), and whether a lone - is one of its operands.
  struct Syntax {
    const char* command;
    const char* flag;
    bool takesDash;
  };
  static constexpr Syntax kSyntax[] = {
      {"--check", nullptr, false},   {"--dump", nullptr, false},  {"--resave", "--force", false},
      {"--report", "--force", true}, {"--diff", "--json", false}, {"--plot", "--force", false},
      {"--edit", "--force", false},
  };
  const auto syntax = std::find_if(std::begin(kSyntax), std::end(kSyntax),
                                   [&](const Syntax& s) { return command == s.command; });
  if (syntax == std::end(kSyntax)) return Usage(err, "unknown command " + command);
  Arguments a;
  if (const auto problem = ParseArguments(command, rest, syntax->flag, syntax->takesDash, a))
    return Usage(err, *problem);
  const std::vector<std::string>& paths = a.operands;
  const bool force = a.flag;
  const std::string target = TargetOf(command, a);
  try {
    if (command == "--check") {
      if (paths.empty()) return Usage(err, "--check needs at least one FILE");
      return Check(paths, locale, out);
    }
    if (command == "--dump") {
      if (paths.size() != 1) return Usage(err, "--dump needs exactly one FILE");
      return Dump(paths[0], locale, out, err);
    }
    if (command == "--resave") {
      if (paths.size() != 2) return Usage(err, "--resave needs IN and OUT");
      return OpenChangeAndWrite(paths[0], paths[1], force, {}, locale, err);
    }
    if (command == "--report") {
      if (paths.empty() || paths.size() > 2) return Usage(err, "--report needs IN and at most one OUT");
      if (paths[0] == "-")
        return Usage(err, "--report: IN is a file; - stands only for OUT, standard output");
      // The report's header shows the time that stands for the clock: a value that cannot be one is a
      // mistake in the command, not the present moment.
      if (const SourceDate given = ReadSourceDate(); given.invalid()) {
        err << "kelvaro98: SOURCE_DATE_EPOCH is \"" << given.text
            << "\", which is not a whole number of seconds\n";
        return 2;
      }
      return WriteReport(paths[0], paths.size() == 2 ? paths[1] : "-", force, locale, out, err);
    }
    if (command == "--diff") {
      if (paths.size() != 2) return Usage(err, "--diff needs A and B");
      return Diff(paths[0], paths[1], /*json=*/a.flag, locale, out, err);
    }
    if (command == "--plot") {
      if (paths.size() < 2) return Usage(err, "--plot needs IN and OUT.png");
      const std::vector<std::string> names(paths.begin() + 2, paths.end());
      for (const std::string& name : names)
        if (!report::IsTableName(name))
          return Usage(err, "--plot: " + name + " is no table name (TableA03, TableJ01, ...)");
      return Plot(paths[0], paths[1], force, names, locale, plot, err);
    }
    // --edit
    std::vector<Change> changes;
    for (std::size_t i = 2; i < paths.size(); ++i) {
      const std::optional<Change> change = ParseChange(paths[i]);
      if (!change)
        return Usage(err, "--edit: " + paths[i] + " is not NAME=VALUE, NAME:click or NAME:dblclick");
      changes.push_back(*change);
    }
    if (paths.size() < 2 || changes.empty())
      return Usage(err, "--edit needs IN, OUT and at least one NAME=VALUE");
    return Edit(paths[0], paths[1], force, changes, locale, err);
  } catch (const std::bad_alloc&) {
    // Past the open, which says so in its own line: the step that needed the memory is undone, and a
    // file being written is removed on the way out.
    if (target.empty())
      err << "kelvaro98: out of memory\n";
    else
      err << Shown(target) << ": cannot write: " << kOutOfMemory << '\n';
    return 1;
  }
}

}  // namespace

bool IsCommandLineRequest(const std::vector<std::string>& args) {
  return !args.empty() && (args.front().starts_with("--") || args.front() == "-h");
}

int RunCommandLine(const std::vector<std::string>& args, const Locale& locale, std::ostream& out,
                   std::ostream& err, const PlotDrawer& plot) {
  CheckedOutput checked(out);
  std::ostream shown(&checked);
  const int status = Run(args, locale, shown, err, plot);
  if (const std::optional<std::string> lost = checked.Finish()) {
    err << "standard output: cannot write: " << *lost << '\n';
    return status == 2 ? 2 : 1;
  }
  return status;
}

}  // namespace app
