// Baseline for one-file --check: a C++ program that reads each named file whole and prints one line
// for it, with nothing else of a program around it.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    const std::vector<char> bytes(std::istreambuf_iterator<char>(in), {});
    std::printf("%s: %zu bytes\n", argv[i], bytes.size());
  }
  return 0;
}
