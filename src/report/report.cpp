#include "report/report.h"

#include <algorithm>
#include <set>

#include "editor/modal_forms.h"
#include "editor/number_format.h"
#include "report/digit_text.h"
#include "report/line_starts.h"
#include "report/value_text.h"

namespace report {
namespace {

constexpr std::string_view kCrLf = "\r\n";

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

void AppendDigits(std::string& out, long n) {
  char digits[24];
  out.append(digits, static_cast<std::size_t>(WriteDigits(digits, n, 0) - digits));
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

bool Report::ReadsCalcBoxes(int version) {
  if (version == air::kVersionUnknown) return false;
  const Body body = version < air::kVersionWexo    ? Fs5Body()
                    : version == air::kVersionWexo ? WexoBody()
                                                   : Fs6Body();
  for (const Section& section : body)
    for (const Row& row : section.rows)
      if (row.value.then.source == Source::kCalcBox || row.value.otherwise.source == Source::kCalcBox)
        return true;
  return false;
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
  pending_.start(out);
  title_ = UpperCase1252(ReportName(state_.AirFileTitle));
  decimal_ = host_.DecimalSeparator();
  if (doc_.Version < air::kVersionWexo)
    WriteFs5Report();
  else if (doc_.Version == air::kVersionWexo)
    WriteWexoReport();
  else
    WriteFs6Report();
  pending_.passOn(true);
  out_ = nullptr;
  fields_ = nullptr;
  return true;
}

void Report::WriteReportLine(std::string_view text) {
  pending_.put(text);
  pending_.put(kCrLf);
  pending_.passOn(false);
}

void Report::PutWithLineEnds(std::string_view value) {
  // Most values have no line break at all: the text between breaks goes on whole.
  const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
  for (auto at = value.begin(); at != value.end();) {
    const auto end = std::find_if(at, value.end(), isBreak);
    pending_.put(std::string_view(at, end));
    if (end == value.end()) break;
    pending_.put(kCrLf);
    at = end + (*end == '\r' && end + 1 != value.end() && end[1] == '\n' ? 2 : 1);
  }
}

void Report::WriteReportField(const LineStart& start, std::string_view value) {
  pending_.put(start.text());
  PutWithLineEnds(value);
  pending_.put(kCrLf);
  pending_.passOn(false);
  if (fields_ != nullptr) {
    const bool made = value.data() == value_.data();
    fields_->lines.push_back(
        {std::string(start.code()), std::string(start.label()), made ? fields_->Keep(value) : value});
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
  // A row's lines, its entries in order: entry e of its table is the value of its line e. Which of
  // its values holds is the same for all of them.
  const std::vector<LineStart>& starts = LineStartsOf(row);
  const Leaf& leaf = row.value.when.holds(doc_) ? row.value.then : row.value.otherwise;
  if (fields_ == nullptr && IsWholeNumber(leaf.source)) {
    // Most lines are table entries: their numbers go straight into the report, with no text of their
    // own and no look for line breaks (the field lines keep a text of each).
    for (std::size_t e = 0; e < starts.size(); ++e) {
      pending_.put(starts[e].text());
      char digits[24];
      pending_.put({digits, static_cast<std::size_t>(WriteDigits(digits, WholeNumber(leaf, e), 0) - digits)});
      pending_.put(kCrLf);
      pending_.passOn(false);
    }
    return;
  }
  for (std::size_t e = 0; e < starts.size(); ++e) WriteReportField(starts[e], ValueText(leaf, e));
}

bool Report::IsWholeNumber(Source source) {
  return source == Source::kNumber || source == Source::kUnsigned || source == Source::kColour;
}

int64_t Report::WholeNumber(const Leaf& leaf, std::size_t entry) const {
  const int64_t v = leaf.number(doc_, leaf.index + entry);
  switch (leaf.source) {
    case Source::kUnsigned:
      return v < 0 ? v + 65536 : v;
    case Source::kColour:
      return v < 0 ? v + 4096 : v;
    default:
      return v;
  }
}

std::string_view Report::ValueText(const Leaf& leaf, std::size_t entry) {
  switch (leaf.source) {
    case Source::kBox:
    case Source::kCalcBox:
      return boxes_->found.at({leaf.text, 0})->textView();
    case Source::kText: {
      const std::string_view text = leaf.docText(doc_);
      return text.substr(0, text.find('\0'));
    }
    case Source::kFixed:
      return leaf.text;  // kept as long as the program runs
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
    case Source::kUnsigned:
    case Source::kColour:
      AppendDigits(value_, WholeNumber(leaf, entry));
      break;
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
