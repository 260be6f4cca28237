#include "support/library_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/fs5_fixture.h"
#include "support/fs6_file.h"
#include "support/wexo_file.h"

namespace testing_support {

std::vector<std::string> WriteLibrary(const std::string& folder) {
  const auto at = [&](const char* name) { return (std::filesystem::path(folder) / name).string(); };
  std::vector<std::string> paths;
  for (const auto& [name, version] : {std::pair{"fs50.air", 49}, {"fs50a.air", 50}, {"fs51.air", 51}}) {
    Fs5Fixture(version).file.writeTo(at(name));
    paths.push_back(at(name));
  }
  WexoFile().writeTo(at("wexo.air"));
  MinimalFs95().writeTo(at("fs95.air"));
  TypicalFs98().writeTo(at("fs98.air"));
  for (const char* name : {"wexo.air", "fs95.air", "fs98.air"}) paths.push_back(at(name));
  return paths;
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace testing_support
