// The host the window's model speaks through: it passes everything on to the real host, except while
// the pages are filled again to show an earlier or later state of the document (undo, redo), which
// raises none of the boxes the fills would raise for a file being opened. While a field's rule runs,
// its data-error boxes name the field.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "air/flow/host.h"
#include "air/flow/messages.h"

namespace app {

class WindowHost : public air::Host {
 public:
  explicit WindowHost(air::Host& inner) : inner_(inner) {}

  // Mutes the host for its own lifetime.
  class Mute {
   public:
    explicit Mute(WindowHost& host) : host_(host), was_(host.muted_) { host_.muted_ = true; }
    ~Mute() { host_.muted_ = was_; }
    Mute(const Mute&) = delete;
    Mute& operator=(const Mute&) = delete;

   private:
    WindowHost& host_;
    bool was_;
  };

  // Names the field whose rule runs for its own lifetime; a rule that runs another's names that one
  // until it returns. The name is worked out only when a box needs it: rules run for every field a
  // fill sets, and almost none of them raises a box.
  using Naming = std::function<std::string()>;
  class Subject {
   public:
    Subject(WindowHost& host, Naming subject) : host_(host), was_(std::move(host.subject_)) {
      host_.subject_ = std::move(subject);
    }
    ~Subject() { host_.subject_ = std::move(was_); }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

   private:
    WindowHost& host_;
    Naming was_;
  };

  bool muted() const { return muted_; }

  int MessageBox(const std::string& text, int style, const std::string& title) override {
    if (muted_) return style == air::kStyleExclamationYesNo ? air::kAnswerNo : air::kAnswerOk;
    if (style == air::kStyleStopOk && subject_)
      if (const std::string subject = subject_(); !subject.empty())
        return inner_.MessageBoxAbout(text, style, title, subject);
    return inner_.MessageBox(text, style, title);
  }
  std::optional<air::ChosenFile> ChooseOpenFile(const air::FileDialog& dialog) override {
    return inner_.ChooseOpenFile(dialog);
  }
  std::optional<air::ChosenFile> ChooseSaveFile(const air::FileDialog& dialog) override {
    return inner_.ChooseSaveFile(dialog);
  }
  air::SaveChanges AskSaveChanges(const std::string& text) override { return inner_.AskSaveChanges(text); }
  std::string LongDate() override { return inner_.LongDate(); }
  std::string LongTime() override { return inner_.LongTime(); }
  char DecimalSeparator() override { return inner_.DecimalSeparator(); }
  char GroupSeparator() override { return inner_.GroupSeparator(); }

 private:
  air::Host& inner_;
  bool muted_ = false;
  Naming subject_;
};

}  // namespace app
