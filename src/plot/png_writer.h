// A picture as the bytes of a PNG file, handed over rows at a time so that the whole picture is never
// held: 8-bit RGB rows, each filtered against the one above (a chart is mostly flat colour and
// straight lines, which that turns into runs of zeros), packed for speed (run_deflate.h). Bands of rows
// can be packed apart, each on its own thread, and joined into one file.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "plot/run_deflate.h"

namespace plot {

// A band's rows as a piece of the file's one deflate stream.
struct PackedRows {
  std::vector<uint8_t> deflated;
  uint32_t adler = 1;      // of the filtered rows, for the stream's check value
  std::size_t length = 0;  // their bytes before deflating
  int rows = 0;
  bool failed = false;
};

class RowPacker {
 public:
  // Rows of `width` pixels; `last` for the picture's last band, which ends the stream.
  RowPacker(int width, bool last);
  ~RowPacker();
  RowPacker(const RowPacker&) = delete;
  RowPacker& operator=(const RowPacker&) = delete;

  // The next rows, top first, one after the other: R, G, B of each pixel. Bytes that make no whole
  // number of rows make the band fail.
  void AddRows(std::span<const uint8_t> rgb);
  PackedRows Finish();

 private:
  // Packs the rows filtered so far (behind the bytes a run may repeat).
  void PackFiltered();
  void PackUnchangedRow();

  static constexpr std::size_t kHistory = 3;
  std::size_t rowBytes_ = 0;
  std::vector<uint8_t> previous_, filtered_;
  std::array<uint8_t, kHistory> lastBytes_{};
  PackedRows packed_;
  std::unique_ptr<RunDeflater> deflater_;
};

// The file of a `width` by `height` picture whose rows are `bands` in order, the last one packed as
// last; none when a band failed or their rows are not the picture's.
std::vector<uint8_t> PngFile(int width, int height, std::span<const PackedRows> bands);

// The whole picture as one band.
class PngWriter {
 public:
  PngWriter(int width, int height);
  void AddRows(std::span<const uint8_t> rgb) { rows_.AddRows(rgb); }
  // The file's bytes once every row has come; none when it failed or rows are missing.
  std::vector<uint8_t> Finish();

 private:
  int width_, height_;
  RowPacker rows_;
};

}  // namespace plot
