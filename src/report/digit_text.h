// Whole numbers as the report writes them, in place.
#pragma once

#include <cstring>

namespace report {

// `n` with at least `width` characters (24 in all at the most), zeros after any
// sign, as printf's %0*ld writes it, at `to`; the end of it. The entry numbers of a long table's lines
// and its values, thousands of them a report, two digits at a time.
inline char* WriteDigits(char* to, long n, int width) {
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
  if (zeros > 0 && zeros <= 4) {
    std::memcpy(to, "0000", 4);
    to += zeros;
  } else {
    for (int z = 0; z < zeros; ++z) *to++ = '0';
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

}  // namespace report
