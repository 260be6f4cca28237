#include "chart/text_encoding.h"

#include "report/utf8_text.h"

namespace chart {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at++);
  if (lead < 0x80) return lead;
  int more = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
  if (lead >= 0xF5 || more < 0) return kReplacement;
  char32_t c = lead & (0x3F >> more);
  const std::size_t start = at;
  for (int i = 0; i < more; ++i) {
    if (at >= text.size() || (byte(at) & 0xC0) != 0x80) return kReplacement;
    c = (c << 6) | (byte(at++) & 0x3F);
  }
  // Overlong forms, surrogates and what lies beyond Unicode are no characters.
  const char32_t least = more == 1 ? 0x80 : more == 2 ? 0x800 : 0x10000;
  if (c < least || (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF) {
    at = start;
    return kReplacement;
  }
  return c;
}

std::string Utf8FromSystemText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) report::AppendUtf8(out, NextCodePoint(text, at));
  return out;
}

}  // namespace chart
