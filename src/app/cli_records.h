// What --check adds to the refusal of a file that is a record stream all the same.
#pragma once

#include <string>

namespace app {

// " (a record stream of N records, M known: see --records)" for a file at `path` that is a well-formed
// record stream; empty for any other.
std::string RecordStreamNote(const std::string& path);

}  // namespace app
