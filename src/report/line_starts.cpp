#include "report/line_starts.h"

#include <cstring>
#include <stdexcept>
#include <unordered_map>

#include "report/digit_text.h"

namespace report {
namespace {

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

// The lines of a loop row, made as the row's kind numbers them.
std::vector<LineStart> LoopStarts(const Row& row) {
  std::vector<LineStart> starts;
  EntryName code(row.code), label(row.label);
  switch (row.kind) {
    case RowKind::kLine:
      break;
    case RowKind::kRun:
      for (int e = 0; e < row.count; ++e)
        starts.emplace_back(code.restart().number(e + 1, 2).view(),
                            label.restart().number(e + row.first, 2).add(": ").view());
      break;
    case RowKind::kGrid:
      for (int r = 0; r < 9; ++r)
        for (int e = 0; e < 9; ++e)
          starts.emplace_back(
              code.restart().number(9 * r + e + 1, 3).view(),
              label.restart().number(row.first + r, 2).add("-").number(e, 2).add(": ").view());
      break;
    case RowKind::kQuads: {
      static constexpr std::string_view kColumns[] = {"? val1 : ", "? val2 : ", "? flag1: ", "? flag2: "};
      for (int n = 1; n <= row.count; ++n)
        for (int c = 0; c < 4; ++c)
          starts.emplace_back(code.restart().number(n, 2).add(std::string_view(&"abcd"[c], 1)).view(),
                              kColumns[c]);
      break;
    }
  }
  return starts;
}

}  // namespace

LineStart::LineStart(std::string_view code, std::string_view label)
    : codeLength_(code.size()), labelLength_(label.size()) {
  text_.reserve(code.size() + label.size() + 3);
  text_ += '\t';
  text_ += code;
  text_ += '\t';
  text_ += label;
  text_ += '\t';
}

const std::vector<LineStart>& LineStartsOf(const Row& row) {
  static const std::unordered_map<const Row*, std::vector<LineStart>> starts = [] {
    std::unordered_map<const Row*, std::vector<LineStart>> all;
    for (const auto body : {&Fs5Body, &WexoBody, &Fs6Body})
      for (const Section& section : body())
        for (const Row& r : section.rows)
          all.emplace(&r, r.kind == RowKind::kLine ? std::vector<LineStart>{LineStart(r.code, r.label)}
                                                   : LoopStarts(r));
    return all;
  }();
  const auto found = starts.find(&row);
  if (found == starts.end()) throw std::logic_error(std::string("no layout has the row ") + row.code);
  return found->second;
}

}  // namespace report
