#include "app/library_run.h"

#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <thread>

namespace app {

unsigned DefaultJobs() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : n;
}

std::optional<unsigned> ParseJobs(const std::string& text) {
  unsigned n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc{} || end != text.data() + text.size() || n < 1 || n > 1024) return std::nullopt;
  return n;
}

bool ErrIsTerminal(const std::ostream& err) {
  return &err == &std::cerr && ::isatty(STDERR_FILENO) == 1;
}

namespace {

// Every worker builds a window model of its own as it starts, all at once: each worker's heap is
// made room for one in one step. A heap grown a page at a time changes the process's memory map at
// every step, and the other threads' page faults wait on each such change.
void MakeWorkerHeapsLarge() {
#if defined(__GLIBC__)
  mallopt(M_TOP_PAD, 16 << 20);
#endif
}

// Writes the outcomes in file order, with a progress line under them on a terminal.
class OrderedWriter {
 public:
  OrderedWriter(std::size_t count, const LibraryRunOptions& options, std::ostream& out, std::ostream& err)
      : count_(count),
        options_(options),
        out_(out),
        err_(err),
        eachLine_(&out == &std::cout && ::isatty(STDOUT_FILENO) == 1),
        start_(std::chrono::steady_clock::now()) {}

  // A terminal shows each line as it is written; into a file or a pipe the lines go in blocks, a
  // system call for many rather than one a file, and the pending ones before any message, so that
  // the two streams keep their order where they go to one place.
  void Write(const FileOutcome& o) {
    ClearProgress();
    if (!o.messages.empty()) {
      out_.flush();
      err_ << o.messages << std::flush;
    }
    out_ << o.line << '\n';
    if (eachLine_) out_.flush();
    if (!o.ok) failed_ = true;
    ++done_;
    ShowProgress();
  }
  void Tick() { ShowProgress(); }
  void Finish() {
    ClearProgress();
    out_.flush();
  }
  bool failed() const { return failed_; }

 private:
  void ShowProgress() {
    if (!options_.progress || done_ == count_) return;
    // After the first second, and then ten times a second at most.
    const auto now = std::chrono::steady_clock::now();
    if (now - start_ < std::chrono::seconds(1) || now - drawn_ < std::chrono::milliseconds(100)) return;
    err_ << "\r" << done_ << " of " << count_ << " files done" << std::flush;
    drawn_ = now;
    shown_ = true;
  }
  // Cleared before a file's lines and drawn again after them, so that they stand on lines of their own.
  void ClearProgress() {
    if (!shown_) return;
    err_ << "\r\x1b[K" << std::flush;
    shown_ = false;
  }

  std::size_t count_;
  const LibraryRunOptions& options_;
  std::ostream& out_;
  std::ostream& err_;
  bool eachLine_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point drawn_{};
  std::size_t done_ = 0;
  bool failed_ = false;
  bool shown_ = false;
};

}  // namespace

int RunLibrary(std::size_t count, const FileTask& task, const LibraryRunOptions& options, std::ostream& out,
               std::ostream& err) {
  OrderedWriter writer(count, options, out, err);
  const std::size_t jobs = std::min<std::size_t>(options.jobs, count);
  if (jobs <= 1) {
    for (std::size_t i = 0; i < count; ++i) writer.Write(task(i, 0));
    writer.Finish();
    return writer.failed() ? 1 : 0;
  }
  // A bounded window of outcomes, not one slot per file: a worker ahead of the writing by a whole
  // window waits, so that memory stays flat however many files a run is given.
  const std::size_t window = 4 * jobs;
  std::vector<std::optional<FileOutcome>> slots(window);
  // How many outcomes are written: changed under the mutex, read without it where a worker only
  // asks whether it may go on, so that the workers do not queue on the mutex for every file.
  std::atomic<std::size_t> written{0};
  std::mutex mutex;
  std::condition_variable room;      // a worker a window ahead waits here
  std::condition_variable finished;  // this thread waits here for the last outcome to be written
  // The outcomes are written by the worker that made the next one in order, one thread at a time,
  // rather than by a thread of their own that every file would wake: with a worker on every
  // processor that thread would take turns with them.
  bool writing = false;
  // With `lock` held and the turn to write taken: writes each outcome that is next in order and made,
  // then gives the turn back.
  const auto writeReady = [&](std::unique_lock<std::mutex>& lock) {
    while (written.load() < count) {
      std::optional<FileOutcome>& slot = slots[written.load() % window];
      if (!slot) break;
      FileOutcome o = std::move(*slot);
      slot.reset();
      lock.unlock();
      writer.Write(o);
      lock.lock();
      const std::size_t done = written.load() + 1;
      written.store(done);
      // Waiting workers are woken each half window, not each file: any index a whole window ahead
      // of the writing is let in by one of those wakes before its outcome is needed.
      if (done % (window / 2) == 0) room.notify_all();
    }
    writing = false;
    if (written.load() == count) finished.notify_one();
  };
  std::atomic<std::size_t> next{0};
  MakeWorkerHeapsLarge();
  std::vector<std::jthread> workers;
  workers.reserve(jobs);
  for (std::size_t w = 0; w < jobs; ++w) {
    workers.emplace_back([&, w] {
      for (std::size_t i = next++; i < count; i = next++) {
        if (i >= written.load() + window) {
          std::unique_lock lock(mutex);
          room.wait(lock, [&] { return i < written.load() + window; });
        }
        FileOutcome o = task(i, w);
        std::unique_lock lock(mutex);
        slots[i % window] = std::move(o);
        if (i == written.load() && !writing) {
          writing = true;
          writeReady(lock);
        }
      }
    });
  }
  // This thread waits for the last outcome, drawing the progress line when it comes due (and then
  // writing what was made meanwhile).
  {
    std::unique_lock lock(mutex);
    while (
        !finished.wait_for(lock, std::chrono::milliseconds(250), [&] { return written.load() == count; })) {
      if (writing) continue;
      writing = true;
      lock.unlock();
      writer.Tick();
      lock.lock();
      writeReady(lock);
    }
  }
  writer.Finish();
  return writer.failed() ? 1 : 0;
}

}  // namespace app
