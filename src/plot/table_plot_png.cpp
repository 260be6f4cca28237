#include "plot/table_plot_png.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <new>
#include <system_error>
#include <thread>

#include "chart/table_plot_layout.h"
#include "plot/png_writer.h"
#include "plot/raster_canvas.h"

namespace plot {
namespace {

// More threads than bands of a large file's charts give nothing; fewer leave cores idle.
constexpr unsigned kMostThreads = 8;

// Draws and packs the bands no other thread has taken yet, into `packed`.
void DrawBands(const std::vector<report::TableChart>& charts, const std::string& heading, GlyphText& text,
               const std::vector<chart::PictureBand>& bands, std::atomic<std::size_t>& next,
               std::vector<PackedRows>& packed) {
  const chart::PictureSize size = chart::TablePlotSize(charts.size());
  RasterCanvas canvas(text, size.width);
  for (std::size_t band = next++; band < bands.size(); band = next++) {
    canvas.StartBand(bands[band].top, bands[band].height);
    chart::DrawTablePlotBand(canvas, charts, heading, band);
    RowPacker rows(size.width, band + 1 == bands.size());
    rows.AddRows(canvas.Rows());
    packed[band] = rows.Finish();
  }
}

}  // namespace

std::vector<uint8_t> TablePlotPng(const std::vector<report::TableChart>& charts, const std::string& heading,
                                  GlyphText& text) {
  const chart::PictureSize size = chart::TablePlotSize(charts.size());
  const std::vector<chart::PictureBand> bands = chart::TablePlotBands(charts.size());
  std::vector<PackedRows> packed(bands.size());
  std::atomic<std::size_t> next = 0;
  std::exception_ptr trouble;
  std::atomic_flag troubled;
  const unsigned helpers = std::getenv("HELPERS")
                               ? unsigned(std::atoi(std::getenv("HELPERS")))
                               : std::min<unsigned>({std::max(1u, std::thread::hardware_concurrency()),
                                                     kMostThreads, static_cast<unsigned>(bands.size())}) -
                                     1;
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < helpers; ++i) {
    try {
      threads.emplace_back([&] {
        try {
          DrawBands(charts, heading, text, bands, next, packed);
        } catch (...) {
          if (!troubled.test_and_set()) trouble = std::current_exception();
          next = bands.size();
        }
      });
    } catch (const std::system_error&) {
      break;  // no more threads: this one draws the rest
    }
  }
  try {
    DrawBands(charts, heading, text, bands, next, packed);
  } catch (...) {
    if (!troubled.test_and_set()) trouble = std::current_exception();
    next = bands.size();
  }
  for (std::thread& t : threads) t.join();
  if (trouble) std::rethrow_exception(trouble);
  return PngFile(size.width, size.height, packed);
}

}  // namespace plot
