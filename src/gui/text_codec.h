// The texts of the document and of .AIR files are Windows-1252 bytes; Qt works in Unicode.
#pragma once

#include <QString>
#include <string>

namespace gui {

// Every byte maps to one character and back, so an unedited text round-trips exactly (the five bytes
// that 1252 leaves undefined keep their C1 code points).
QString FromAnsi(const std::string& bytes);
// Characters outside 1252 become '?'.
std::string ToAnsi(const QString& text);

// Captions and messages also carry file paths, which this platform writes as UTF-8: a text that is
// valid UTF-8 with non-ASCII characters is read as UTF-8, any other as 1252.
QString FromMessage(const std::string& bytes);

// Paths as the host's file functions take them, and back.
std::string PathBytes(const QString& path);

}  // namespace gui
