#include "gui/png_file.h"

// zlib
#include <zlib.h>

// Std
#include <array>

namespace gui {
namespace {

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// A chunk: its length, type and data, and the CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBigEndian(out, static_cast<uint32_t>(crc32(0, out.data() + typeAt, static_cast<uInt>(data.size() + 4))));
}

// Each row as PNG lays it out (filter byte 0, then R, G, B per pixel), deflated as one zlib stream.
bool DeflateRows(const QImage& rgb, std::vector<uint8_t>& packed) {
  z_stream z{};
  if (deflateInit(&z, Z_BEST_SPEED) != Z_OK) return false;
  const int width = rgb.width();
  std::vector<uint8_t> row(1 + 3 * static_cast<std::size_t>(width));
  std::array<uint8_t, 1 << 16> chunk;
  int status = Z_OK;
  for (int y = 0; y <= rgb.height() && status == Z_OK; ++y) {
    const bool last = y == rgb.height();
    if (!last) {
      const auto* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
      uint8_t* p = row.data() + 1;
      for (int x = 0; x < width; ++x) {
        *p++ = static_cast<uint8_t>(qRed(pixels[x]));
        *p++ = static_cast<uint8_t>(qGreen(pixels[x]));
        *p++ = static_cast<uint8_t>(qBlue(pixels[x]));
      }
      z.next_in = row.data();
      z.avail_in = static_cast<uInt>(row.size());
    }
    do {
      z.next_out = chunk.data();
      z.avail_out = static_cast<uInt>(chunk.size());
      status = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
      packed.insert(packed.end(), chunk.data(), z.next_out);
    } while (status == Z_OK && z.avail_out == 0);
  }
  deflateEnd(&z);
  return status == Z_STREAM_END;
}

}  // namespace

std::vector<uint8_t> PngBytes(const QImage& picture) {
  if (picture.isNull()) return {};
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  std::vector<uint8_t> header;
  PutBigEndian(header, static_cast<uint32_t>(rgb.width()));
  PutBigEndian(header, static_cast<uint32_t>(rgb.height()));
  // 8 bits a sample, RGB, deflate, no filtering beyond type 0, not interlaced.
  header.insert(header.end(), {8, 2, 0, 0, 0});
  std::vector<uint8_t> packed;
  if (!DeflateRows(rgb, packed)) return {};

  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  png.reserve(png.size() + 3 * 12 + header.size() + packed.size());
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace gui
