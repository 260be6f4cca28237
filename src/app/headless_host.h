// The host of the command line: no interaction. Message boxes are collected (and, when asked, written
// to a stream as "TITLE: TEXT"); questions are answered No; dialogs are cancelled.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "air/flow/host.h"

namespace app {

// Each part asked for when it is needed, so that a command that shows no number or date never looks
// the system's locale up.
struct Locale {
  std::function<char()> decimal = [] { return '.'; };
  std::function<char()> group = [] { return ','; };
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
  // The command line changes and saves only what it is told: it never asks, and leaves what it did not save.
  air::SaveChanges AskSaveChanges(const std::string&) override { return air::SaveChanges::kDiscard; }
  std::string LongDate() override { return locale_.longDate(); }
  std::string LongTime() override { return locale_.longTime(); }
  char DecimalSeparator() override { return locale_.decimal(); }
  char GroupSeparator() override { return locale_.group(); }

  const std::vector<ShownMessage>& messages() const { return messages_; }
  void ForgetMessages() { messages_.clear(); }
  // Where further messages are written as lines (none: only collected).
  void SetEcho(std::ostream* echo) { echo_ = echo; }

 private:
  Locale locale_;
  std::ostream* echo_;
  std::vector<ShownMessage> messages_;
};

// SOURCE_DATE_EPOCH (seconds since 1970, UTC) stands for the clock wherever the program shows the
// date and time, so that a report can be made again byte for byte. Empty counts as not set.
struct SourceDate {
  bool set = false;
  std::string text;                // as the environment gives it
  std::optional<int64_t> seconds;  // when it is a whole number of seconds
  bool invalid() const { return set && !seconds; }
};
SourceDate ReadSourceDate();

// The seconds of a whole number written as `date +%s` writes it: decimal digits after an optional
// minus, nothing else. A number beyond 64 bits is held at the largest (or smallest) they hold.
std::optional<int64_t> ParseEpochSeconds(std::string_view text);

// One message as a single line: each carriage return written as the two characters \r.
std::string MessageLine(const std::string& title, const std::string& text);

}  // namespace app
