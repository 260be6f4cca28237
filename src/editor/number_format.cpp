#include "editor/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace editor {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The shortest decimal text that reads back as `value`, without exponent: "-1234.5", "0.001".
std::string ShortestFixed(double value) {
  std::string buffer(1100, '\0');  // room for the longest fixed form of a double
  const auto [end, ec] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  if (ec != std::errc{}) return "0";
  buffer.resize(static_cast<std::size_t>(end - buffer.data()));
  return buffer;
}

// Groups the digits of a whole-number text by three from the right.
std::string Grouped(const std::string& digits, char group) {
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += group;
    out += digits[i];
  }
  return out;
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
  std::string fixed = ShortestFixed(std::fabs(value));
  std::size_t point = fixed.find('.');
  std::string whole = point == std::string::npos ? fixed : fixed.substr(0, point);
  std::string frac = point == std::string::npos ? "" : fixed.substr(point + 1);
  if (shape.percent) {  // times 100 by moving the decimal point, so no binary error creeps in
    frac.resize(std::max<std::size_t>(frac.size(), 2), '0');
    whole += frac.substr(0, 2);
    frac.erase(0, 2);
  }

  // Round the magnitude at maxFrac decimals; the next digit 5 or more goes away from zero.
  const std::size_t keep = static_cast<std::size_t>(shape.maxFrac);
  bool up = frac.size() > keep && frac[keep] >= '5';
  frac.resize(std::min(frac.size(), keep));
  std::string digits = whole + frac;
  if (up) {
    std::size_t k = digits.size();
    while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
    if (k == 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[k - 1];
    }
  }
  whole = digits.substr(0, digits.size() - frac.size());
  frac = digits.substr(digits.size() - frac.size());

  while (static_cast<int>(frac.size()) > shape.minFrac && frac.back() == '0') frac.pop_back();
  frac.resize(std::max(frac.size(), static_cast<std::size_t>(shape.minFrac)), '0');
  while (whole.size() > 1 && whole.front() == '0') whole.erase(0, 1);
  if (static_cast<int>(whole.size()) < shape.minInt) {
    whole.insert(0, static_cast<std::size_t>(shape.minInt) - whole.size(), '0');
  }

  const bool zero =
      whole.find_first_not_of('0') == std::string::npos && frac.find_first_not_of('0') == std::string::npos;
  std::string out = value < 0 && !zero ? "-" : "";
  out += shape.grouping ? Grouped(whole, sep.group) : whole;
  if (!frac.empty() || shape.keepPoint) out += sep.decimal;
  out += frac;
  if (shape.percent) out += '%';
  return out;
}

std::string PlainNumber(double value, Separators sep) {
  if (!std::isfinite(value) || value == 0) return "0";
  std::string text = ShortestFixed(value);
  const std::size_t point = text.find('.');
  if (point != std::string::npos) text[point] = sep.decimal;
  return text;
}

}  // namespace editor
