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

}  // namespace

struct RowPacker::Stream {
  z_stream z{};
  bool open = false;
  ~Stream() {
    if (open) deflateEnd(&z);
  }
};

RowPacker::RowPacker(int width, bool last) : last_(last), stream_(std::make_unique<Stream>()) {
  packed_.failed = width <= 0 || width > kLargestSide;
  if (packed_.failed) return;
  // Raw deflate: the zlib header and check value are the file's, around every band's piece.
  stream_->open = deflateInit2(&stream_->z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
  packed_.failed = !stream_->open;
  rowBytes_ = static_cast<std::size_t>(width) * 3;
  previous_.resize(rowBytes_);
}

RowPacker::~RowPacker() = default;

void RowPacker::Deflate(const uint8_t* data, std::size_t size, int flush) {
  z_stream& z = stream_->z;
  z.next_in = const_cast<uint8_t*>(data);
  z.avail_in = static_cast<uInt>(size);
  std::array<uint8_t, 1 << 16> chunk;
  int status = Z_OK;
  do {
    z.next_out = chunk.data();
    z.avail_out = static_cast<uInt>(chunk.size());
    status = deflate(&z, flush);
    packed_.deflated.insert(packed_.deflated.end(), chunk.data(), z.next_out);
  } while (status == Z_OK && z.avail_out == 0);
  const bool done = flush == Z_FINISH ? status == Z_STREAM_END : status == Z_OK || status == Z_BUF_ERROR;
  if (!done) packed_.failed = true;
}

void RowPacker::AddRows(std::span<const uint8_t> rgb) {
  if (packed_.failed) return;
  if (rgb.size() % rowBytes_ != 0) {
    packed_.failed = true;
    return;
  }
  // Filtered a few rows at a time, each against the row above; a band's first row has none here and
  // goes unfiltered.
  constexpr std::size_t kRowsAtOnce = 32;
  const std::size_t rows = rgb.size() / rowBytes_;
  for (std::size_t first = 0; first < rows; first += kRowsAtOnce) {
    const std::size_t count = std::min(kRowsAtOnce, rows - first);
    filtered_.resize(count * (rowBytes_ + 1));
    for (std::size_t r = 0; r < count; ++r) {
      const uint8_t* row = rgb.data() + (first + r) * rowBytes_;
      const uint8_t* above = first + r == 0 ? previous_.data() : row - rowBytes_;
      uint8_t* out = filtered_.data() + r * (rowBytes_ + 1);
      if (packed_.rows == 0) {
        out[0] = kFilterNone;
        std::memcpy(out + 1, row, rowBytes_);
      } else {
        out[0] = kFilterUp;
        for (std::size_t i = 0; i < rowBytes_; ++i) out[1 + i] = static_cast<uint8_t>(row[i] - above[i]);
      }
      ++packed_.rows;
    }
    packed_.adler =
        static_cast<uint32_t>(adler32(packed_.adler, filtered_.data(), static_cast<uInt>(filtered_.size())));
    packed_.length += filtered_.size();
    Deflate(filtered_.data(), filtered_.size(), Z_NO_FLUSH);
    if (packed_.failed) return;
  }
  if (rows > 0) std::memcpy(previous_.data(), rgb.data() + rgb.size() - rowBytes_, rowBytes_);
}

PackedRows RowPacker::Finish() {
  // A band that others follow ends on a byte, where the next band's piece begins.
  if (!packed_.failed) Deflate(nullptr, 0, last_ ? Z_FINISH : Z_SYNC_FLUSH);
  PackedRows packed = std::move(packed_);
  packed_ = PackedRows();
  packed_.failed = true;  // finished once
  return packed;
}

std::vector<uint8_t> PngFile(int width, int height, std::span<const PackedRows> bands) {
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return {};
  int rows = 0;
  uint32_t adler = 1;
  std::vector<uint8_t> stream = {0x78, 0x01};  // deflate, 32 KiB window, fastest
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
