// Values that belong to the product rather than to one aircraft file.
#pragma once

namespace air {

inline constexpr const char* kSupportEmail = "support@kelvaro98.org";
inline constexpr const char* kProductWebPage = "https://kelvaro98.org";
// The window toolkit the program is built on, as a help text names it.
inline constexpr const char* kWindowToolkit = "Qt";

}  // namespace air
