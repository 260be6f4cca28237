// The names of the version codes as the Description tab shows them.
#pragma once

#include <string>

namespace air {

// "FS6.1 (FS98)" for 61 and so on; "??" for a code that names no layout.
std::string VersionText(int version);

}  // namespace air
