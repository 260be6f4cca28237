// Writes a typical FS98 file whose text record holds about MIB mebibytes of letters: the large file
// of scripts/bench_processes.sh, as a library of aircraft rarely has one.
//
//   kelvaro_write_large_file MIB PATH
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/fs6_file.h"

int main(int argc, char** argv) {
  if (argc != 3 || std::atoi(argv[1]) < 1) {
    std::fputs("usage: kelvaro_write_large_file MIB PATH\n", stderr);
    return 2;
  }
  std::string text(static_cast<std::size_t>(std::atoi(argv[1])) << 20, 'a');
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
  const auto bytes = testing_support::TypicalFs98().text(0x0002, text).bytes();
  std::FILE* f = std::fopen(argv[2], "wb");
  if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
    std::perror(argv[2]);
    return 1;
  }
  return 0;
}
