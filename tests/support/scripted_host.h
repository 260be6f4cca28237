// A host for tests: records every message box and answers dialogs and questions from queues.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "air/flow/host.h"

namespace testing_support {

struct Shown {
  std::string title;
  std::string text;
  int style = 0;
  std::string subject;  // the field a box is about, where it names one
};

class ScriptedHost : public air::Host {
 public:
  int MessageBox(const std::string& text, int style, const std::string& title) override;
  int MessageBoxAbout(const std::string& text, int style, const std::string& title,
                      const std::string& subject) override;
  std::optional<air::ChosenFile> ChooseOpenFile(const air::FileDialog& dialog) override;
  std::optional<air::ChosenFile> ChooseSaveFile(const air::FileDialog& dialog) override;
  air::SaveChanges AskSaveChanges(const std::string& text) override;
  std::string LongDate() override { return longDate; }
  std::string LongTime() override { return longTime; }
  char DecimalSeparator() override { return decimal; }
  char GroupSeparator() override { return group; }

  // Answers in order; an empty optional cancels the dialog. With nothing queued the dialog is cancelled.
  std::deque<std::optional<air::ChosenFile>> openAnswers;
  std::deque<std::optional<air::ChosenFile>> saveAnswers;
  // Answers to Yes/No questions (6 Yes, 7 No); No when nothing is queued.
  std::deque<int> questionAnswers;

  // Answers to the unsaved-changes question; Discard when nothing is queued. The questions asked,
  // apart from the message boxes.
  std::deque<air::SaveChanges> saveChangesAnswers;
  std::vector<std::string> saveQuestions;

  std::vector<Shown> shown;
  std::vector<air::FileDialog> dialogs;
  char decimal = '.';
  char group = ',';
  std::string longDate = "Wednesday, 23 December 2026";
  std::string longTime = "06:43:40";
};

}  // namespace testing_support
