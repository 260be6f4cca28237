// The value types the aircraft document is built from.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace air {

// Texts are raw bytes in the file's code page, zero bytes included.
using Text = std::string;
using Bytes = std::vector<uint8_t>;

template <std::size_t N>
using I16s = std::array<int16_t, N>;
template <std::size_t N>
using I32s = std::array<int32_t, N>;
using I16Grid = std::array<std::array<int16_t, 9>, 9>;
using I16Vec = std::vector<int16_t>;

// A text of exactly N characters: a shorter assignment is padded with spaces, a longer one cut.
template <std::size_t N>
class FixedText {
 public:
  static constexpr std::size_t kLength = N;
  FixedText() : bytes_(N, ' ') {}
  FixedText(const std::string& s) { assign(s); }  // NOLINT: assignment from text is the point
  FixedText& operator=(const std::string& s) {
    assign(s);
    return *this;
  }
  const std::string& str() const { return bytes_; }
  operator const std::string&() const { return bytes_; }  // NOLINT
  char& operator[](std::size_t i) { return bytes_[i]; }
  char operator[](std::size_t i) const { return bytes_[i]; }
  bool operator==(const FixedText&) const = default;

 private:
  void assign(const std::string& s) {
    bytes_ = s.substr(0, N);
    bytes_.resize(N, ' ');
  }
  std::string bytes_;
};

// One entry of the FS5/WEXO section table.
struct SectEntry {
  int16_t Id = 0;
  int16_t Offset = 0;  // an unsigned 16-bit byte offset held in a word
  int16_t Flag = 0;    // non-zero: the section is not copied
  bool operator==(const SectEntry&) const = default;
};

}  // namespace air
