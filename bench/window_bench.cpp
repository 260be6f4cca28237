// What the window costs to build, and a page's first time in front (laid out, then painted): each
// page's first visit should stay under a frame (16 ms). On the offscreen platform unless told
// otherwise (gui_bench_main.cpp).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QTabWidget>
#include <filesystem>
#include <memory>

#include "app/frm_kelvaro.h"
#include "gui/main_window.h"
#include "support/fs6_file.h"
#include "support/scripted_host.h"

namespace {

namespace fs = std::filesystem;

const std::string& TypicalFile() {
  static const std::string path = [] {
    const std::string p =
        (fs::temp_directory_path() / ("kelvaro-window-bench-" + std::to_string(::getpid()) + ".air"))
            .string();
    testing_support::TypicalFs98().writeTo(p);
    return p;
  }();
  return path;
}

// A window with the typical file open, on screen with the first page in front.
struct OpenWindow {
  testing_support::ScriptedHost host;
  app::frmKelvaro form{host};
  gui::MainWindow window{form};
  OpenWindow() {
    window.show();
    form.Load(TypicalFile());
    QApplication::processEvents();
  }
};

void BM_WindowBuiltAndShown(benchmark::State& state) {
  for (auto _ : state) {
    testing_support::ScriptedHost host;
    app::frmKelvaro form(host);
    gui::MainWindow window(form);
    window.show();
    QApplication::processEvents();
    state.PauseTiming();
    window.close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WindowBuiltAndShown)->Unit(benchmark::kMillisecond);

// Argument: the page's index.
void BM_FirstVisitOfPage(benchmark::State& state) {
  const int page = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto open = std::make_unique<OpenWindow>();
    auto* tabs = open->window.tabs();
    state.ResumeTiming();
    tabs->setCurrentIndex(page);
    QApplication::processEvents();
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstVisitOfPage)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

}  // namespace
