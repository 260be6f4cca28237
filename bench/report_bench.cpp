// What one parameter report costs: made from the window's boxes of an open FS98 file, and as
// --report writes it beside --check on the same file (a report should cost at most three times the
// check, which opens the file and fills the pages as --report does first).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/command_line.h"
#include "app/frm_kelvaro.h"
#include "app/headless_host.h"
#include "report/report.h"
#include "support/fs6_file.h"

namespace {

namespace fs = std::filesystem;

const std::string& TypicalFile() {
  static const std::string path = [] {
    const std::string p =
        (fs::temp_directory_path() / ("kelvaro-report-bench-" + std::to_string(::getpid()) + ".air"))
            .string();
    testing_support::TypicalFs98().writeTo(p);
    return p;
  }();
  return path;
}

void BM_ReportOfOpenFile(benchmark::State& state) {
  app::HeadlessHost host{app::Locale{}};
  app::frmKelvaro form(host);
  form.Load(TypicalFile());
  std::string bytes, problem;
  for (auto _ : state) {
    if (!form.MakeReport(bytes, problem)) state.SkipWithError(problem.c_str());
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReportOfOpenFile);

void RunCommand(benchmark::State& state, const std::vector<std::string>& args) {
  for (auto _ : state) {
    std::ostringstream out, err;
    if (app::RunCommandLine(args, app::Locale{}, out, err) != 0) state.SkipWithError(err.str().c_str());
    benchmark::DoNotOptimize(out.str().data());
  }
}

void BM_CheckCommand(benchmark::State& state) {
  RunCommand(state, {"--check", TypicalFile()});
}
BENCHMARK(BM_CheckCommand);

void BM_ReportCommand(benchmark::State& state) {
  RunCommand(state, {"--report", TypicalFile(), "-"});
}
BENCHMARK(BM_ReportCommand);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove(TypicalFile(), ec);
  return 0;
}
