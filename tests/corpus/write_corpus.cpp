// Writes a set of aircraft files of every layout into a folder, for comparing what two builds of the
// command line make of the same files (scripts/compare_outputs.sh).
//
//   kelvaro_write_corpus FOLDER

// Std
#include <cstdio>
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

std::vector<Entry> Corpus() {
  using namespace testing_support;
  std::vector<Entry> corpus = {
      {"fs95-minimal", [] { return MinimalFs95().bytes(); }},
      {"fs95-learjet", [] { return MinimalFs95(50).bytes(); }},
      {"fs95-boeing4", [] { return MinimalFs95(72).bytes(); }},
      {"fs98-typical", [] { return TypicalFs98().bytes(); }},
      {"fs98-autopilot",
       [] {
         // The record calls chain on one builder; 500 * 65536 puts 500 in the upper half of a
         // 32-bit word.
         return TypicalFs98()
             .i16(0x1200, 1)
             .dwords(0x0317, {1, 1, 500 * 65536, 1})
             .dwords(0x0335, {1, 1, 1})
             .i32(0x0334, 1)
             .bytes();
       }},
      {"wexo", [] { return WexoFile().bytes(); }},
      {"wexo-three-entries", [] { return WexoFile(3).bytes(); }},
      {"wexo-jet",
       [] {
         WexoFile f;
         f.word(47, 1).word(49, 2500).perfLine(0, "Cruise 420 kts");
         return f.bytes();
       }},
  };
  // Three versions by three panel codes give nine files, from fs5-49-panel48 to fs5-51-panel49.
  for (int version : {49, 50, 51}) {
    for (int16_t panel : {48, 50, 49}) {
      // The lambda captures by value because it runs after both loops have ended.
      corpus.push_back({"fs5-" + std::to_string(version) + "-panel" + std::to_string(panel),
                        [version, panel] { return Fs5Fixture(version, panel).bytes(); }});
    }
  }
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
