#include "report/report.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <set>

#include "editor/modal_forms.h"
#include "editor/number_format.h"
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

// `n` with at least `width` characters (`width` at most 4, 24 characters in all), zeros after any
// sign, as printf's %0*ld writes it, at `to`; the end of it. The entry numbers of a long table's lines
// and its values, thousands of them a report, two digits at a time.
char* WriteDigits(char* to, long n, int width) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  // Most are an entry's number below 100, in two places or one.
  if (n >= 0 && n < 100 && width <= 2) {
    if (n < 10 && width < 2) {
      *to = static_cast<char>('0' + n);
      return to + 1;
    }
    std::memcpy(to, kPairs + 2 * n, 2);
    return to + 2;
  }
  const bool negative = n < 0;
  unsigned long magnitude = negative ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
  int digits = 1;
  unsigned long rest = magnitude;
  for (; rest >= 100; rest /= 100) digits += 2;
  if (rest >= 10) ++digits;
  if (negative) *to++ = '-';
  const int zeros = width - digits - (negative ? 1 : 0);
  if (zeros > 0) {
    std::memcpy(to, "0000", 4);
    to += zeros;
  }
  char* const end = to + digits;
  char* at = end;
  for (; magnitude >= 100; magnitude /= 100) {
    at -= 2;
    std::memcpy(at, kPairs + 2 * (magnitude % 100), 2);
  }
  if (magnitude >= 10)
    std::memcpy(at - 2, kPairs + 2 * magnitude, 2);
  else
    at[-1] = static_cast<char>('0' + magnitude);
  return end;
}

void AppendDigits(std::string& out, long n) {
  char digits[24];
  out.append(digits, static_cast<std::size_t>(WriteDigits(digits, n, 0) - digits));
}

// A loop line's code or label, made in place: the row's prefix, then the numbers of the entry.
class EntryName {
 public:
  explicit EntryName(std::string_view prefix) : stem_(prefix.size()) {
    std::memcpy(text_, prefix.data(), stem_);
  }
  EntryName& restart() {
    size_ = stem_;
    return *this;
  }
  EntryName& number(long n, int width) {
    size_ = static_cast<std::size_t>(WriteDigits(text_ + size_, n, width) - text_);
    return *this;
  }
  EntryName& add(std::string_view s) {
    std::memcpy(text_ + size_, s.data(), s.size());
    size_ += s.size();
    return *this;
  }
  std::string_view view() const { return {text_, size_}; }

 private:
  // The prefix, two numbers and three more characters at the most.
  char text_[kLongestLoopPrefix + 2 * 24 + 3];
  std::size_t stem_;
  std::size_t size_ = 0;
};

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

void PendingBytes::passOn(bool all) {
  if (!all && used_ < passOnAt_) return;
  if (used_ > 0) out_->Put({bytes_.get(), used_});
  used_ = 0;
}

void PendingBytes::putLong(std::string_view s) {
  passOn(true);
  if (s.size() > room_) {
    out_->Put(s);
    return;
  }
  std::memcpy(bytes_.get(), s.data(), s.size());
  used_ = s.size();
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

void Report::WriteReportField(std::string_view code, std::string_view label, std::string_view value) {
  pending_.put('\t');
  pending_.put(code);
  pending_.put('\t');
  pending_.put(label);
  pending_.put('\t');
  PutWithLineEnds(value);
  pending_.put(kCrLf);
  pending_.passOn(false);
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
  if (row.kind == RowKind::kLine) {
    WriteValue(row.code, row.label, row.value);
    return;
  }
  EntryName code(row.code), label(row.label);
  switch (row.kind) {
    case RowKind::kLine:
      break;
    case RowKind::kRun:
      for (int e = 0; e < row.count; ++e)
        WriteValue(code.restart().number(e + 1, 2).view(),
                   label.restart().number(e + row.first, 2).add(": ").view(), row.value,
                   static_cast<std::size_t>(e));
      break;
    case RowKind::kGrid:
      for (int r = 0; r < 9; ++r)
        for (int e = 0; e < 9; ++e)
          WriteValue(code.restart().number(9 * r + e + 1, 3).view(),
                     label.restart().number(row.first + r, 2).add("-").number(e, 2).add(": ").view(),
                     row.value, static_cast<std::size_t>(9 * r + e));
      break;
    case RowKind::kQuads: {
      static constexpr std::string_view kColumns[] = {"? val1 : ", "? val2 : ", "? flag1: ", "? flag2: "};
      for (int n = 1; n <= row.count; ++n)
        for (int c = 0; c < 4; ++c)
          WriteValue(code.restart().number(n, 2).add(std::string_view(&"abcd"[c], 1)).view(), kColumns[c],
                     row.value, static_cast<std::size_t>(4 * (n - 1) + c));
      break;
    }
  }
}

void Report::WriteValue(std::string_view code, std::string_view label, const Value& value,
                        std::size_t entry) {
  // Most lines are table entries: their numbers go straight into the report, with no text of their
  // own and no look for line breaks (the field lines keep a text of each).
  const Leaf& leaf = value.when.holds(doc_) ? value.then : value.otherwise;
  const std::optional<int64_t> number = fields_ == nullptr ? WholeNumber(leaf, entry) : std::nullopt;
  if (!number) {
    WriteReportField(code, label, ValueText(value, entry));
    return;
  }
  pending_.put('\t');
  pending_.put(code);
  pending_.put('\t');
  pending_.put(label);
  pending_.put('\t');
  char digits[24];
  pending_.put({digits, static_cast<std::size_t>(WriteDigits(digits, *number, 0) - digits)});
  pending_.put(kCrLf);
  pending_.passOn(false);
}

std::optional<int64_t> Report::WholeNumber(const Leaf& leaf, std::size_t entry) const {
  const auto number = [&] { return leaf.number(doc_, leaf.index + entry); };
  switch (leaf.source) {
    case Source::kNumber:
      return number();
    case Source::kUnsigned: {
      const int64_t v = number();
      return v < 0 ? v + 65536 : v;
    }
    case Source::kColour: {
      const int64_t v = number();
      return v < 0 ? v + 4096 : v;
    }
    default:
      return std::nullopt;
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
      AppendDigits(value_, *WholeNumber(leaf, entry));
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
