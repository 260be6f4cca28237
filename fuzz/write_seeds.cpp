// Writes the generated files into a folder, as the fuzzers' first inputs.
//
//   kelvaro_fuzz_seeds FOLDER

// Std
#include <cstdio>
#include <filesystem>

#include "generated_files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kelvaro_fuzz_seeds FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const fuzz::GeneratedFile& f : fuzz::GeneratedFiles()) {
    const std::string path = (folder / (f.name + ".air")).string();
    std::FILE* out = std::fopen(path.c_str(), "wb");
    const bool written =
        out != nullptr && std::fwrite(f.bytes.data(), 1, f.bytes.size(), out) == f.bytes.size();
    if (out != nullptr) std::fclose(out);
    if (!written) {
      std::fprintf(stderr, "%s: cannot write\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
