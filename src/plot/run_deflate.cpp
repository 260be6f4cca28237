#include "plot/run_deflate.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace plot {
namespace {

constexpr std::size_t kLongestRun = 258;

constexpr uint32_t Reversed(uint32_t code, int bits) {
  uint32_t r = 0;
  for (int i = 0; i < bits; ++i) r |= ((code >> i) & 1) << (bits - 1 - i);
  return r;
}

// A code as it goes out, first bit lowest, with the extra bits after it.
struct Code {
  uint32_t bits = 0;
  int count = 0;
};

// The fixed literal/length code of symbol `s`.
constexpr Code FixedCode(int s) {
  if (s < 144) return {Reversed(0x30 + s, 8), 8};
  if (s < 256) return {Reversed(0x190 + s - 144, 9), 9};
  if (s < 280) return {Reversed(s - 256, 7), 7};
  return {Reversed(0xC0 + s - 280, 8), 8};
}

struct Codes {
  std::array<Code, 256> literals;
  std::array<Code, kLongestRun + 1> lengths;  // symbol and extra bits of each run length 3 .. 258
};

constexpr Codes MakeCodes() {
  Codes c{};
  for (int b = 0; b < 256; ++b) c.literals[b] = FixedCode(b);
  // The first length of each length symbol 257 .. 285 and its extra bits.
  constexpr std::array<int, 29> kBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                         31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
  constexpr std::array<int, 29> kExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                          2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
  for (int length = 3; length <= static_cast<int>(kLongestRun); ++length) {
    int k = 28;
    while (kBase[k] > length) --k;
    const Code symbol = FixedCode(257 + k);
    c.lengths[length] = {symbol.bits | static_cast<uint32_t>(length - kBase[k]) << symbol.count,
                         symbol.count + kExtra[k]};
  }
  return c;
}

constexpr Codes kCodes = MakeCodes();

// The first distance of each distance symbol 0 .. 29 and its extra bits.
constexpr std::array<std::size_t, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr std::size_t kWindow = 32768;

// Where four bytes were last seen, by a hash of them.
uint32_t HashOf(const uint8_t* at) {
  uint32_t v;
  std::memcpy(&v, at, 4);
  return (v * 2654435761u) >> (32 - RunDeflater::kHashBits);
}
constexpr Code kEndOfBlock = FixedCode(256);

// How far the bytes from `at` repeat those `distance` before them, up to `most`.
std::size_t RunLength(const uint8_t* at, std::size_t distance, std::size_t most) {
  std::size_t n = 0;
  while (n + 8 <= most) {
    uint64_t here, before;
    std::memcpy(&here, at + n, 8);
    std::memcpy(&before, at + n - distance, 8);
    if (here != before) break;
    n += 8;
  }
  while (n < most && at[n] == at[n - distance]) ++n;
  return n;
}

}  // namespace

RunDeflater::RunDeflater(std::vector<uint8_t>& out, bool final)
    : out_(out), final_(final), seen_(std::size_t{1} << kHashBits) {
  Put(final ? 1 : 0, 1);
  Put(1, 2);  // the fixed codes
}

void RunDeflater::Put(uint32_t bits, int count) {
  bits_ |= static_cast<uint64_t>(bits) << count_;
  count_ += count;
  if (count_ < 32) return;
  // Four whole bytes at a time, into the staging buffer.
  if (staged_ + 4 > staging_.size()) Unstage();
  for (int k = 0; k < 4; ++k) staging_[staged_++] = static_cast<uint8_t>(bits_ >> (8 * k));
  bits_ >>= 32;
  count_ -= 32;
}

void RunDeflater::Unstage() {
  out_.insert(out_.end(), staging_.begin(), staging_.begin() + static_cast<std::ptrdiff_t>(staged_));
  staged_ = 0;
}

void RunDeflater::Literal(uint8_t byte) {
  Put(kCodes.literals[byte].bits, kCodes.literals[byte].count);
}

void RunDeflater::Run(std::size_t length, std::size_t distance) {
  Put(kCodes.lengths[length].bits, kCodes.lengths[length].count);
  // The distance's symbol, five bits, then its extra bits.
  const auto symbol =
      static_cast<int>(std::upper_bound(kDistanceBase.begin(), kDistanceBase.end(), distance) -
                       kDistanceBase.begin()) -
      1;
  Put(Reversed(static_cast<uint32_t>(symbol), 5), 5);
  if (kDistanceExtra[symbol] > 0)
    Put(static_cast<uint32_t>(distance - kDistanceBase[symbol]), kDistanceExtra[symbol]);
}

void RunDeflater::Pack(const uint8_t* data, std::size_t size, std::size_t history) {
  // Positions are counted over the piece; those of earlier calls are no longer at hand.
  start_ = static_cast<uint32_t>(packed_);
  for (std::size_t i = 0; i < size;) {
    const std::size_t most = std::min(kLongestRun, size - i);
    // Most bytes that start no run differ from the one before them, and the pixel's before them: no
    // need to measure those.
    std::size_t length = 0, distance = 1;
    if (i + history >= 1 && data[i] == data[i - 1]) length = RunLength(data + i, 1, most);
    if (length < most && i + history >= 3 && data[i] == data[i - 3]) {
      const std::size_t n = RunLength(data + i, 3, most);
      if (n > length) {
        length = n;
        distance = 3;
      }
    }
    // Else the same four bytes seen earlier in this call, as far back as the window reaches (a glyph's
    // edge, a grid line's pattern in another chart).
    if (length < 3 && i + 4 <= size) {
      uint32_t& seen = seen_[HashOf(data + i)];
      const std::size_t here = packed_ + i;
      if (seen > start_ && here - (seen - 1) <= kWindow && seen - 1 >= packed_) {
        const std::size_t from = seen - 1 - packed_;
        const std::size_t n = RunLength(data + i, i - from, most);
        if (n >= 4) {
          length = n;
          distance = i - from;
        }
      }
      seen = static_cast<uint32_t>(here + 1);
    }
    if (length >= 3) {
      Run(length, distance);
      i += length;
    } else {
      Literal(data[i++]);
    }
  }
  packed_ += size;
}

void RunDeflater::PackFilterByteAndZeros(uint8_t filter, std::size_t zeros) {
  Literal(filter);
  if (zeros == 0) return;
  Literal(0);
  for (std::size_t left = zeros - 1; left > 0;) {
    const std::size_t n = std::min(kLongestRun, left);
    if (n < 3) {
      for (std::size_t k = 0; k < n; ++k) Literal(0);
    } else {
      Run(n, 1);
    }
    left -= n;
  }
}

void RunDeflater::ToByte() {
  Unstage();
  for (; count_ > 0; count_ -= 8) {
    out_.push_back(static_cast<uint8_t>(bits_));
    bits_ >>= 8;
  }
  count_ = 0;
  bits_ = 0;
}

void RunDeflater::Finish() {
  Put(kEndOfBlock.bits, kEndOfBlock.count);
  if (!final_) {
    Put(0, 3);  // a stored block, not the last, of no bytes: its length and that length's complement
    ToByte();
    out_.insert(out_.end(), {0x00, 0x00, 0xFF, 0xFF});
  }
  ToByte();
}

}  // namespace plot
