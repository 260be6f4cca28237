// --diff and --compare: aircraft compared through their reports. Both exit 0 when nothing differs,
// 1 when something does and 2 for trouble (a file refused, a usage error), as diff does.
#include <memory>

#include "app/cli_commands.h"
#include "report/diff.h"
#include "report/library_compare.h"
#include "report/report.h"

namespace app {
namespace {

constexpr int kTrouble = 2;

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

// The field lines of `path`'s report, held apart from the file, which is closed again; none, with
// the refusal line on `err`, when the report cannot be made.
std::optional<std::vector<report::ReportLine>> ReportLines(const std::string& path, const Locale& locale,
                                                           std::ostream& err) {
  const auto file = std::make_unique<OpenedFile>(path, locale);
  report::FieldLines fields;
  if (!ReportFields(*file, path, fields, err)) return std::nullopt;
  std::vector<report::ReportLine> lines;
  lines.reserve(fields.lines.size());
  for (const report::Field& f : fields.lines) lines.push_back({f.code, f.label, std::string(f.value)});
  return lines;
}

}  // namespace

int DiffCommand(const Arguments& a, const CommandContext& c) {
  if (a.operands.size() != 2) return Usage(c.err, "--diff needs A and B");
  // Both files stay open: the lines view their long texts rather than copy them.
  const auto fileA = std::make_unique<OpenedFile>(a.operands[0], c.locale);
  const auto fileB = std::make_unique<OpenedFile>(a.operands[1], c.locale);
  report::FieldLines fieldsA, fieldsB;
  const bool readA = ReportFields(*fileA, a.operands[0], fieldsA, c.err);
  if (!ReportFields(*fileB, a.operands[1], fieldsB, c.err) || !readA) return kTrouble;
  const std::vector<report::Difference> differences = report::Compare(fieldsA.lines, fieldsB.lines);
  if (a.has("--json"))
    report::WriteDifferencesJson(differences, c.out);
  else
    report::WriteDifferencesUtf8(differences, c.out);
  return differences.empty() ? 0 : 1;
}

int CompareCommand(const Arguments& a, const CommandContext& c) {
  if (a.operands.size() < 2) return Usage(c.err, "--compare needs at least two FILEs");
  if (a.has("--csv") && a.has("--json")) return Usage(c.err, "--compare takes --csv or --json, not both");
  // A refused file is named on stderr and left out; the others are still compared.
  std::vector<std::string> names;
  std::vector<std::vector<report::ReportLine>> files;
  for (const std::string& path : a.operands) {
    if (auto lines = ReportLines(path, c.locale, c.err)) {
      names.push_back(path);
      files.push_back(std::move(*lines));
    }
  }
  const bool refused = names.size() != a.operands.size();
  const std::vector<report::ComparedLine> rows = report::CompareLibrary(files);
  if (a.has("--json"))
    report::WriteComparisonJson(names, rows, c.out);
  else if (a.has("--csv"))
    report::WriteComparisonCsv(names, rows, c.out);
  else
    report::WriteComparisonText(names, rows, c.out);
  if (refused) return kTrouble;
  return rows.empty() ? 0 : 1;
}

}  // namespace app
