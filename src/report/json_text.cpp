#include "report/json_text.h"

namespace report {

void WriteJsonString(std::string_view text, std::ostream& out, bool bytesAsCharacters) {
  static constexpr char kHex[] = "0123456789abcdef";
  out << '"';
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out << '\\' << ch;
    } else if (c < 0x20 || c == 0x7f) {
      out << "\\u00" << kHex[c >> 4] << kHex[c & 15];
    } else if (c < 0x80 || !bytesAsCharacters) {
      out << ch;
    } else {
      out << static_cast<char>(0xC0 | (c >> 6)) << static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  out << '"';
}

}  // namespace report
