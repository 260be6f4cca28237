#include "editor/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <system_error>

namespace editor {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The shortest decimal text that reads back as `value`, without exponent: "-1234.5", "0.001".
std::string ShortestFixed(double value) {
  char buffer[1100];  // room for the longest fixed form of a double
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (ec != std::errc{}) return "0";
  return std::string(buffer, end);
}

struct Shape {
  int minInt = 1;
  int minFrac = 0;
  int maxFrac = 0;
  bool grouping = false;
  bool keepPoint = false;  // "0.#": a whole number keeps its decimal separator
  bool percent = false;
};

Shape ShapeOf(Mask mask) {
  switch (mask.kind()) {
    case Mask::kGrouped:
      return {.grouping = true};
    case Mask::kGroupedOne:
      return {.minFrac = 1, .maxFrac = 1, .grouping = true};
    case Mask::kGroupedOneOrTwo:
      return {.minFrac = 1, .maxFrac = 2, .grouping = true};
    case Mask::kWhole:
      return {};
    case Mask::kOne:
      return {.minFrac = 1, .maxFrac = 1};
    case Mask::kTwo:
      return {.minFrac = 2, .maxFrac = 2};
    case Mask::kOneOrTwo:
      return {.minFrac = 1, .maxFrac = 2};
    case Mask::kOneToThree:
      return {.minFrac = 1, .maxFrac = 3};
    case Mask::kUpToOne:
      return {.maxFrac = 1, .keepPoint = true};
    case Mask::kGroupedThreeDigit:
      return {.minInt = 3, .grouping = true};
    case Mask::kPercent:
      return {.percent = true};
  }
  return {};
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text, Separators sep) {
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  const std::string_view t = text.substr(b, e - b);

  std::string clean;  // the number in the form from_chars reads
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  int digits = 0;
  for (; i < t.size(); ++i) {
    if (IsDigit(t[i])) {
      clean += t[i];
      ++digits;
    } else if (t[i] == sep.group && sep.group != sep.decimal && digits > 0) {
      continue;
    } else {
      break;
    }
  }
  if (i < t.size() && t[i] == sep.decimal) {
    clean += '.';
    for (++i; i < t.size() && IsDigit(t[i]); ++i) {
      clean += t[i];
      ++digits;
    }
  }
  if (digits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    clean += 'e';
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) clean += t[i++];
    int exponentDigits = 0;
    for (; i < t.size() && IsDigit(t[i]); ++i, ++exponentDigits) clean += t[i];
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;

  double value = 0;
  const auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (ec != std::errc{} || end != clean.data() + clean.size()) return std::nullopt;
  return negative ? -value : value;
}

std::string FormatMasked(double value, Mask mask, Separators sep) {
  const Shape shape = ShapeOf(mask);
  if (!std::isfinite(value)) value = 0;
  // The magnitude's shortest decimal digits, whole part then fraction, in one run of digits; the
  // pages fill hundreds of boxes at every open, so this works in place, on buffers of its own.
  char fixed[1100];
  const double magnitude = std::fabs(value);
  // A whole number (as most stored values shown are) has no shorter digits than its own.
  const bool integral = magnitude < 1e15 && magnitude == std::trunc(magnitude);
  const auto [end, ec] =
      integral ? std::to_chars(fixed, fixed + sizeof fixed, static_cast<int64_t>(magnitude))
               : std::to_chars(fixed, fixed + sizeof fixed, magnitude, std::chars_format::fixed);
  const std::string_view text = ec == std::errc{} ? std::string_view(fixed, end) : std::string_view("0");
  const std::size_t point = text.find('.');

  // Room for the digits, the two a percentage adds and a carry out of the first.
  char digits[sizeof fixed + 4];
  std::size_t size = 0;
  const auto append = [&](std::string_view part) {
    std::memcpy(digits + size, part.data(), part.size());
    size += part.size();
  };
  std::size_t wholeLen = point == std::string_view::npos ? text.size() : point;
  append(text.substr(0, wholeLen));
  if (point != std::string_view::npos) append(text.substr(point + 1));
  if (shape.percent) {  // times 100 by moving the decimal point, so no binary error creeps in
    while (size < wholeLen + 2) digits[size++] = '0';
    wholeLen += 2;
  }

  // Round the magnitude at maxFrac decimals; the next digit 5 or more goes away from zero.
  const std::size_t keep = static_cast<std::size_t>(shape.maxFrac);
  std::size_t fracLen = size - wholeLen;
  const bool up = fracLen > keep && digits[wholeLen + keep] >= '5';
  if (fracLen > keep) {
    size = wholeLen + keep;
    fracLen = keep;
  }
  if (up) {
    std::size_t k = size;
    while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
    if (k == 0) {
      std::memmove(digits + 1, digits, size);
      digits[0] = '1';
      ++size;
      ++wholeLen;
    } else {
      ++digits[k - 1];
    }
  }

  const std::size_t minFrac = static_cast<std::size_t>(shape.minFrac);
  while (fracLen > minFrac && digits[size - 1] == '0') {
    --size;
    --fracLen;
  }
  for (; fracLen < minFrac; ++fracLen) digits[size++] = '0';
  std::size_t lead = 0;
  while (wholeLen - lead > 1 && digits[lead] == '0') ++lead;
  const std::size_t minInt = static_cast<std::size_t>(shape.minInt);
  const std::size_t padding = wholeLen - lead < minInt ? minInt - (wholeLen - lead) : 0;
  const std::string_view whole(digits + lead, wholeLen - lead);
  const std::string_view frac(digits + wholeLen, fracLen);

  const bool zero = std::all_of(digits + lead, digits + size, [](char c) { return c == '0'; });
  // A sign, the digits with a separator every three and up to three leading zeros, the decimal
  // separator and a percent sign.
  char out[sizeof digits + sizeof digits / 3 + 8];
  std::size_t n = 0;
  if (value < 0 && !zero) out[n++] = '-';
  const std::size_t wholeDigits = padding + whole.size();
  for (std::size_t i = 0; i < wholeDigits; ++i) {
    // Groups of three from the right.
    if (shape.grouping && i > 0 && (wholeDigits - i) % 3 == 0) out[n++] = sep.group;
    out[n++] = i < padding ? '0' : whole[i - padding];
  }
  if (!frac.empty() || shape.keepPoint) out[n++] = sep.decimal;
  std::memcpy(out + n, frac.data(), frac.size());
  n += frac.size();
  if (shape.percent) out[n++] = '%';
  return std::string(out, n);
}

double SingleShown(float value) {
  if (!std::isfinite(value) || value == 0) return 0;
  // Every digit of the single's exact binary value (a float has at most 112 significant ones), so
  // the seventh is rounded once, on the value itself.
  char exact[160];
  const auto [end, ec] = std::to_chars(exact, exact + sizeof exact, static_cast<double>(std::fabs(value)),
                                       std::chars_format::scientific, 120);
  if (ec != std::errc{}) return value;
  // "d.ddddddd…e±x": seven digits kept, the eighth decides.
  const std::string_view text(exact, static_cast<std::size_t>(end - exact));
  const std::size_t e = text.find('e');
  std::string digits = std::string(text.substr(0, 1)) + std::string(text.substr(2, 7));
  int exponent = 0;  // of the first digit
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);

  const bool up = digits[7] >= '5';
  digits.resize(7);
  if (up) {
    std::size_t k = digits.size();
    while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
    if (k == 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    } else {
      ++digits[k - 1];
    }
  }
  std::string decimal = digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exponent);
  double shown = 0;
  std::from_chars(decimal.data(), decimal.data() + decimal.size(), shown);
  return value < 0 ? -shown : shown;
}

std::string PlainNumber(double value, Separators sep) {
  if (!std::isfinite(value) || value == 0) return "0";
  std::string text = ShortestFixed(value);
  const std::size_t point = text.find('.');
  if (point != std::string::npos) text[point] = sep.decimal;
  return text;
}

}  // namespace editor
