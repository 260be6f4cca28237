// Windows-1252, the code page the document's texts are written in.
#pragma once

#include <array>
#include <cstddef>

namespace air {

// The characters of bytes 0x80 to 0x9F; the five the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) keep their own code points, so that every byte is a character and back.
inline constexpr std::array<char16_t, 32> k1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The character a byte stands for.
constexpr char16_t From1252(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? k1252High[byte - 0x80] : byte;
}

// The byte that stands for `c`, or -1 where the code page has none.
constexpr int To1252(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (std::size_t i = 0; i < k1252High.size(); ++i)
    if (k1252High[i] == c) return static_cast<int>(0x80 + i);
  return -1;
}

}  // namespace air
