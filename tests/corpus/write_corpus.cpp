// Writes a set of aircraft files of every layout into a folder, for comparing what two builds of the
// command line make of the same files (scripts/compare_outputs.sh).
//
//   kelvaro_write_corpus FOLDER

// Std
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/fs5_fixture.h"
#include "support/fs6_file.h"
#include "support/wexo_file.h"

namespace {

using testing_support::Bytes;

// The name becomes the file name, so it must be unique in the corpus or a later entry would
// overwrite an earlier one.
struct Entry {
  std::string name;
  // Called only when the entry's turn to be written comes, so building the list builds no file.
  std::function<Bytes()> bytes;
};

// The typical FS98 file without record `id`.
Bytes TypicalFs98Without(int32_t id) {
  const Bytes all = testing_support::TypicalFs98().bytes();
  Bytes kept;
  for (std::size_t at = 0; at + 8 <= all.size();) {
    int32_t recordId = 0, length = 0;
    std::memcpy(&recordId, &all[at], 4);
    std::memcpy(&length, &all[at + 4], 4);
    const auto end = static_cast<std::ptrdiff_t>(at + 8 + static_cast<std::size_t>(length));
    if (recordId != id)
      kept.insert(kept.end(), all.begin() + static_cast<std::ptrdiff_t>(at), all.begin() + end);
    at = static_cast<std::size_t>(end);
  }
  return kept;
}

std::vector<Entry> Corpus() {
  using namespace testing_support;
  std::vector<Entry> corpus = {
      {"fs95-minimal", [] { return MinimalFs95().bytes(); }},
      {"fs95-learjet", [] { return MinimalFs95(50).bytes(); }},
      {"fs95-boeing4", [] { return MinimalFs95(72).bytes(); }},
      {"fs98-typical", [] { return TypicalFs98().bytes(); }},
      {"fs98-autopilot",
       [] {
         return TypicalFs98()
             .i16(0x1200, 1)
             .dwords(0x0317, {1, 1, 500 * 65536, 1})
             .dwords(0x0335, {1, 1, 1})
             .i32(0x0334, 1)
             .bytes();
       }},
      // Record 1101 keeps part of record 1100.
      {"fs98-without-1100", [] { return TypicalFs98Without(0x1100); }},
      {"wexo", [] { return WexoFile().bytes(); }},
      {"wexo-three-entries", [] { return WexoFile(3).bytes(); }},
      {"wexo-jet",
       [] {
         WexoFile f;
         f.word(47, 1).word(49, 2500).perfLine(0, "Cruise 420 kts");
         return f.bytes();
       }},
  };
  for (int version : {49, 50, 51}) {
    for (int16_t panel : {48, 50, 49}) {
      corpus.push_back({"fs5-" + std::to_string(version) + "-panel" + std::to_string(panel),
                        [version, panel] { return Fs5Fixture(version, panel).bytes(); }});
    }
  }
  // An oil pressure scalar of -13786 / 3, a single whose shortest decimal has eight digits.
  corpus.push_back({"fs5-51-oil-scalar", [] {
                      Fs5Fixture f(51, 48);
                      f.i16(f.blocks.engine, -13786);
                      return f.bytes();
                    }});
  return corpus;
}

}  // namespace

// Returns 2 for a wrong argument count, 1 at the first file that cannot be written and 0 when the
// whole set is there. Files written before a failure stay.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kelvaro_write_corpus FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  // Creates missing parents too and accepts a folder that already exists; files of the same name
  // in it are replaced.
  std::filesystem::create_directories(folder);
  for (const Entry& e : Corpus()) {
    const Bytes bytes = e.bytes();
    const std::string path = (folder / (e.name + ".air")).string();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // The null test comes first so that fwrite never gets a null stream; a short write counts as a
    // failure as well.
    if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
      std::fprintf(stderr, "%s: cannot write\n", path.c_str());
      return 1;
    }
    std::fclose(f);
  }
  return 0;
}
