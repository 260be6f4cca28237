#include "app/headless_host.h"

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

int HeadlessHost::MessageBox(const std::string& text, int style, const std::string& title) {
  messages_.push_back({title, text, style});
  if (echo_ != nullptr) *echo_ << MessageLine(title, text) << '\n';
  return style == air::kStyleExclamationYesNo ? air::kAnswerNo : air::kAnswerOk;
}

}  // namespace app
