// --check, --dump, --report and --plot: a file opened as the window opens it, and what it shows.
#include <algorithm>
#include <memory>
#include <new>
#include <span>
#include <sstream>

#include "air/format/file_io.h"
#include "app/cli_commands.h"
#include "app/cli_library.h"
#include "app/cli_records.h"
#include "app/json_dump.h"
#include "report/print_command.h"
#include "report/tables.h"

namespace app {
namespace {

int Check(const Operands& files, unsigned jobs, const Locale& locale, std::ostream& out, std::ostream& err) {
  // The verdict needs the open flow's checks only: no window model is filled.
  std::vector<std::unique_ptr<FileCheck>> checks;
  for (std::size_t w = 0; w < std::min<std::size_t>(jobs, files.size()); ++w)
    checks.push_back(std::make_unique<FileCheck>(locale));
  const FileTask task = [&](std::size_t i, std::size_t worker) {
    const std::string file = files[i];
    const FileCheck::Result checked = checks[worker]->Check(file);
    // A file the editor refuses that is a record stream all the same is pointed to the command that
    // lists it.
    const std::string note = checked.refused ? RecordStreamNote(file) : std::string();
    return FileOutcome{
        .ok = checked.opened, .line = Shown(file) + ": " + checked.verdict + note, .messages = {}};
  };
  // Each line as soon as its file (and every one before it) is read: a library takes a while.
  return RunLibrary(files.size(), task, {.jobs = jobs, .progress = false}, out, err);
}

// Opens IN as --check does and writes its report as the Print button would, to OUT or, for "-", to
// `out`. An existing OUT is replaced only with --force, and the aircraft file never.
int WriteReport(const std::string& in, const std::string& outPath, bool force, ReusedFile& files,
                std::ostream& out, std::ostream& err) {
  const bool toStdout = outPath == "-";
  if (!toStdout && !MayWrite(outPath, force, err)) return 1;
  OpenedFile* file = files.OpenOrSay(in, err);
  if (file == nullptr) return 1;
  // Without --force, OUT was found not to exist: it cannot be the aircraft file.
  if (!toStdout && force && report::IsAircraftFile(outPath, in)) {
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

// Opens IN as --check does and writes its document as JSON to OUT. An existing OUT is replaced only
// with --force, and the aircraft file never.
int WriteDump(const std::string& in, const std::string& outPath, bool force, ReusedFile& files,
              std::ostream& err) {
  if (!MayWrite(outPath, force, err)) return 1;
  OpenedFile* file = files.OpenOrSay(in, err);
  if (file == nullptr) return 1;
  if (force && report::IsAircraftFile(outPath, in)) {  // else OUT was found not to exist
    err << Shown(outPath) << ": is the aircraft file itself; the dump is not written over it\n";
    return 1;
  }
  std::ostringstream json;
  DumpJson(file->form.doc(), json);
  const std::string text = std::move(json).str();
  std::string reason;
  const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  if (!air::ReplaceFile(outPath, data, reason, force ? air::Overwrite::kReplace : air::Overwrite::kRefuse)) {
    err << Shown(outPath) << ": cannot write: " << reason << '\n';
    return 1;
  }
  return 0;
}

// Opens IN as --check does and draws the tables it holds, or those of `names`, into OUT. An existing
// OUT is replaced only with --force, and the aircraft file never.
int Plot(const std::string& in, const std::string& outPath, bool force, const std::vector<std::string>& names,
         const Locale& locale, const PlotDrawer& draw, std::ostream& err) {
  if (!draw) {
    err << "kelvaro98: --plot cannot draw in this program\n";
    return 1;
  }
  if (!MayWrite(outPath, force, err)) return 1;
  // A file the editor refuses may be a later simulator's, whose tables are read from its records.
  std::ostringstream refusal;
  const auto file = OpenOrSay(in, locale, refusal);
  std::vector<report::StreamTable> streamTables;
  if (!file) streamTables = StreamFileTables(in);
  if (file || streamTables.empty()) err << refusal.str();
  if (!file && streamTables.empty()) return 1;
  if (report::IsAircraftFile(outPath, in)) {
    err << Shown(outPath) << ": is the aircraft file itself; the plot is not written over it\n";
    return 1;
  }
  std::vector<report::TableChart> held, charts;
  if (file) held = report::FileTables(file->form.doc());
  for (const report::StreamTable& t : streamTables)
    if (t.chart) held.push_back(*t.chart);
  if (names.empty()) charts = std::move(held);
  for (const std::string& name : names) {
    const auto found =
        std::find_if(held.begin(), held.end(), [&](const report::TableChart& c) { return c.name == name; });
    if (found == held.end()) {
      const bool grid = std::any_of(streamTables.begin(), streamTables.end(),
                                    [&](const report::StreamTable& t) { return t.table.name == name; });
      err << Shown(in) << ": " << name
          << (grid ? " is a grid, which no line chart shows; " : " is not in this file; ") << Shown(outPath)
          << " not written\n";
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

}  // namespace

int CheckCommand(const Arguments& a, const CommandContext& c) {
  if (a.operands.empty()) return Usage(c.err, "--check needs at least one FILE");
  const std::optional<unsigned> jobs = JobsOf("--check", a, c.err);
  if (!jobs) return 2;
  return Check(a.operands, *jobs, c.locale, c.out, c.err);
}

int DumpCommand(const Arguments& a, const CommandContext& c) {
  if (a.has("--out-dir")) {
    int status = 0;
    const auto plan = PlanLibrary("--dump", a, a.operands, ".json", c, status);
    if (!plan) return status;
    return RunPlan(
        *plan,
        [&](const std::string& in, const std::string& out, std::ostream& messages, ReusedFile& files) {
          return WriteDump(in, out, plan->force, files, messages);
        },
        c);
  }
  if (a.has("--force") || a.has("--jobs"))
    return Usage(c.err, "--dump: --force and --jobs come only with --out-dir");
  if (a.operands.size() != 1) return Usage(c.err, "--dump needs exactly one FILE");
  const auto file = OpenOrSay(a.operands[0], c.locale, c.err);
  if (!file) return 1;
  DumpJson(file->form.doc(), c.out);
  return 0;
}

int ReportCommand(const Arguments& a, const CommandContext& c) {
  const Operands& paths = a.operands;
  const bool library = a.has("--out-dir");
  if (!library && a.has("--jobs")) return Usage(c.err, "--report: --jobs comes only with --out-dir");
  if (!library && (paths.empty() || paths.size() > 2))
    return Usage(c.err, "--report needs IN and at most one OUT");
  // Every operand of the many-file form is an input.
  const bool dashIn = library ? std::find(paths.begin(), paths.end(), "-") != paths.end() : paths[0] == "-";
  if (dashIn) return Usage(c.err, "--report: IN is a file; - stands only for OUT, standard output");
  // The report's header shows the time that stands for the clock: a value that cannot be one is a
  // mistake in the command, not the present moment.
  if (const SourceDate given = ReadSourceDate(); given.invalid()) {
    c.err << "kelvaro98: SOURCE_DATE_EPOCH is \"" << given.text
          << "\", which is not a whole number of seconds\n";
    return 2;
  }
  if (library) {
    int status = 0;
    const auto plan = PlanLibrary("--report", a, paths, ".txt", c, status);
    if (!plan) return status;
    return RunPlan(
        *plan,
        [&](const std::string& in, const std::string& out, std::ostream& messages, ReusedFile& files) {
          return WriteReport(in, out, plan->force, files, messages, messages);
        },
        c);
  }
  ReusedFile file(c.locale);
  return WriteReport(paths[0], paths.size() == 2 ? paths[1] : "-", a.has("--force"), file, c.out, c.err);
}

int PlotCommand(const Arguments& a, const CommandContext& c) {
  const Operands& paths = a.operands;
  if (paths.size() < 2) return Usage(c.err, "--plot needs IN and OUT.png");
  const std::vector<std::string> names(paths.begin() + 2, paths.end());
  for (const std::string& name : names)
    if (!report::IsTableName(name) && !report::IsStreamTableName(name))
      return Usage(c.err, "--plot: " + name + " is no table name (TableA03, TableJ01, ...)");
  return Plot(paths[0], paths[1], a.has("--force"), names, c.locale, c.plot, c.err);
}

}  // namespace app
