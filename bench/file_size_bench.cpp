// Peak memory and time of --check, --resave, --report and --diff against the file's size, for the parts of
// each layout that can grow without bound: a text record of the FS6 stream, an FS5 section (and four sections
// that all run to the end of the data), and the tail of a WEXO file.
//
// Counters: `peak_x` is the most heap memory in use at once, over the file's size (the document, the
// page boxes and whatever the flow needs besides; for --diff, over both files' sizes), and
// `over_2x_MB` what it needs beyond twice that, which should stay within 20 MB; the time per byte
// should stay flat as the size grows (`Complexity` reports the fit).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <ostream>
#include <streambuf>
#include <string>

#include "air/flow/session.h"
#include "app/cli_common.h"
#include "app/command_line.h"
#include "app/frm_kelvaro.h"
#include "app/headless_host.h"
#include "support/fs5_fixture.h"
#include "support/fs6_file.h"
#include "support/wexo_file.h"

// Every allocation of the program, counted.
namespace {

std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> peakInUse{0};

void* Counted(void* p) {
  if (p == nullptr) throw std::bad_alloc();
  const std::size_t now = inUse += malloc_usable_size(p);
  std::size_t peak = peakInUse.load();
  while (now > peak && !peakInUse.compare_exchange_weak(peak, now)) {
  }
  return p;
}

void Uncounted(void* p) noexcept {
  if (p == nullptr) return;
  inUse -= malloc_usable_size(p);
  std::free(p);
}

void* Aligned(std::size_t n, std::align_val_t a) {
  return Counted(std::aligned_alloc(static_cast<std::size_t>(a), (n + static_cast<std::size_t>(a) - 1) &
                                                                     ~(static_cast<std::size_t>(a) - 1)));
}

}  // namespace

