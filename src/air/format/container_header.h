// The header, section table and first 102 bytes of the main block that FS5 and WEXO files share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "air/format/aircraft.h"
#include "air/format/bytes.h"

namespace air {

// Refusals of the header: a file shorter than 1000 bytes, and a second header word that does not
// match the section count (6 bytes an entry, plus 6).
inline constexpr int kErrContainerTooShort = 99;
inline constexpr int64_t kMinContainerFile = 1000;  // shorter files are refused with 99
inline constexpr int kErrContainerHeaderWords = 98;

// The section table: five entries at most, each an Id, an offset and a flag word.
inline constexpr int64_t kSectionTableOffset = 12;
inline constexpr int64_t kSectionEntryLength = 6;

// Section table entries that the header holds: the count as stored, but at most five and none for a
// count below one. These are exactly the entries the container-header reader took, so the main block
// is written at the offset it was read from even when a damaged count is larger or negative.
int ContainerEntryCount(const Aircraft& a);

// HdrDataEnd and HdrSectionCount, the two words the version is detected from.
void ReadContainerCounts(std::span<const uint8_t> file, Aircraft& a);

// Reads from offset 0: HdrDataEnd, HdrSectionCount, HdrWords, the section table entries (with the
// start and length of each section), MainHead, Fs5CraftName, Fs5SimName and MainWord100. 0 and in
// `end` the offset after MainWord100 (offset 102 of the main block), or an error number.
int ReadContainerHeader(std::span<const uint8_t> file, Aircraft& a, int64_t& end);

// Writes the same from offset 0. Returns the offset after MainWord100, where the layout's own part
// follows.
std::size_t WriteContainerHeader(const Aircraft& a, ByteSink& out);

}  // namespace air
