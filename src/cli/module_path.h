// Where a module of the program is: relative to the running program's own folder, the same in the
// build tree and in an installation.
#pragma once

#include <filesystem>
#include <system_error>

namespace cli {

inline std::filesystem::path ModulePath(const char* fromProgram) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return ((error ? std::filesystem::path(".") : self.parent_path()) / fromProgram).lexically_normal();
}

}  // namespace cli
