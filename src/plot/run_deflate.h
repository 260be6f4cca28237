// Deflate (RFC 1951) written for filtered picture rows, which are mostly runs: each byte is a literal,
// a run repeating the byte or the pixel before it, or a repeat of four or more bytes last seen
// within the window (found by a hash of them), in one block of the fixed codes. It packs a picture
// of charts about five times faster than zlib's fastest level does, to a file a little larger.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plot {

class RunDeflater {
 public:
  static constexpr int kHashBits = 14;

  // Appends to `out`; `final` for the last piece of a stream.
  RunDeflater(std::vector<uint8_t>& out, bool final);

  // Packs `data`. The `history` bytes before it (up to three are looked at) are the ones this piece
  // packed just before.
  void Pack(const uint8_t* data, std::size_t size, std::size_t history);

  // Packs a filter byte and `zeros` zero bytes after it: a row of a picture the same as the row above.
  void PackFilterByteAndZeros(uint8_t filter, std::size_t zeros);

  // Ends the piece on a whole byte: the final one ends the stream; another one is followed by an empty
  // stored block, so that the next piece, packed apart, may follow it.
  void Finish();

 private:
  void Put(uint32_t bits, int count);
  void Literal(uint8_t byte);
  void Run(std::size_t length, std::size_t distance);
  void ToByte();
  void Unstage();

  std::vector<uint8_t>& out_;
  bool final_;
  std::array<uint8_t, 4096> staging_;
  std::size_t staged_ = 0;
  // Where four bytes were last seen (position in the piece, plus one), by a hash of them; and the
  // bytes packed before the current call.
  std::vector<uint32_t> seen_;
  std::size_t packed_ = 0;
  uint32_t start_ = 0;
  uint64_t bits_ = 0;
  int count_ = 0;
};

}  // namespace plot
