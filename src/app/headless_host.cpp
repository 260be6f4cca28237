/*
 * Answers message boxes without a user by recording each one, echoing it when a stream is set and
 * returning a fixed answer, and reads a clock override from the environment.
 */
#include "app/headless_host.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "air/messages.h"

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

std::optional<int64_t> SourceDateEpoch() {
  const char* value = std::getenv("SOURCE_DATE_EPOCH");
  if (value == nullptr) return std::nullopt;
  const std::string_view text(value);
  int64_t seconds = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The whole value must be a number: "12x" stops the parse at the x, short of the end, and gives
  // none, as does an empty or overflowing value.
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return seconds;
}

int HeadlessHost::MessageBox(const std::string& text, int style, const std::string& title) {
  messages_.push_back({title, text, style});
  if (echo_ != nullptr) *echo_ << MessageLine(title, text) << '\n';
  return style == air::kStyleExclamationYesNo ? air::kAnswerNo : air::kAnswerOk;
}

}  // namespace app
