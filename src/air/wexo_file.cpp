#include "air/wexo_file.h"

namespace air {

// Not read yet: the file is refused after its header.
int ReadWexoFile(std::span<const uint8_t>, int64_t, Aircraft&) { return 9999; }
std::vector<uint8_t> WriteWexoFile(Aircraft&) { return {}; }

}  // namespace air
