// libFuzzer target: the open flow on arbitrary bytes.
#include <cstdio>
#include <cstdlib>

#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string problem = fuzz::CheckOpenFlow({data, size});
  if (!problem.empty()) {
    std::fprintf(stderr, "open flow: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
