#include "app/headless_host.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "air/flow/messages.h"

namespace app {

std::string MessageLine(const std::string& title, const std::string& text) {
  std::string line = title + ": ";
  for (char c : text) {
    if (c == '\r')
      line += "\\r";
    else
      line += c;
  }
  return line;
}

std::optional<int64_t> ParseEpochSeconds(std::string_view text) {
  const bool negative = text.starts_with('-');
  const std::string_view digits = text.substr(negative ? 1 : 0);
  if (digits.empty() ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int64_t seconds = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), seconds).ec == std::errc::result_out_of_range)
    return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  return seconds;
}

SourceDate ReadSourceDate() {
  const char* value = std::getenv("SOURCE_DATE_EPOCH");
  if (value == nullptr || *value == '\0') return {};
  return {true, value, ParseEpochSeconds(value)};
}

int HeadlessHost::MessageBox(const std::string& text, int style, const std::string& title) {
  messages_.push_back({title, text, style});
  if (echo_ != nullptr) *echo_ << MessageLine(title, text) << '\n';
  return style == air::kStyleExclamationYesNo ? air::kAnswerNo : air::kAnswerOk;
}

}  // namespace app
