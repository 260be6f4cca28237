// The two halves of --plot on a typical FS98 file's 21 tables: drawing the charts, and encoding the
// picture as PNG (the program's own encoder, and Qt's at its default level for comparison).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QBuffer>
#include <QImageWriter>
#include <cstdio>
#include <sstream>

#include "app/command_line.h"
#include "gui/png_file.h"
#include "gui/table_plot.h"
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

void BM_DrawTablePlot(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(gui::DrawTablePlot(TypicalCharts(), "Typical").bits());
}
BENCHMARK(BM_DrawTablePlot)->Unit(benchmark::kMillisecond);

void BM_PngBytes(benchmark::State& state) {
  const QImage picture = gui::DrawTablePlot(TypicalCharts(), "Typical");
  for (auto _ : state) benchmark::DoNotOptimize(gui::PngBytes(picture).data());
}
BENCHMARK(BM_PngBytes)->Unit(benchmark::kMillisecond);

void BM_QtPngWriter(benchmark::State& state) {
  const QImage picture = gui::DrawTablePlot(TypicalCharts(), "Typical");
  for (auto _ : state) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "PNG").write(picture);
    benchmark::DoNotOptimize(png.data());
  }
}
BENCHMARK(BM_QtPngWriter)->Unit(benchmark::kMillisecond);

}  // namespace