void* operator new(std::size_t n) {
  return Counted(std::malloc(n == 0 ? 1 : n));
}
void* operator new[](std::size_t n) {
  return Counted(std::malloc(n == 0 ? 1 : n));
}
void* operator new(std::size_t n, std::align_val_t a) {
  return Aligned(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a) {
  return Aligned(n, a);
}
void operator delete(void* p) noexcept {
  Uncounted(p);
}
void operator delete[](void* p) noexcept {
  Uncounted(p);
}
void operator delete(void* p, std::size_t) noexcept {
  Uncounted(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  Uncounted(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  Uncounted(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  Uncounted(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  Uncounted(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  Uncounted(p);
}

namespace {

namespace fs = std::filesystem;
using testing_support::Bytes;

enum Family { kFs6Text, kFs5Section, kFs5OverlappingSections, kWexoTail };

Bytes Letters(std::size_t n) {
  Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>('a' + i % 26);
  return b;
}

// A valid file of about `size` bytes, nearly all of it in the part that grows.
Bytes FileOf(Family family, std::size_t size) {
  const Bytes big = Letters(size);
  switch (family) {
    case kFs6Text:
      return testing_support::TypicalFs98().text(0x0002, std::string(big.begin(), big.end())).bytes();
    case kFs5Section:
    case kFs5OverlappingSections: {
      // Entry 5 starts before entry 4, so that section 4 (or, with the starts in falling order, every
      // section) runs to the end of the data.
      testing_support::Fs5Fixture f(51);
      const auto start = f.sectStart;
      if (family == kFs5OverlappingSections) {
        for (int i = 0; i < 4; ++i)
          f.file.entry(i, i == 0 ? testing_support::kFs5ComplexId : int16_t{0x0201}, start[3 - i]);
      }
      f.file.entry(4, 0x0501, 0);
      const std::size_t end = start[3] + size;
      f.file.at(start[3], std::string(big.begin(), big.end())).dataEnd(static_cast<int32_t>(end));
      return f.bytes();
    }
    case kWexoTail:
      return testing_support::WexoFile().tail(std::string(big.begin(), big.end())).bytes();
  }
  return {};
}

std::string Put(const Bytes& bytes, const std::string& name) {
  const std::string path =
      (fs::temp_directory_path() / ("kelvaro-bench-" + std::to_string(::getpid()) + name)).string();
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return path;
}

enum Command { kCheck, kResave, kReport, kDiff };

// Takes whatever is written and keeps nothing, as a terminal would.
class Discard : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// --check and --resave as the command line runs them: --check through the open flow's checks alone, as
// no window model is filled for its verdict; --resave through a window model's open (with the six page
// fills) and the Save button's write, which replaces the output file. --report (into a file) and --diff
// (against a file whose growing part differs, so that both values are printed) through the command
// line itself.
void Run(benchmark::State& state, Family family, Command command) {
  const auto size = static_cast<std::size_t>(state.range(0)) << 20;
  const std::string in = Put(FileOf(family, size), "-in.air");
  Bytes other = FileOf(family, size);
  std::replace(other.end() - static_cast<std::ptrdiff_t>(size / 2), other.end(), uint8_t{'a'}, uint8_t{'A'});
  const std::string in2 = command == kDiff ? Put(other, "-in2.air") : "";
  other = {};
  const std::string out = Put({}, "-out.air");
  const auto fileSize = static_cast<double>(fs::file_size(in) + (in2.empty() ? 0 : fs::file_size(in2)));
  Discard discard;
  std::ostream nowhere(&discard);
  std::size_t peak = 0;
  for (auto _ : state) {
    const std::size_t before = inUse;
    peakInUse = before;
    if (command == kReport || command == kDiff) {
      const auto args = command == kReport ? std::vector<std::string>{"--report", in, out, "--force"}
                                           : std::vector<std::string>{"--diff", in, in2};
      if (app::RunCommandLine(args, app::Locale{}, nowhere, nowhere) != (command == kDiff ? 1 : 0))
        state.SkipWithError("the command failed");
    } else if (command == kCheck) {
      app::FileCheck check{app::Locale{}};
      if (!check.Check(in).opened) state.SkipWithError("not opened");
    } else {
      app::HeadlessHost host{app::Locale{}};
      auto form = std::make_unique<app::frmKelvaro>(host);
      form->Load(in);
      if (form->lastOpen().outcome != air::OpenOutcome::kOpened) state.SkipWithError("not opened");
      std::string reason;
      if (!form->session().WriteAirFile(out, "out.air", reason)) state.SkipWithError(reason.c_str());
    }
    peak = std::max(peak, peakInUse - before);
  }
  state.counters["peak_x"] = static_cast<double>(peak) / fileSize;
  state.counters["over_2x_MB"] = (static_cast<double>(peak) - 2 * fileSize) / (1 << 20);
  state.counters["file_MB"] = fileSize / (1 << 20);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fileSize));
  state.SetComplexityN(static_cast<int64_t>(fileSize));
  fs::remove(in);
  if (!in2.empty()) fs::remove(in2);
  fs::remove(out);
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->RangeMultiplier(4)
      ->Range(1, 64)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Complexity(benchmark::oN);
}

void BM_CheckFs6Text(benchmark::State& s) {
  Run(s, kFs6Text, kCheck);
}
void BM_ResaveFs6Text(benchmark::State& s) {
  Run(s, kFs6Text, kResave);
}
void BM_ReportFs6Text(benchmark::State& s) {
  Run(s, kFs6Text, kReport);
}
void BM_DiffFs6Text(benchmark::State& s) {
  Run(s, kFs6Text, kDiff);
}
void BM_CheckFs5Section(benchmark::State& s) {
  Run(s, kFs5Section, kCheck);
}
void BM_ResaveFs5Section(benchmark::State& s) {
  Run(s, kFs5Section, kResave);
}
void BM_ReportFs5Section(benchmark::State& s) {
  Run(s, kFs5Section, kReport);
}
void BM_ResaveFs5OverlappingSections(benchmark::State& s) {
  Run(s, kFs5OverlappingSections, kResave);
}
void BM_CheckWexoTail(benchmark::State& s) {
  Run(s, kWexoTail, kCheck);
}
void BM_ResaveWexoTail(benchmark::State& s) {
  Run(s, kWexoTail, kResave);
}
BENCHMARK(BM_CheckFs6Text)->Apply(Sizes);
BENCHMARK(BM_ResaveFs6Text)->Apply(Sizes);
BENCHMARK(BM_ReportFs6Text)->Apply(Sizes);
BENCHMARK(BM_DiffFs6Text)->Apply(Sizes);
BENCHMARK(BM_CheckFs5Section)->Apply(Sizes);
BENCHMARK(BM_ResaveFs5Section)->Apply(Sizes);
BENCHMARK(BM_ReportFs5Section)->Apply(Sizes);
BENCHMARK(BM_ResaveFs5OverlappingSections)->Apply(Sizes);
BENCHMARK(BM_CheckWexoTail)->Apply(Sizes);
BENCHMARK(BM_ResaveWexoTail)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
