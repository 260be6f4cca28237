// Times two programs run one after the other, in turn, and prints the median of each and their
// ratio: what the whole-process figures of scripts/bench_processes.sh are made of.
//
//   kelvaro_process_ratio [--mapped] RUNS -- A [ARG...] -- B [ARG...]
//
// A run lasts until the program exits, or with --mapped (X11 only) until the X server maps a
// window of it, when the program is ended. Standard output and error go to /dev/null. Each run's
// memory is measured too: the peak resident size of a program that exits, and for a mapped window
// its resident size (VmRSS) and peak (VmHWM) at the map event; their medians are printed on a
// second line.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#ifdef KELVARO_X11
#include <X11/Xlib.h>
#endif

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// One run: its time in milliseconds and its resident memory in KiB (now and at the peak).
struct Measured {
  double ms = 0;
  double residentKiB = 0;
  double peakKiB = 0;
};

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

// From the start of `argv` to its end; its peak resident size as the kernel counted it.
Measured UntilExit(const std::vector<char*>& argv) {
  const Clock::time_point start = Clock::now();
  const pid_t pid = Start(argv);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s failed\n", argv[0]);
    std::exit(2);
  }
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  const auto peak = static_cast<double>(usage.ru_maxrss);
  return {.ms = ms, .residentKiB = peak, .peakKiB = peak};
}

#ifdef KELVARO_X11
// A "Name:   1234 kB" line of /proc/PID/status, in KiB.
double StatusKiB(pid_t pid, const std::string& name) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(name + ":")) return std::atof(line.c_str() + name.size() + 1);
  return 0;
}

// From the start of `argv` to the server's MapNotify of a top-level window, and its memory then.
Measured UntilMapped(Display* display, const std::vector<char*>& argv) {
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, True);
  const Clock::time_point start = Clock::now();
  const pid_t pid = Start(argv);
  XEvent event;
  do XNextEvent(display, &event);
  while (event.type != MapNotify || event.xmap.override_redirect);
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  const Measured m{.ms = ms, .residentKiB = StatusKiB(pid, "VmRSS"), .peakKiB = StatusKiB(pid, "VmHWM")};
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XSelectInput(display, DefaultRootWindow(display), NoEventMask);
  XSync(display, True);
  return m;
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
  std::vector<double> times[2], resident[2], peaks[2];
  for (int run = 0; run < runs; ++run)
    for (int p = 0; p < 2; ++p) {
#ifdef KELVARO_X11
      const Measured m = mapped ? UntilMapped(display, programs[p]) : UntilExit(programs[p]);
#else
      const Measured m = UntilExit(programs[p]);
#endif
      times[p].push_back(m.ms);
      resident[p].push_back(m.residentKiB);
      peaks[p].push_back(m.peakKiB);
    }
  const double a = Median(times[0]), b = Median(times[1]);
  std::printf("%.2f ms / %.2f ms = %.2f\n", a, b, a / b);
  const double peakA = Median(peaks[0]) / 1024, peakB = Median(peaks[1]) / 1024;
  if (mapped) {
    const double rssA = Median(resident[0]) / 1024, rssB = Median(resident[1]) / 1024;
    std::printf("resident %.1f MiB / %.1f MiB = %.2f; peak %.1f MiB / %.1f MiB = %.2f\n", rssA, rssB,
                rssA / rssB, peakA, peakB, peakA / peakB);
  } else {
    std::printf("peak resident %.1f MiB / %.1f MiB = %.2f\n", peakA, peakB, peakA / peakB);
  }
  return 0;
}
