// Reading and writing FS5 files of the Wexcraft design product (version code 59).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "air/aircraft.h"

namespace air {

// Reads from `readOffset` (offset 102 of the main block). 0 or an error number.
int ReadWexoFile(std::span<const uint8_t> file, int64_t readOffset, Aircraft& a);

std::vector<uint8_t> WriteWexoFile(Aircraft& a);

}  // namespace air
