// --plot's drawer on a typical FS98 file's 21 tables: the whole picture drawn a band at a time and
// encoded as it goes, and the encoding alone of the same rows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "app/command_line.h"
#include "chart/table_plot_layout.h"
#include "plot/font_files.h"
#include "plot/png_writer.h"
#include "plot/raster_canvas.h"
#include "plot/table_plot_png.h"
#include "support/fs6_file.h"

namespace {

// The charts --plot draws of the typical file, as the command line hands them over.
const std::vector<report::TableChart>& TypicalCharts() {
  static const std::vector<report::TableChart> charts = [] {
    const std::string path = "/tmp/kelvaro-plot-bench-" + std::to_string(::getpid()) + ".air";
    testing_support::TypicalFs98().writeTo(path);
    std::vector<report::TableChart> kept;
    std::ostringstream out, err;
    app::RunCommandLine({"--plot", path, path + ".png"}, app::Locale{}, out, err,
                        [&](const std::vector<report::TableChart>& c, const std::string&) {
                          kept = c;
                          return std::vector<uint8_t>{};
                        });
    std::remove(path.c_str());
    return kept;
  }();
  return charts;
}

plot::GlyphText* Text() {
  static const std::unique_ptr<plot::GlyphText> text = [] {
    std::string why;
    const auto files = plot::FindFontFiles(plot::DejaVuFolders(), true);
    return files ? plot::GlyphText::Open(*files, why) : nullptr;
  }();
  return text.get();
}

void BM_DrawTablePlot(benchmark::State& state) {
  if (Text() == nullptr) return state.SkipWithError("no font");
  for (auto _ : state)
    benchmark::DoNotOptimize(plot::TablePlotPng(TypicalCharts(), "Typical", *Text()).data());
}
BENCHMARK(BM_DrawTablePlot)->Unit(benchmark::kMillisecond);

void BM_PngWriter(benchmark::State& state) {
  if (Text() == nullptr) return state.SkipWithError("no font");
  const std::vector<report::TableChart>& charts = TypicalCharts();
  const chart::PictureSize size = chart::TablePlotSize(charts.size());
  plot::RasterCanvas canvas(*Text(), size.width);
  std::vector<std::vector<uint8_t>> rows;
  const std::vector<chart::PictureBand> bands = chart::TablePlotBands(charts.size());
  for (std::size_t band = 0; band < bands.size(); ++band) {
    canvas.StartBand(bands[band].top, bands[band].height);
    chart::DrawTablePlotBand(canvas, charts, "Typical", band);
    for (int y = 0; y < bands[band].height; ++y)
      rows.emplace_back(canvas.Row(y).begin(), canvas.Row(y).end());
  }
  for (auto _ : state) {
    plot::PngWriter png(size.width, size.height);
    for (const auto& row : rows) png.AddRows(row);
    benchmark::DoNotOptimize(png.Finish().data());
  }
}
BENCHMARK(BM_PngWriter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
