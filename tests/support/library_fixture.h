// A small library of aircraft files for the many-file commands: one file of each kind the program
// reads (FS5.0, FS5.0a, FS5.1, WEXO, FS95, FS98) in one folder.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// Writes the library into `folder` (which must exist) and gives the paths in a fixed order.
std::vector<std::string> WriteLibrary(const std::string& folder);

// The bytes of a file, to see that it was left as it was.
std::string FileBytes(const std::string& path);

}  // namespace testing_support
