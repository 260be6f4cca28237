// The start of every line a layout row writes (TAB, code, TAB, label, TAB), made once for the
// program: the layouts never change, and a report writes a thousand of these lines a file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "report/layout.h"

namespace report {

class LineStart {
 public:
  LineStart(std::string_view code, std::string_view label);
  std::string_view text() const { return text_; }
  std::string_view code() const { return std::string_view(text_).substr(1, codeLength_); }
  std::string_view label() const { return std::string_view(text_).substr(2 + codeLength_, labelLength_); }

 private:
  std::string text_;
  std::size_t codeLength_;
  std::size_t labelLength_;
};

// The starts of the lines `row` writes, in their order: one for a line, one for each entry of a
// loop (entry e of the row's table is the value of line e). `row` is one of the three layouts'.
const std::vector<LineStart>& LineStartsOf(const Row& row);

}  // namespace report
