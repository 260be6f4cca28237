// Whole-file reading and the safe replacement of a file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace air {

// Reads the whole file; on failure returns false and a reason a person can read.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& reason);

// Writes `bytes` to a temporary file in the target's folder, flushes it and renames it over `path`,
// so that a failed write never destroys a file that was there. False and a reason on failure.
bool ReplaceFile(const std::string& path, std::span<const uint8_t> bytes, std::string& reason);

bool FileExists(const std::string& path);

}  // namespace air
