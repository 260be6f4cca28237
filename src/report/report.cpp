#include "report/report.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "editor/modal_forms.h"
#include "editor/number_format.h"
#include "report/value_text.h"

namespace report {
namespace {

constexpr std::string_view kCrLf = "\r\n";
// How much of the report is made before it is passed on.
constexpr std::size_t kPendingBytes = std::size_t{1} << 16;

// The bodies in the order of their version families.
constexpr Body (*const kBodies[])() = {&Fs5Body, &WexoBody, &Fs6Body};

// The header's simulator version.
constexpr Leaf kSimVer = Box("txtSimVer");

template <class Visit>
void ForEachLeaf(Visit&& visit) {
  visit(kSimVer);
  for (const auto body : kBodies)
    for (const Section& section : body())
      for (const Row& row : section.rows) {
        visit(row.value.then);
        visit(row.value.otherwise);
      }
}

bool NamesABox(const Leaf& leaf) {
  return leaf.source == Source::kBox || leaf.source == Source::kCalcBox || leaf.source == Source::kBoxLines;
}

// The name of member `i` of the boxes a leaf names, as the registry knows it.
std::string MemberOf(const Leaf& leaf, std::size_t i) {
  return leaf.source == Source::kBoxLines ? editor::MemberName(leaf.text, i) : std::string(leaf.text);
}

std::string LayoutName(const Leaf& leaf, std::size_t i) {
  return (leaf.source == Source::kCalcBox ? std::string(kCalcForm) + "." : std::string()) + MemberOf(leaf, i);
}

std::size_t Members(const Leaf& leaf) {
  return leaf.source == Source::kBoxLines ? leaf.entries : 1;
}

// `n` with at least `width` characters, zeros after any sign, as printf's %0*ld writes it, after
// `out`: the entry numbers of a long table's lines, thousands of them a report.
void AppendDigits(std::string& out, long n, int width) {
  const bool negative = n < 0;
  const unsigned long magnitude =
      negative ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
  const auto length = static_cast<int>(end - digits) + (negative ? 1 : 0);
  if (negative) out += '-';
  if (length < width) out.append(static_cast<std::size_t>(width - length), '0');
  out.append(digits, static_cast<std::size_t>(end - digits));
}

}  // namespace

ReportBoxes::ReportBoxes(const editor::ControlRegistry& registry) {
  std::set<std::string> notFound;
  ForEachLeaf([&](const Leaf& leaf) {
    if (!NamesABox(leaf)) return;
    for (std::size_t i = 0; i < Members(leaf); ++i) {
      const editor::Control* c = registry.find(MemberOf(leaf, i));
      const bool onCalc = c != nullptr && editor::FormOf(*c).name() == kCalcForm;
      if (c == nullptr || c->kind() != editor::ControlKind::kTextBox ||
          onCalc != (leaf.source == Source::kCalcBox)) {
        notFound.insert(LayoutName(leaf, i));
        continue;
      }
      found[{leaf.text, i}] = static_cast<const editor::TextBox*>(c);
    }
  });
  missing.assign(notFound.begin(), notFound.end());
}

Report::Report(const air::Aircraft& doc, const air::ProgramState& state, const editor::ControlRegistry& boxes,
               air::Host& host)
    : Report(doc, state, std::make_shared<const ReportBoxes>(boxes), host) {}

Report::Report(const air::Aircraft& doc, const air::ProgramState& state,
               std::shared_ptr<const ReportBoxes> boxes, air::Host& host)
    : doc_(doc), state_(state), host_(host), boxes_(std::move(boxes)) {}

std::vector<std::string> Report::BoxNames() {
  std::set<std::string> names;
  ForEachLeaf([&](const Leaf& leaf) {
    if (!NamesABox(leaf)) return;
    for (std::size_t i = 0; i < Members(leaf); ++i) names.insert(LayoutName(leaf, i));
  });
  return {names.begin(), names.end()};
}

bool Report::Write(std::string& out, FieldLines* fields) {
  out.clear();
  StringOutput to(out);
  return Write(to, fields);
}

bool Report::Write(ReportOutput& out, FieldLines* fields) {
  if (fields != nullptr) fields->clear();
  if (doc_.Version == air::kVersionUnknown || !boxes_->missing.empty()) return false;
  out_ = &out;
  fields_ = fields;
  pending_.clear();
  title_ = UpperCase1252(ReportName(state_.AirFileTitle));
  decimal_ = host_.DecimalSeparator();
  if (doc_.Version < air::kVersionWexo)
    WriteFs5Report();
  else if (doc_.Version == air::kVersionWexo)
    WriteWexoReport();
  else
    WriteFs6Report();
  Flush(true);
  out_ = nullptr;
  fields_ = nullptr;
  return true;
}

void Report::Flush(bool all) {
  if (!all && pending_.size() < kPendingBytes) return;
  out_->Put(pending_);
  pending_.clear();
}

void Report::WriteReportLine(std::string_view text) {
  pending_ += text;
  pending_ += kCrLf;
  Flush(false);
}

void Report::WriteReportField(std::string_view code, std::string_view label, std::string_view value) {
  pending_ += '\t';
  pending_ += code;
  pending_ += '\t';
  pending_ += label;
  pending_ += '\t';
  // A long value goes on in pieces; a piece never ends between the CR and the LF of one line break.
  for (std::size_t at = 0; at < value.size();) {
    std::size_t end = std::min(value.size(), at + kPendingBytes);
    if (value[end - 1] == '\r' && end < value.size() && value[end] == '\n') ++end;
    AppendWithLineEnds(pending_, value.substr(at, end - at));
    Flush(false);
    at = end;
  }
  pending_ += kCrLf;
  Flush(false);
  if (fields_ != nullptr) {
    const bool made = value.data() == value_.data();
    fields_->lines.push_back({std::string(code), std::string(label), made ? fields_->Keep(value) : value});
  }
}

void Report::WriteReportHeader() {
  WriteReportLine("Printed by Kelvaro98 Version 1.3.0c  on " + host_.LongDate() + " at " + host_.LongTime());
  WriteReportLine(std::string(78, '='));
  WriteReportLine(" ");
  // Split at the TABs, these read like field lines without a code.
  WriteReportLine("\t\tModel File: \t" + title_);
  WriteReportLine("\t\tFS Version: \t" + boxes_->found.at({kSimVer.text, 0})->text());
  WriteReportLine(" ");
}

void Report::WriteBody(Body body) {
  WriteReportHeader();
  for (const Section& section : body) {
    if (!section.written.holds(doc_)) continue;
    WriteReportLine(section.title);
    for (const Row& row : section.rows)
      if (row.written.holds(doc_)) WriteRow(row);
  }
  WriteReportLine("End of " + title_ + " file.");
}

void Report::WriteRow(const Row& row) {
  // The code and label of each line of a run are made in the same two strings, line after line.
  const auto start = [&](std::string_view code, std::string_view label) {
    code_.assign(code);
    label_.assign(label);
  };
  switch (row.kind) {
    case RowKind::kLine:
      WriteReportField(row.code, row.label, ValueText(row.value));
      break;
    case RowKind::kRun:
      for (int e = 0; e < row.count; ++e) {
        start(row.code, row.label);
        AppendDigits(code_, e + 1, 2);
        AppendDigits(label_, e + row.first, 2);
        label_ += ": ";
        WriteReportField(code_, label_, ValueText(row.value, static_cast<std::size_t>(e)));
      }
      break;
    case RowKind::kGrid:
      for (int r = 0; r < 9; ++r)
        for (int e = 0; e < 9; ++e) {
          start(row.code, row.label);
          AppendDigits(code_, 9 * r + e + 1, 3);
          AppendDigits(label_, row.first + r, 2);
          label_ += '-';
          AppendDigits(label_, e, 2);
          label_ += ": ";
          WriteReportField(code_, label_, ValueText(row.value, static_cast<std::size_t>(9 * r + e)));
        }
      break;
    case RowKind::kQuads: {
      static constexpr const char* kColumns[] = {"? val1 : ", "? val2 : ", "? flag1: ", "? flag2: "};
      for (int n = 1; n <= row.count; ++n)
        for (int c = 0; c < 4; ++c) {
          start(row.code, kColumns[c]);
          AppendDigits(code_, n, 2);
          code_ += static_cast<char>('a' + c);
          WriteReportField(code_, label_, ValueText(row.value, static_cast<std::size_t>(4 * (n - 1) + c)));
        }
      break;
    }
  }
}

std::string_view Report::ValueText(const Value& value, std::size_t entry) {
  const Leaf& leaf = value.when.holds(doc_) ? value.then : value.otherwise;
  switch (leaf.source) {
    case Source::kBox:
    case Source::kCalcBox:
      return boxes_->found.at({leaf.text, 0})->textView();
    case Source::kText: {
      const std::string_view text = leaf.docText(doc_);
      return text.substr(0, text.find('\0'));
    }
    default:
      value_.clear();
      AppendLeaf(leaf, entry);
      return value_;
  }
}

void Report::AppendLeaf(const Leaf& leaf, std::size_t entry) {
  const auto number = [&] { return leaf.number(doc_, leaf.index + entry); };
  switch (leaf.source) {
    case Source::kFixed:
      value_ += leaf.text;
      break;
    case Source::kBox:
    case Source::kCalcBox:
    case Source::kText:
      break;  // ValueText gives these as views of their texts
    case Source::kBoxLines:
      for (std::size_t i = 0; i < leaf.entries; ++i) {
        if (i > 0) value_ += kCrLf;
        value_ += boxes_->found.at({leaf.text, i})->text();
      }
      break;
    case Source::kNumber:
      value_ += std::to_string(number());
      break;
    case Source::kUnsigned: {
      const int64_t v = number();
      value_ += std::to_string(v < 0 ? v + 65536 : v);
      break;
    }
    case Source::kColour: {
      const int64_t v = number();
      value_ += std::to_string(v < 0 ? v + 4096 : v);
      break;
    }
    case Source::kPercent:
      value_ += editor::FormatMasked(static_cast<double>(number()) / leaf.divisor, "0%",
                                     {decimal_, host_.GroupSeparator()});
      break;
    case Source::kSingle:
      value_ += SingleText(static_cast<float>(number()) / static_cast<float>(leaf.divisor), decimal_);
      break;
  }
}

}  // namespace report
