#include "report/value_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "editor/number_format.h"

namespace report {

std::string SingleText(float value, char decimal) {
  // The seven-digit form reads back exactly as its shortest decimal, which has no trailing zeros.
  return editor::PlainNumber(editor::SingleShown(value), {.decimal = decimal});
}

namespace {

// The characters of 1252's bytes 0x80 to 0x9F; 0 where 1252 has none.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char To1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] != 0 && kHighControls[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

// The characters of a valid UTF-8 text; none for any other bytes.
std::optional<std::u32string> DecodeUtf8(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int more = 0;
    char32_t c = 0;
    if (b < 0x80) {
      c = b;
    } else if ((b & 0xE0) == 0xC0 && b >= 0xC2) {
      c = b & 0x1F;
      more = 1;
    } else if ((b & 0xF0) == 0xE0) {
      c = b & 0x0F;
      more = 2;
    } else if ((b & 0xF8) == 0xF0 && b <= 0xF4) {
      c = b & 0x07;
      more = 3;
    } else {
      return std::nullopt;
    }
    if (i + static_cast<std::size_t>(more) >= s.size() && more > 0) return std::nullopt;
    for (int k = 1; k <= more; ++k) {
      const auto n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((n & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (n & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not UTF-8.
    if ((more == 2 && c < 0x800) || (more == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
        (c >= 0xD800 && c <= 0xDFFF))
      return std::nullopt;
    out += c;
    i += static_cast<std::size_t>(more) + 1;
  }
  return out;
}

}  // namespace

std::string ReportName(std::string_view name) {
  const std::optional<std::u32string> chars = DecodeUtf8(name);
  if (!chars) return std::string(name);
  std::string out;
  for (char32_t c : *chars) out += To1252(c);
  return out;
}

std::string UpperCase1252(std::string text) {
  for (char& ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
      ch = static_cast<char>(c - 0x20);
    else if (c == 0x9A || c == 0x9C || c == 0x9E)  // š œ ž
      ch = static_cast<char>(c - 0x10);
    else if (c == 0xFF)  // ÿ
      ch = static_cast<char>(0x9F);
  }
  return text;
}

void AppendWithLineEnds(std::string& out, std::string_view value) {
  // Most values have no line break at all: the text between breaks goes on whole.
  const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
  for (auto at = value.begin(); at != value.end();) {
    const auto end = std::find_if(at, value.end(), isBreak);
    out.append(at, end);
    if (end == value.end()) break;
    out += "\r\n";
    at = end + (*end == '\r' && end + 1 != value.end() && end[1] == '\n' ? 2 : 1);
  }
}

}  // namespace report
