// Values as the report writes them, in the report's code page (Windows-1252).
#pragma once

#include <string>
#include <string_view>

namespace report {

// A single-precision number rounded once to seven significant digits (halves away from zero), without
// grouping, exponent, trailing zeros or a trailing separator: 257/256 gives 1.003906.
std::string SingleText(float value, char decimal);

// A file name as the report shows it: a name in UTF-8 (as this platform writes them) becomes its
// Windows-1252 characters, '?' where there is none; any other name is taken as 1252 already.
std::string ReportName(std::string_view name);

// Upper case in Windows-1252: the ASCII letters and the accented ones.
std::string UpperCase1252(std::string text);

// Appends `value` to `out` with every line break inside it (CR, LF or CR LF) written as CR LF, so
// that a value over several lines still gives lines that end as the report's lines do.
void AppendWithLineEnds(std::string& out, std::string_view value);

}  // namespace report
