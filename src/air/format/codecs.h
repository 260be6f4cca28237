// The conversions between a stored form and the value it stands for, one codec per kind of
// conversion. The file layouts (a file's word and the document field it fills), the WEXO template
// (a template word and its field) and the edit fields of the tabs (a document field and the number a
// box shows) all use these, so each conversion is written once.
//
// Every codec has the two directions
//   double value(int64_t stored) const        what a stored form stands for
//   template <class S> S stored(double value) const
//                                             the stored form of a value, held at the nearest value
//                                             that S can take (a NaN gives 0)
// and a layout or a field picks the codec that says how its stored form relates to its value.
#pragma once

#include <algorithm>
#include <cstdint>

#include "air/format/convert.h"

namespace air::codec {

// The value itself; a stored form is the value rounded to the nearest integer, halves to even (so a
// 32-bit value into a 16-bit copy is held at the nearest 16-bit value).
struct Whole {
  double value(int64_t stored) const { return static_cast<double>(stored); }
  template <class S>
  S stored(double value) const {
    return RoundHalfEven<S>(value);
  }
};

// The stored form is the value times k, rounded to the nearest integer, halves to even.
struct Scaled {
  double k = 1;
  double value(int64_t stored) const { return static_cast<double>(stored) / k; }
  template <class S>
  S stored(double value) const {
    return RoundHalfEven<S>(value * k);
  }
};

// A quantity 0 to 65535 (times k) held in a 16-bit word: read through WordToUnsigned, written as the
// rounded quantity through UnsignedToWord.
struct UnsignedWord {
  double k = 1;
  double value(int64_t stored) const {
    return static_cast<double>(WordToUnsigned(static_cast<int16_t>(stored))) / k;
  }
  template <class S>
  S stored(double value) const {
    return static_cast<S>(UnsignedToWord(RoundHalfEven<int32_t>(value * k)));
  }
};

// The stored form is the value with its sign changed.
struct Negated {
  double value(int64_t stored) const { return -static_cast<double>(stored); }
  template <class S>
  S stored(double value) const {
    return RoundHalfEven<S>(-value);
  }
};

// A quantity 0 to 65535 held in a 16-bit word, read through WordToUnsigned; a quantity outside 0 to
// 65535 is written held at the nearer bound (65535, not its low 16 bits).
struct ClampedUnsignedWord {
  double value(int64_t stored) const {
    return static_cast<double>(WordToUnsigned(static_cast<int16_t>(stored)));
  }
  template <class S>
  S stored(double value) const {
    return static_cast<S>(UnsignedToWord(std::clamp(RoundHalfEven<int32_t>(value), 0, 65535)));
  }
};

// The stored form is thousandths; the value is that number times `factor`.
struct Thousandths {
  double factor = 1;
  double value(int64_t stored) const { return static_cast<double>(stored) / 1000.0 * factor; }
  template <class S>
  S stored(double value) const {
    return RoundHalfEven<S>(value * 1000.0 / factor);
  }
};

// The stored form is the value divided by k, rounded to the nearest integer, halves to even (a field
// that holds an index times k).
struct Divided {
  double k = 1;
  double value(int64_t stored) const { return static_cast<double>(stored) * k; }
  template <class S>
  S stored(double value) const {
    return RoundHalfEven<S>(value / k);
  }
};

// Knots to Mach 1, for the speeds the formats hold as Mach numbers.
inline constexpr double kKnotsPerMach = 661.6729;

// The operating Mach limit as a speed in knots, for a value of Mach times 2048. A value taken from a speed is
// held in a 16-bit word first and read from it as unsigned, so a negative speed stands for a value of 32768
// to 65533.
//
// A value is stored as the speed that reads as it, or as nearly as the word allows: a value above
// 32767 as the negative speed of its word (at least -1, which reads as 65533), a value below -32768 as
// the speed that reads as 32768. A stored speed read and stored again is then the same speed.
struct MachInKnots {
  static constexpr double kFastest = 10587;  // -10587 knots reads as 32768, the least a negative speed can
  double value(int64_t stored) const {
    return static_cast<double>(
        WordToUnsigned(RoundHalfEven<int16_t>(static_cast<double>(stored) / kKnotsPerMach * 2048)));
  }
  template <class S>
  S stored(double value) const {
    if (value > 32767)
      return RoundHalfEven<S>(std::clamp((value - 65536) / 2048.0 * kKnotsPerMach, -kFastest, -1.0));
    return RoundHalfEven<S>(std::max(value / 2048.0 * kKnotsPerMach, -kFastest));
  }
};

// A speed in knots stored as its Mach number times 85000 (FS95's operating speed).
struct MachTimes85000 {
  double value(int64_t stored) const { return static_cast<double>(stored) / 85 / 1000 * kKnotsPerMach; }
  template <class S>
  S stored(double knots) const {
    return RoundHalfEven<S>(knots / kKnotsPerMach * 85000);
  }
};

// The codec C the other way round: what C calls the stored form is the value, and C's value is stored.
// For a 16-bit field that holds an unsigned quantity and a wider slot that holds the quantity itself:
// Inverse<UnsignedWord>.
template <class C>
struct Inverse {
  C of{};
  double value(int64_t stored) const {
    return static_cast<double>(of.template stored<int64_t>(static_cast<double>(stored)));
  }
  template <class S>
  S stored(double value) const {
    return RoundHalfEven<S>(of.value(RoundHalfEven<int64_t>(value)));
  }
};

// C's stored form taken as a 16-bit word and widened as the unsigned quantity of that word (-1 is
// stored as 65535). Reading takes the stored form as it stands: 65535 is read as C's 65535.
template <class C>
struct UnsignedWidened {
  C of{};
  double value(int64_t stored) const { return of.value(stored); }
  template <class S>
  S stored(double value) const {
    return static_cast<S>(WordToUnsigned(of.template stored<int16_t>(value)));
  }
};

// The field value that a stored form stands for, held at the nearest value that F can take.
template <class F, class Codec>
F Decode(const Codec& codec, int64_t stored) {
  return RoundHalfEven<F>(codec.value(stored));
}

// The stored form of a field value, held at the nearest value that S can take.
template <class S, class Codec, class F>
S Encode(const Codec& codec, F field) {
  return codec.template stored<S>(static_cast<double>(field));
}

}  // namespace air::codec
