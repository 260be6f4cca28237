// Many files through one command: each file's work on one of several threads, its output in the
// order the files were given.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace app {

// What one file's work came to: its result line for standard output (without the line end), its
// messages for standard error, and whether it succeeded.
struct FileOutcome {
  bool ok = false;
  std::string line;
  std::string messages;
};

// The work of file `index` on thread `worker` (0 to jobs - 1), which may keep state of its own
// between the files it is given.
using FileTask = std::function<FileOutcome(std::size_t index, std::size_t worker)>;

struct LibraryRunOptions {
  unsigned jobs = 1;
  // A progress line on `err` once the run has taken a second (for a terminal).
  bool progress = false;
};

// Runs `task` for files 0 to count - 1 on up to `jobs` threads (1: on this one) and writes each
// outcome, messages first, in file order as soon as it and those before it are done. Gives 0 when
// every file succeeded, else 1.
int RunLibrary(std::size_t count, const FileTask& task, const LibraryRunOptions& options, std::ostream& out,
               std::ostream& err);

// The threads a run takes without --jobs: the processors.
unsigned DefaultJobs();

// --jobs N: a whole number from 1 to 1024; none for any other text.
std::optional<unsigned> ParseJobs(const std::string& text);

// Whether standard error is a terminal and `err` writes to it.
bool ErrIsTerminal(const std::ostream& err);

}  // namespace app
