// Width conversions and rounding shared by the readers, the writers and the edit rules.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace air {

// The one rule for a computed value that does not fit its field: it is held at the nearest value the
// field can take (saturation). Values are formed in 64 bits or in double before they get here, so the
// computation itself never overflows. A NaN (a division of zero by zero) becomes 0.
template <class T>
constexpr T Saturate(int64_t v) {
  if (v < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
  if (v > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
  return static_cast<T>(v);
}

template <class T>
T SaturateDouble(double v) {
  if (std::isnan(v)) return 0;
  if (v <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (v >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(v);
}

// Rounds to the nearest integer, halves to the even neighbour, then saturates into T.
template <class T>
T RoundHalfEven(double v) {
  if (std::isnan(v) || std::isinf(v)) return SaturateDouble<T>(v);
  return SaturateDouble<T>(std::nearbyint(v));
}

// Rounds toward minus infinity, then saturates into T.
template <class T>
T RoundDown(double v) {
  if (std::isnan(v) || std::isinf(v)) return SaturateDouble<T>(v);
  return SaturateDouble<T>(std::floor(v));
}

// num / den rounded half to even in exact integer arithmetic (den > 0).
constexpr int64_t DivRoundHalfEven(int64_t num, int64_t den) {
  int64_t q = num / den;
  int64_t r = num % den;
  if (r < 0) {
    r += den;
    --q;
  }
  const int64_t twice = 2 * r;
  if (twice > den || (twice == den && (q & 1) != 0)) ++q;
  return q;
}

// A 16-bit word that the file holds as unsigned: -1 becomes 65535.
constexpr int32_t WordToUnsigned(int16_t v) {
  return v < 0 ? int32_t{v} + 65536 : int32_t{v};
}

// A 32-bit quantity into a 16-bit word: above 32767 its low 15 bits with the sign bit set (65535 -> -1,
// 65536 -> -32768); -32768 to 32767 unchanged; below -32768 saturated.
constexpr int16_t UnsignedToWord(int64_t v) {
  if (v > 32767) return static_cast<int16_t>((v & 32767) - 32768);
  return Saturate<int16_t>(v);
}

}  // namespace air
