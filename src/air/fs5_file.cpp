#include "air/fs5_file.h"

namespace air {

// Not read yet: the file is refused after its header.
int ReadFs5File(std::span<const uint8_t>, int64_t, Aircraft&) { return 5999; }
std::vector<uint8_t> WriteFs5File(Aircraft&, const std::string&) { return {}; }

}  // namespace air
