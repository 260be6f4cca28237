// Times two programs run one after the other, in turn, and prints the median of each and their
// ratio: what the whole-process figures of scripts/bench_processes.sh are made of.
//
//   kelvaro_process_ratio [--mapped] RUNS -- A [ARG...] -- B [ARG...]
//
// A run lasts until the program exits, or with --mapped (X11 only) until the X server maps a
// window of it, when the program is ended. Standard output and error go to /dev/null.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#ifdef KELVARO_X11
#include <X11/Xlib.h>
#endif

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

pid_t Start(const std::vector<char*>& argv) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    std::fprintf(stderr, "cannot run %s: %s\n", argv[0], std::strerror(failed));
    std::exit(2);
  }
  return pid;
}

bool Succeeded(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Milliseconds from the start of `argv` to its end.
double UntilExit(const std::vector<char*>& argv) {
  const Clock::time_point start = Clock::now();
  const pid_t pid = Start(argv);
  if (!Succeeded(pid)) {
    std::fprintf(stderr, "%s failed\n", argv[0]);
    std::exit(2);
  }
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

#ifdef KELVARO_X11
// Milliseconds from the start of `argv` to the server's MapNotify of a top-level window.
double UntilMapped(Display* display, const std::vector<char*>& argv) {
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, True);
  const Clock::time_point start = Clock::now();
  const pid_t pid = Start(argv);
  XEvent event;
  do XNextEvent(display, &event);
  while (event.type != MapNotify || event.xmap.override_redirect);
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XSelectInput(display, DefaultRootWindow(display), NoEventMask);
  XSync(display, True);
  return ms;
}
#endif

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 == 1 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

int Usage() {
  std::fputs("usage: kelvaro_process_ratio [--mapped] RUNS -- A [ARG...] -- B [ARG...]\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int i = 1;
  const bool mapped = i < argc && std::strcmp(argv[i], "--mapped") == 0;
  if (mapped) ++i;
  if (i + 1 >= argc || std::strcmp(argv[i + 1], "--") != 0) return Usage();
  const int runs = std::atoi(argv[i]);
  std::vector<char*> programs[2];
  int which = -1;
  for (i += 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0 && which < 1) {
      ++which;
      continue;
    }
    programs[which].push_back(argv[i]);
  }
  if (runs < 1 || programs[0].empty() || programs[1].empty()) return Usage();
  for (auto& p : programs) p.push_back(nullptr);

#ifdef KELVARO_X11
  Display* display = mapped ? XOpenDisplay(nullptr) : nullptr;
  if (mapped && display == nullptr) {
    std::fputs("--mapped: no X display\n", stderr);
    return 2;
  }
#else
  if (mapped) {
    std::fputs("--mapped: built without X11\n", stderr);
    return 2;
  }
#endif
  std::vector<double> times[2];
  for (int run = 0; run < runs; ++run)
    for (int p = 0; p < 2; ++p) {
#ifdef KELVARO_X11
      times[p].push_back(mapped ? UntilMapped(display, programs[p]) : UntilExit(programs[p]));
#else
      times[p].push_back(UntilExit(programs[p]));
#endif
    }
  const double a = Median(times[0]), b = Median(times[1]);
  std::printf("%.2f ms / %.2f ms = %.2f\n", a, b, a / b);
  return 0;
}
