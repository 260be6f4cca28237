// Texts as JSON strings, in the one form every JSON output of the program uses.
#pragma once

#include <ostream>
#include <string_view>

namespace report {

// `text` as a quoted JSON string. With `bytesAsCharacters` each byte is the character of the same
// number (U+0000..U+00FF, the lossless form of the document's texts); without it the bytes are
// UTF-8 already (a file name) and only quotes, backslashes and controls are escaped.
void WriteJsonString(std::string_view text, std::ostream& out, bool bytesAsCharacters = true);

}  // namespace report
