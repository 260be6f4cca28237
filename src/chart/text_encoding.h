// The texts a chart shows, as UTF-8: the tables' titles come in Windows-1252, the code page of the
// aircraft files (report::Utf8From1252); a file's name comes as the system gives it (UTF-8, any byte
// that is not shown as the replacement character).
#pragma once

#include <string>
#include <string_view>

namespace chart {

std::string Utf8FromSystemText(std::string_view text);

// Each code point of UTF-8 text that Utf8FromSystemText made, and the byte it starts at.
char32_t NextCodePoint(std::string_view text, std::size_t& at);

}  // namespace chart
