// The report's Windows-1252 texts as UTF-8, for output that a terminal or a spreadsheet reads.
#pragma once

#include <string>
#include <string_view>

namespace report {

// The code point `c` (at most U+10FFFF) in UTF-8 after `out`.
void AppendUtf8(std::string& out, char32_t c);

// `text` read as Windows-1252 and written as UTF-8. The five bytes 1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) keep their own code points, as the window shows them.
std::string Utf8From1252(std::string_view text);

// The same for a line of TAB-separated output: each carriage return, line feed and TAB written as \r,
// \n and \t, any other control character (C0, DEL, the undefined bytes) as \xHH, so that a value
// stays in its column and its line and nothing reaches the terminal as a control.
std::string Utf8LineText(std::string_view text);

}  // namespace report
