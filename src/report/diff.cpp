#include "report/diff.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>

#include "report/json_text.h"

namespace report {
namespace {

using Key = std::pair<std::string, int>;

std::vector<Key> Keys(const std::vector<Field>& fields) {
  std::map<std::string, int> seen;
  std::vector<Key> keys;
  keys.reserve(fields.size());
  for (const Field& f : fields) keys.emplace_back(f.code, seen[f.code]++);
  return keys;
}

void WriteEscaped(std::string_view text, std::ostream& out) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t brk = std::min(text.find_first_of("\r\n", at), text.size());
    out.write(text.data() + at, static_cast<std::streamsize>(brk - at));
    if (brk < text.size()) out << (text[brk] == '\r' ? "\\r" : "\\n");
    at = brk + 1;
  }
}

}  // namespace

std::vector<Difference> Compare(const std::vector<Field>& a, const std::vector<Field>& b) {
  const std::vector<Key> keysA = Keys(a), keysB = Keys(b);
  std::map<Key, std::size_t> inA, inB;
  for (std::size_t i = 0; i < a.size(); ++i) inA.emplace(keysA[i], i);
  for (std::size_t i = 0; i < b.size(); ++i) inB.emplace(keysB[i], i);

  // The lines only B has, by the A line they follow (none: before every A line).
  std::map<std::optional<std::size_t>, std::vector<std::size_t>> onlyB;
  std::optional<std::size_t> lastShared;
  for (std::size_t j = 0; j < b.size(); ++j) {
    const auto found = inA.find(keysB[j]);
    if (found != inA.end())
      lastShared = found->second;
    else
      onlyB[lastShared].push_back(j);
  }

  std::vector<Difference> out;
  const auto addOnlyB = [&](std::optional<std::size_t> after) {
    const auto lines = onlyB.find(after);
    if (lines == onlyB.end()) return;
    for (const std::size_t j : lines->second)
      if (b[j].value != kNa.text) out.push_back({b[j].code, b[j].label, kNa.text, b[j].value});
  };
  addOnlyB(std::nullopt);
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto found = inB.find(keysA[i]);
    const std::string_view valueB = found == inB.end() ? std::string_view(kNa.text) : b[found->second].value;
    if (valueB != a[i].value) out.push_back({a[i].code, a[i].label, a[i].value, valueB});
    addOnlyB(i);
  }
  return out;
}

void WriteDifferences(const std::vector<Difference>& differences, std::ostream& out) {
  for (const Difference& d : differences) {
    for (const std::string_view text : {std::string_view(d.code), std::string_view(d.label), d.a}) {
      WriteEscaped(text, out);
      out << '\t';
    }
    WriteEscaped(d.b, out);
    out << '\n';
  }
}

void WriteDifferencesJson(const std::vector<Difference>& differences, std::ostream& out) {
  out << '[';
  for (std::size_t i = 0; i < differences.size(); ++i) {
    const Difference& d = differences[i];
    out << (i == 0 ? "\n  " : ",\n  ") << "{\"code\": ";
    WriteJsonString(d.code, out);
    out << ", \"label\": ";
    WriteJsonString(d.label, out);
    out << ", \"a\": ";
    WriteJsonString(d.a, out);
    out << ", \"b\": ";
    WriteJsonString(d.b, out);
    out << '}';
  }
  out << (differences.empty() ? "]\n" : "\n]\n");
}

}  // namespace report
