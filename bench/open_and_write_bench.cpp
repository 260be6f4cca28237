// How long the open flow (alone and with the six page fills) and the writer take on a typical FS98
// file, and what a bare read of the file costs beside them (a library check should cost little more
// than reading the files).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "air/flow/session.h"
#include "air/format/file_io.h"
#include "air/format/fs6_stream.h"
#include "air/format/panel_index.h"
#include "app/frm_kelvaro.h"
#include "app/headless_host.h"
#include "support/fs6_file.h"

namespace {

namespace fs = std::filesystem;

class PanelIndexFill : public air::FlowFrontend {
 public:
  explicit PanelIndexFill(air::Aircraft& a) : a_(a) {}
  void FillTab(int tab, int) override {
    if (tab == 0) a_.PnlIndex = air::DerivePanelIndex(a_);
  }
  void SetCaption(const std::string&) override {}

 private:
  air::Aircraft& a_;
};

const std::string& TypicalFile() {
  static const std::string path = [] {
    const std::string p =
        (fs::temp_directory_path() / ("kelvaro-bench-" + std::to_string(::getpid()) + ".air")).string();
    testing_support::TypicalFs98().writeTo(p);
    return p;
  }();
  return path;
}

void BM_ReadFileOnly(benchmark::State& state) {
  std::vector<uint8_t> bytes;
  std::string reason;
  for (auto _ : state) {
    air::ReadWholeFile(TypicalFile(), bytes, reason);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_ReadFileOnly);

void BM_OpenFlow(benchmark::State& state) {
  app::HeadlessHost host{app::Locale{}};
  air::AirSession session(host);
  PanelIndexFill fill(session.doc);
  session.SetFrontend(&fill);
  for (auto _ : state) {
    session.state.CommandLine = TypicalFile();
    session.state.UseCommandLine = true;
    benchmark::DoNotOptimize(session.OpenAirFile());
  }
}
BENCHMARK(BM_OpenFlow);

// The open flow as the window and --check run it: the window model's six page fills included.
void BM_OpenFlowWithSixFills(benchmark::State& state) {
  app::HeadlessHost host{app::Locale{}};
  app::frmKelvaro form(host);
  for (auto _ : state) {
    form.state().CommandLine = TypicalFile();
    form.state().UseCommandLine = true;
    form.OpenAirFile();
    benchmark::DoNotOptimize(form.lastOpen());
  }
}
BENCHMARK(BM_OpenFlowWithSixFills);

void BM_ReadRecords(benchmark::State& state) {
  const testing_support::Fs6File file = testing_support::TypicalFs98();
  const auto& bytes = file.bytes();
  air::Aircraft a;
  for (auto _ : state) {
    a.Version = air::kVersionFs95;
    a.AirFileLength = static_cast<int32_t>(bytes.size());
    benchmark::DoNotOptimize(air::ReadFs6Records(bytes, a));
  }
}
BENCHMARK(BM_ReadRecords);

void BM_WriteRecords(benchmark::State& state) {
  const testing_support::Fs6File file = testing_support::TypicalFs98();
  const auto& bytes = file.bytes();
  air::Aircraft a;
  a.Version = air::kVersionFs95;
  a.AirFileLength = static_cast<int32_t>(bytes.size());
  air::ReadFs6Records(bytes, a);
  for (auto _ : state) benchmark::DoNotOptimize(air::WriteFs6Records(a));
}
BENCHMARK(BM_WriteRecords);

}  // namespace

BENCHMARK_MAIN();
