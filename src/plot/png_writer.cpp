#include "plot/png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace plot {
namespace {

constexpr uint8_t kFilterNone = 0, kFilterUp = 2;
constexpr int kLargestSide = 1 << 24;

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// A chunk: its length, type and data, and the CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], std::span<const uint8_t> data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBigEndian(out, static_cast<uint32_t>(crc32(0, out.data() + typeAt, static_cast<uInt>(data.size() + 4))));
}

uint64_t Word(const uint8_t* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

// Each byte of `row` less the one above it, eight at a time: the bytes' differences in one
// subtraction, their top bits set aside so that no borrow crosses from one byte to the next.
void UpFilter(const uint8_t* row, const uint8_t* above, uint8_t* out, std::size_t size) {
  constexpr uint64_t kHigh = 0x8080808080808080u;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    const uint64_t x = Word(row + i), y = Word(above + i);
    const uint64_t d = ((x | kHigh) - (y & ~kHigh)) ^ ((x ^ ~y) & kHigh);
    std::memcpy(out + i, &d, 8);
  }
  for (; i < size; ++i) out[i] = static_cast<uint8_t>(row[i] - above[i]);
}

// zlib's check value of the filtered rows, which are mostly zeros: eight of them at once add eight
// times the running sum to the second sum and nothing to the first.
uint32_t Adler32(uint32_t adler, const uint8_t* data, std::size_t size) {
  constexpr uint64_t kModulus = 65521;
  constexpr std::size_t kBlock = 1 << 20;  // the sums stay far below 2^64 over a block
  uint64_t a = adler & 0xFFFF, b = adler >> 16;
  while (size > 0) {
    const std::size_t n = std::min(size, kBlock);
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
      if (Word(data + i) == 0) {
        b += 8 * a;
        continue;
      }
      for (std::size_t k = i; k < i + 8; ++k) {
        a += data[k];
        b += a;
      }
    }
    for (; i < n; ++i) {
      a += data[i];
      b += a;
    }
    a %= kModulus;
    b %= kModulus;
    data += n;
    size -= n;
  }
  return static_cast<uint32_t>(b << 16 | a);
}

}  // namespace

RowPacker::RowPacker(int width, bool last) {
  packed_.failed = width <= 0 || width > kLargestSide;
  if (packed_.failed) return;
  rowBytes_ = static_cast<std::size_t>(width) * 3;
  previous_.resize(rowBytes_);
  filtered_.resize(kHistory);
  deflater_ = std::make_unique<RunDeflater>(packed_.deflated, last);
}

RowPacker::~RowPacker() = default;

void RowPacker::AddRows(std::span<const uint8_t> rgb) {
  if (packed_.failed) return;
  if (rgb.size() % rowBytes_ != 0) {
    packed_.failed = true;
    return;
  }
  // Each row filtered against the row above, a few at a time; a row the same as the one above (most
  // of a chart's are) is packed whole at once; a band's first row has none above it here and goes
  // unfiltered.
  constexpr std::size_t kRowsAtOnce = 8;
  const std::size_t rows = rgb.size() / rowBytes_;
  for (std::size_t r = 0; r < rows; ++r) {
    const uint8_t* row = rgb.data() + r * rowBytes_;
    const uint8_t* above = r == 0 ? previous_.data() : row - rowBytes_;
    if (packed_.rows > 0 && std::memcmp(row, above, rowBytes_) == 0) {
      PackFiltered();
      PackUnchangedRow();
    } else {
      const std::size_t at = filtered_.size();
      filtered_.resize(at + 1 + rowBytes_);
      uint8_t* out = filtered_.data() + at;
      if (packed_.rows == 0) {
        out[0] = kFilterNone;
        std::memcpy(out + 1, row, rowBytes_);
      } else {
        out[0] = kFilterUp;
        UpFilter(row, above, out + 1, rowBytes_);
      }
      if (filtered_.size() >= kHistory + kRowsAtOnce * (rowBytes_ + 1)) PackFiltered();
    }
    ++packed_.rows;
  }
  PackFiltered();
  if (rows > 0) std::memcpy(previous_.data(), rgb.data() + rgb.size() - rowBytes_, rowBytes_);
}

void RowPacker::PackFiltered() {
  if (filtered_.size() <= kHistory) return;
  // Behind the rows, the last bytes packed before them, which a run may repeat.
  std::memcpy(filtered_.data(), lastBytes_.data(), kHistory);
  const uint8_t* rows = filtered_.data() + kHistory;
  const std::size_t size = filtered_.size() - kHistory;
  packed_.adler = Adler32(packed_.adler, rows, size);
  deflater_->Pack(rows, size, std::min(kHistory, packed_.length));
  packed_.length += size;
  std::memcpy(lastBytes_.data(), filtered_.data() + filtered_.size() - kHistory, kHistory);
  filtered_.resize(kHistory);
}

void RowPacker::PackUnchangedRow() {
  // Its filter byte, then zeros: the check value's first sum takes the filter byte only, and the
  // second that sum once for each byte.
  constexpr uint64_t kModulus = 65521;
  const uint64_t a = ((packed_.adler & 0xFFFF) + kFilterUp) % kModulus;
  const uint64_t b = ((packed_.adler >> 16) + a + a * rowBytes_) % kModulus;
  packed_.adler = static_cast<uint32_t>(b << 16 | a);
  deflater_->PackFilterByteAndZeros(kFilterUp, rowBytes_);
  packed_.length += 1 + rowBytes_;
  lastBytes_ = {0, 0, 0};
}

PackedRows RowPacker::Finish() {
  if (!packed_.failed) deflater_->Finish();
  PackedRows packed = std::move(packed_);
  packed_ = PackedRows();
  packed_.failed = true;  // finished once
  return packed;
}

std::vector<uint8_t> PngFile(int width, int height, std::span<const PackedRows> bands) {
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return {};
  int rows = 0;
  uint32_t adler = 1;
  std::vector<uint8_t> stream = {0x78, 0x01};  // deflate, 32 KiB window, packed for speed
  for (const PackedRows& band : bands) {
    if (band.failed) return {};
    rows += band.rows;
    adler = static_cast<uint32_t>(adler32_combine(adler, band.adler, static_cast<z_off_t>(band.length)));
    stream.insert(stream.end(), band.deflated.begin(), band.deflated.end());
  }
  if (rows != height) return {};
  PutBigEndian(stream, adler);

  std::vector<uint8_t> header;
  PutBigEndian(header, static_cast<uint32_t>(width));
  PutBigEndian(header, static_cast<uint32_t>(height));
  // 8 bits a sample, RGB, deflate, adaptive filtering (each row says its own), not interlaced.
  header.insert(header.end(), {8, 2, 0, 0, 0});
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  png.reserve(png.size() + 3 * 12 + header.size() + stream.size());
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", stream);
  PutChunk(png, "IEND", {});
  return png;
}

PngWriter::PngWriter(int width, int height) : width_(width), height_(height), rows_(width, true) {}

std::vector<uint8_t> PngWriter::Finish() {
  const PackedRows packed = rows_.Finish();
  return PngFile(width_, height_, std::span(&packed, 1));
}

}  // namespace plot
