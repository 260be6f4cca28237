// The host of the command line: no interaction. Message boxes are collected (and, when asked, written
// to a stream as "TITLE: TEXT"); questions are answered No; dialogs are cancelled.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "air/host.h"

namespace app {

struct Locale {
  char decimal = '.';
  char group = ',';
  std::function<std::string()> longDate = [] { return std::string(); };
  std::function<std::string()> longTime = [] { return std::string(); };
};

struct ShownMessage {
  std::string title;
  std::string text;
  int style = 0;
};

class HeadlessHost : public air::Host {
 public:
  explicit HeadlessHost(Locale locale, std::ostream* echo = nullptr)
      : locale_(std::move(locale)), echo_(echo) {}

  int MessageBox(const std::string& text, int style, const std::string& title) override;
  std::optional<air::ChosenFile> ChooseOpenFile(const air::FileDialog&) override { return std::nullopt; }
  std::optional<air::ChosenFile> ChooseSaveFile(const air::FileDialog&) override { return std::nullopt; }
  std::string LongDate() override { return locale_.longDate(); }
  std::string LongTime() override { return locale_.longTime(); }
  char DecimalSeparator() override { return locale_.decimal; }
  char GroupSeparator() override { return locale_.group; }

  const std::vector<ShownMessage>& messages() const { return messages_; }
  void ForgetMessages() { messages_.clear(); }
  // Where further messages are written as lines (none: only collected).
  void SetEcho(std::ostream* echo) { echo_ = echo; }

 private:
  Locale locale_;
  std::ostream* echo_;
  std::vector<ShownMessage> messages_;
};

// The time the environment's SOURCE_DATE_EPOCH gives (seconds since 1970, UTC), which stands for the
// clock wherever the program shows the date and time, so that a report can be made again byte for
// byte; none when it is not set or not a number.
std::optional<int64_t> SourceDateEpoch();

// One message as a single line: each carriage return written as the two characters \r.
std::string MessageLine(const std::string& title, const std::string& text);

}  // namespace app
