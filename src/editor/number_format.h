// Numbers as the user reads and types them: the locale's separators, the display masks and the plain
// form of the range message's bounds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace editor {

// The host's decimal and digit-group separators.
struct Separators {
  char decimal = '.';
  char group = ',';
};

// The number test of the edit rules: an optional sign, digits with optional group separators, an
// optional decimal separator with more digits, an optional exponent; leading and trailing blanks
// ignored. Empty text, a lone sign, a lone decimal separator, letters other than the exponent, and
// values too large for a double are not numbers.
std::optional<double> ParseNumber(std::string_view text, Separators sep);

// The eleven display masks, named by their text at compile time: Mask("#,##0").
class Mask {
 public:
  enum Kind {
    kGrouped,            // "#,##0"
    kGroupedOne,         // "#,##0.0"
    kGroupedOneOrTwo,    // "#,##0.0#"
    kWhole,              // "0"
    kOne,                // "0.0"
    kTwo,                // "0.00"
    kOneOrTwo,           // "0.0#"
    kOneToThree,         // "0.0##"
    kUpToOne,            // "0.#"
    kGroupedThreeDigit,  // "#,000"
    kPercent,            // "0%"
  };
  consteval Mask(const char* text) : kind_(Lookup(text)) {}  // NOLINT: the mask text is its name
  constexpr Kind kind() const { return kind_; }

 private:
  static consteval bool Same(const char* a, const char* b) {
    while (*a != 0 && *a == *b) {
      ++a;
      ++b;
    }
    return *a == *b;
  }
  static consteval Kind Lookup(const char* t) {
    if (Same(t, "#,##0")) return kGrouped;
    if (Same(t, "#,##0.0")) return kGroupedOne;
    if (Same(t, "#,##0.0#")) return kGroupedOneOrTwo;
    if (Same(t, "0")) return kWhole;
    if (Same(t, "0.0")) return kOne;
    if (Same(t, "0.00")) return kTwo;
    if (Same(t, "0.0#")) return kOneOrTwo;
    if (Same(t, "0.0##")) return kOneToThree;
    if (Same(t, "0.#")) return kUpToOne;
    if (Same(t, "#,000")) return kGroupedThreeDigit;
    if (Same(t, "0%")) return kPercent;
    throw "not a display mask";  // fails the compilation of a misspelt mask
  }
  Kind kind_;
};

// `value` in `mask`, halves rounded away from zero on the value's shortest decimal form (so 2.675
// gives 2.68, as the user reads it), with the locale's separators.
std::string FormatMasked(double value, Mask mask, Separators sep);

// A single-precision value as the user reads it: its seven significant digits, halves away from zero
// (as the platform shows a single), as the double nearest that decimal. A mask then rounds this form,
// not the single's binary value: -13786/3 held as a single (-4595.33349609) reads -4595.333, and
// 1050/1000 (1.04999995) reads 1.05.
double SingleShown(float value);

// A range bound as the range message shows it: no grouping, a minus where negative, decimals only
// where the bound has them (3.9, -5040, 2100000000).
std::string PlainNumber(double value, Separators sep);

}  // namespace editor
