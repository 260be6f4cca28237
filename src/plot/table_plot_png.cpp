#include "plot/table_plot_png.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <system_error>
#include <thread>

#include "chart/table_plot_layout.h"
#include "plot/png_writer.h"
#include "plot/raster_canvas.h"

namespace plot {
namespace {

// More threads than the bands of a large file's charts give nothing; fewer leave cores idle.
constexpr std::size_t kMostThreads = 8;
// A band is drawn a strip of rows at a time, each strip its band's charts drawn anew and cut to it:
// a canvas that small stays in the cache, and fresh pages, which threads drawing side by side wait
// for each other to get, are few.
constexpr int kStripRows = 60;

// Draws and packs the bands no other thread has taken yet, into `packed`.
void DrawBands(const std::vector<report::TableChart>& charts, const std::string& heading,
               RasterCanvas& canvas, const std::vector<chart::PictureBand>& bands,
               std::atomic<std::size_t>& next, std::vector<PackedRows>& packed) {
  const chart::PictureSize size = chart::TablePlotSize(charts.size());
  for (std::size_t band = next++; band < bands.size(); band = next++) {
    RowPacker rows(size.width, band + 1 == bands.size());
    for (int top = 0; top < bands[band].height; top += kStripRows) {
      canvas.StartBand(bands[band].top + top, std::min(kStripRows, bands[band].height - top));
      chart::DrawTablePlotBand(canvas, charts, heading, band);
      rows.AddRows(canvas.Rows());
    }
    packed[band] = rows.Finish();
  }
}

}  // namespace

std::vector<uint8_t> TablePlotPng(const std::vector<report::TableChart>& charts, const std::string& heading,
                                  GlyphText& text) {
  const chart::PictureSize size = chart::TablePlotSize(charts.size());
  const std::vector<chart::PictureBand> bands = chart::TablePlotBands(charts.size());
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t threads =
      std::clamp<std::size_t>(std::min({cores, kMostThreads, bands.size()}), 1, kMostThreads);
  // Every thread's canvas made before any starts: the system's memory is asked for while no other
  // thread is drawing.
  std::vector<std::unique_ptr<RasterCanvas>> canvases;
  for (std::size_t i = 0; i < threads; ++i) {
    canvases.push_back(std::make_unique<RasterCanvas>(text, size.width));
    canvases.back()->Reserve(kStripRows);
  }

  std::vector<PackedRows> packed(bands.size());
  std::atomic<std::size_t> next = 0;
  std::exception_ptr trouble;
  std::atomic_flag troubled;
  const auto draw = [&](RasterCanvas* canvas) {
    try {
      DrawBands(charts, heading, *canvas, bands, next, packed);
    } catch (...) {
      if (!troubled.test_and_set()) trouble = std::current_exception();
      next = bands.size();
    }
  };
  std::vector<std::thread> helpers;
  for (std::size_t i = 1; i < threads; ++i) {
    try {
      helpers.emplace_back(draw, canvases[i].get());
    } catch (const std::system_error&) {
      break;  // no more threads: those there draw the rest
    }
  }
  draw(canvases[0].get());
  for (std::thread& t : helpers) t.join();
  if (trouble) std::rethrow_exception(trouble);
  return PngFile(size.width, size.height, packed);
}

}  // namespace plot
