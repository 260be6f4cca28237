// libFuzzer target: any bytes as a record stream, read, written back and listed as --records lists it.
#include <cstdio>
#include <cstdlib>

#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string problem = fuzz::CheckRecordStream({data, size});
  if (!problem.empty()) {
    std::fprintf(stderr, "record stream: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
