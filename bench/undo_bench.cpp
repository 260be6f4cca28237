// What 1,000 steps of the undo history cost, for a small aircraft and for one with a 100 MB
// description: the time of a step (made, undone, redone) and the memory the steps hold beyond the
// document itself. The history alone, and the window model's undo, which fills every page again.
// Goals: under 1 ms a step, under 10 MB for 1,000 steps.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "air/format/document_history.h"
#include "app/frm_kelvaro.h"
#include "app/headless_host.h"
#include "support/fs6_file.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSteps = 1000;

const std::string& Fs98File() {
  static const std::string path = [] {
    const std::string p =
        (fs::temp_directory_path() / ("kelvaro-undo-bench-" + std::to_string(::getpid()) + ".air")).string();
    testing_support::TypicalFs98().writeTo(p);
    return p;
  }();
  return path;
}

double HeapMb() {
  return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// The description: a few bytes, or 100 MB; ended by its zero byte, as a file and a typed text store it.
std::string Description(int64_t megabytes) {
  return (megabytes == 0 ? std::string("Cessna Skylane RG")
                         : std::string(static_cast<std::size_t>(megabytes) << 20, 'd')) +
         '\0';
}

// 1,000 small changes, each a step; then all undone and all redone.
void BM_HistorySteps(benchmark::State& state) {
  air::Aircraft doc;
  doc.Description = Description(state.range(0));
  double held = 0;
  for (auto _ : state) {
    air::DocumentHistory history;
    history.Reset(doc);
    const double before = HeapMb();
    for (int i = 0; i < kSteps; ++i) {
      doc.WingSpan = 100 + i;
      doc.CraftName = "Step " + std::to_string(i);
      history.Checkpoint(doc);
    }
    held = HeapMb() - before;
    for (int i = 0; i < kSteps; ++i) history.Undo(doc);
    for (int i = 0; i < kSteps; ++i) history.Redo(doc);
  }
  state.counters["step_us"] = benchmark::Counter(static_cast<double>(state.iterations()) * 3 * kSteps,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                 benchmark::Counter::kIs1000);
  state.counters["steps_MB"] = held;
}
BENCHMARK(BM_HistorySteps)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

// The window model after 1,000 typed changes: one undo and one redo, each filling every page again.
void BM_WindowUndo(benchmark::State& state) {
  app::HeadlessHost host{app::Locale{}};
  app::frmKelvaro form(host);
  form.Load(Fs98File());
  form.doc().Description = Description(state.range(0));
  form.UserEventDone();
  const double before = HeapMb();
  std::string problem;
  for (int i = 0; i < kSteps; ++i) form.ChangeControl("txtCraftName", "Step " + std::to_string(i), problem);
  state.counters["steps_MB"] = HeapMb() - before;
  for (auto _ : state) {
    form.Undo();
    form.Redo();
  }
  state.counters["step_us"] = benchmark::Counter(static_cast<double>(state.iterations()) * 2,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                 benchmark::Counter::kIs1000);
  if (!problem.empty()) state.SkipWithError(problem.c_str());
}
BENCHMARK(BM_WindowUndo)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
