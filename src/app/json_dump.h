// The document as one JSON object: every field by its name, lossless.
#pragma once

#include <ostream>

#include "air/format/aircraft.h"

namespace app {

// Texts come out as strings whose characters are the bytes 0..255 read as U+0000..U+00FF; raw byte
// blocks as lowercase hex strings; arrays as arrays.
void DumpJson(const air::Aircraft& a, std::ostream& out);

}  // namespace app
