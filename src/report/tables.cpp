#include "report/tables.h"

#include <cctype>

#include "report/layout.h"

namespace report {
namespace {

// "A03-", "A25a-", "J01-": a run of an airframe or engine table; colours and the rest are not.
bool IsTablePrefix(const std::string& prefix) {
  if (prefix.size() < 4 || prefix.back() != '-') return false;
  if (prefix[0] != 'A' && prefix[0] != 'R' && prefix[0] != 'J') return false;
  if (!std::isdigit(static_cast<unsigned char>(prefix[1])) ||
      !std::isdigit(static_cast<unsigned char>(prefix[2])))
    return false;
  return prefix.size() == 4 || (prefix.size() == 5 && std::islower(static_cast<unsigned char>(prefix[3])));
}

bool IsNumber(Source s) {
  return s == Source::kNumber || s == Source::kUnsigned;
}

double EntryValue(const Leaf& leaf, const air::Aircraft& a, std::size_t e) {
  const int64_t v = leaf.number(a, leaf.index + e);
  return static_cast<double>(leaf.source == Source::kUnsigned && v < 0 ? v + 65536 : v);
}

Body BodyOf(const air::Aircraft& a) {
  if (a.Version < air::kVersionWexo) return Fs5Body();
  if (a.Version == air::kVersionWexo) return WexoBody();
  return Fs6Body();
}

template <class Visit>
void ForEachTableRow(Body body, Visit&& visit) {
  for (const Section& section : body)
    for (const Row& row : section.rows)
      if (row.kind == RowKind::kRun && IsTablePrefix(row.label)) visit(section, row);
}

}  // namespace

std::vector<TableChart> FileTables(const air::Aircraft& a) {
  std::vector<TableChart> charts;
  if (a.Version == air::kVersionUnknown) return charts;
  ForEachTableRow(BodyOf(a), [&](const Section& section, const Row& row) {
    if (!section.written.holds(a) || !row.written.holds(a)) return;
    const Leaf& leaf = row.value.when.holds(a) ? row.value.then : row.value.otherwise;
    if (!IsNumber(leaf.source)) return;
    const std::string label = row.label;
    TableChart c;
    c.name = "Table" + label.substr(0, label.size() - 1);
    const bool lift = c.name == "TableA03";
    c.title = lift ? c.name + ": lift profile" : c.name;
    c.xAxis = lift ? "angle of attack (degrees)" : "entry (no axis in the file format)";
    c.xTicks = lift ? 10 : 4;
    for (int e = 0; e < row.count; ++e) {
      c.x.push_back(lift ? (e - 16) * 256.0 / 182.0 : e);
      c.y.push_back(EntryValue(leaf, a, static_cast<std::size_t>(e)));
    }
    charts.push_back(std::move(c));
  });
  return charts;
}

bool IsTableName(const std::string& name) {
  bool found = false;
  for (const auto body : {&Fs5Body, &WexoBody, &Fs6Body})
    ForEachTableRow(body(), [&](const Section&, const Row& row) {
      const std::string label = row.label;
      found = found || name == "Table" + label.substr(0, label.size() - 1);
    });
  return found;
}

}  // namespace report
