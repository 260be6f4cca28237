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

// The field lines of the report of `path`, as the Print button would make it; none, with the
// refusal line on `err`, when it cannot be made.
std::optional<std::vector<report::ReportLine>> ReportLines(const std::string& path, const Locale& locale,
                                                           std::ostream& err) {
  const auto file = OpenOrSay(path, locale, err);
  if (!file) return std::nullopt;
  std::string bytes, problem;
  std::vector<report::Field> fields;
  // Print's own steps (the record 1100 window refreshed, every box found); then the same boxes again
  // for the lines one by one.
  if (!file->form.MakeReport(bytes, problem) ||
      !report::Report(file->form.doc(), file->form.state(), file->form.registry(), file->host)
           .Write(bytes, &fields)) {
    err << Shown(path) << ": " << problem << '\n';
    return std::nullopt;
  }
  std::vector<report::ReportLine> lines;
  lines.reserve(fields.size());
  for (const report::Field& f : fields) lines.push_back({f.code, f.label, std::string(f.value)});
  return lines;
}

std::vector<report::Field> AsFields(const std::vector<report::ReportLine>& lines) {
  std::vector<report::Field> fields;
  fields.reserve(lines.size());
  for (const report::ReportLine& l : lines) fields.push_back({l.code, l.label, l.value});
  return fields;
}

}  // namespace

int DiffCommand(const Arguments& a, const CommandContext& c) {
  if (a.operands.size() != 2) return Usage(c.err, "--diff needs A and B");
  const auto linesA = ReportLines(a.operands[0], c.locale, c.err);
  const auto linesB = ReportLines(a.operands[1], c.locale, c.err);
  if (!linesA || !linesB) return kTrouble;
  const std::vector<report::Field> fieldsA = AsFields(*linesA), fieldsB = AsFields(*linesB);
  const std::vector<report::Difference> differences = report::Compare(fieldsA, fieldsB);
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
