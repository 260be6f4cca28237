// What a full recalculation costs: every group and the cure, on an open FS95 file that holds every
// record a recalculation writes into. It should take well under a millisecond.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/frm_kelvaro.h"
#include "app/headless_host.h"
#include "support/fs6_file.h"

namespace {

namespace fs = std::filesystem;

const std::string& Fs95File() {
  static const std::string path = [] {
    const std::string p =
        (fs::temp_directory_path() / ("kelvaro-recalc-bench-" + std::to_string(::getpid()) + ".air"))
            .string();
    testing_support::RecalcFs95().writeTo(p);
    return p;
  }();
  return path;
}

void BM_FullRecalculation(benchmark::State& state) {
  app::HeadlessHost host{app::Locale{}};
  app::frmKelvaro form(host);
  form.Load(Fs95File());
  air::Aircraft& a = form.doc();
  a.ZFW = 1500, a.MGLW = 2300, a.MGTOW = 2400, a.WingArea = 174, a.WingSpan = 432, a.WingMChord = 58;
  a.StabArea = 40, a.StabMOI = 3000, a.TailArea = 20, a.TailMOI = 2500, a.StallClean = 50, a.StallDirty = 40;
  a.Rec1101 = 1200, a.Rec1103 = 3000, a.RGear[2] = -20, a.CGear[2] = 60;
  recalc::RecalcOptions everything;
  everything.dance = true;
  for (auto _ : state) {
    recalc::RunRecalculation(everything, form.tabs(), form.calc());
    benchmark::DoNotOptimize(a.TableA03.data());
  }
  if (!host.messages().empty()) state.SkipWithError(host.messages().front().text.c_str());
}
BENCHMARK(BM_FullRecalculation);

}  // namespace

BENCHMARK_MAIN();
