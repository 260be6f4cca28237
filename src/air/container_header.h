// Writing the header, section table and first 102 bytes of the main block that FS5 and WEXO files share.
#pragma once

#include <cstddef>

#include "air/aircraft.h"
#include "air/bytes.h"

namespace air {

// Section table entries that the header holds: the count as stored, but at most five and none for a
// count below one. These are exactly the entries the container-header reader took, so the main block
// is written at the offset it was read from even when a damaged count is larger or negative.
int ContainerEntryCount(const Aircraft& a);

// Writes from offset 0: HdrDataEnd, HdrSectionCount, HdrWords, the section table entries, MainHead,
// Fs5CraftName, Fs5SimName and MainWord100. Returns the offset after MainWord100 (offset 102 of the
// main block), where the layout's own part follows.
std::size_t WriteContainerHeader(const Aircraft& a, ByteSink& out);

}  // namespace air
