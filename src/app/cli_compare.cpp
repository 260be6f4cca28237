// --diff: two aircraft compared through their reports.
#include <memory>

#include "app/cli_commands.h"
#include "report/diff.h"
#include "report/report.h"

namespace app {
namespace {

// The field lines of the report of `path`, as the Print button would make it; false, with the
// refusal line on `err`, when it cannot be made.
bool ReportFields(const std::string& path, const Locale& locale, std::vector<report::Field>& fields,
                  std::ostream& err) {
  const auto file = OpenOrSay(path, locale, err);
  if (!file) return false;
  std::string bytes, problem;
  // Print's own steps (the record 1100 window refreshed, every box found); then the same boxes again
  // for the lines one by one.
  if (!file->form.MakeReport(bytes, problem) ||
      !report::Report(file->form.doc(), file->form.state(), file->form.registry(), file->host)
           .Write(bytes, &fields)) {
    err << Shown(path) << ": " << problem << '\n';
    return false;
  }
  return true;
}

}  // namespace

int DiffCommand(const Arguments& a, const CommandContext& c) {
  if (a.operands.size() != 2) return Usage(c.err, "--diff needs A and B");
  std::vector<report::Field> fieldsA, fieldsB;
  const bool readA = ReportFields(a.operands[0], c.locale, fieldsA, c.err);
  if (!ReportFields(a.operands[1], c.locale, fieldsB, c.err) || !readA) return 1;
  const std::vector<report::Difference> differences = report::Compare(fieldsA, fieldsB);
  if (a.has("--json"))
    report::WriteDifferencesJson(differences, c.out);
  else
    report::WriteDifferences(differences, c.out);
  return differences.empty() ? 0 : 1;
}

}  // namespace app
