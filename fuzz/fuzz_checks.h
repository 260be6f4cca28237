// What the fuzz targets hold the program to, for any bytes at all. Each check gives "" when the
// program behaves, or what it did wrong; the libFuzzer targets stop on it, and the regression test
// replays every input that ever failed.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "air/format/aircraft.h"

namespace fuzz {

// The open flow as the window runs it at start-up (detection, header, reader, panel checks, the six
// fills with editing disabled) and, for a file that opens, a full recalculation and the document dump:
// the verdict is one of the open flow's own messages.
std::string CheckOpenFlow(std::span<const uint8_t> bytes);

// Open, write, open the written file, write again, as --resave twice: a file that opens and that its
// layout can hold is written as a file that opens again, and the second write equals the first unless
// the format itself forces a difference (ForcedDifference).
std::string CheckRoundTrip(std::span<const uint8_t> bytes);

// Any bytes as a record stream: a stream that reads is written back byte for byte and listed record by
// record, its decoded fields within their payloads; one that does not is refused with a message naming
// what is wrong.
std::string CheckRecordStream(std::span<const uint8_t> bytes);

// Why the format itself makes a second write differ from the first, for the document first opened and
// the one read from its first write; "" when nothing does.
std::string ForcedDifference(const air::Aircraft& first, const air::Aircraft& reread);

}  // namespace fuzz
