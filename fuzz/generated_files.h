// Valid aircraft files of every family made by the fixture builders: the fuzzers' seeds, and the
// files whose resave of a resave must equal the resave.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

struct GeneratedFile {
  std::string name;
  std::vector<uint8_t> bytes;
};

std::vector<GeneratedFile> GeneratedFiles();

}  // namespace fuzz
