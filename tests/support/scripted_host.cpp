#include "support/scripted_host.h"

#include "air/flow/messages.h"

namespace testing_support {
namespace {

std::optional<air::ChosenFile> Next(std::deque<std::optional<air::ChosenFile>>& q) {
  if (q.empty()) return std::nullopt;
  auto a = q.front();
  q.pop_front();
  return a;
}

}  // namespace

int ScriptedHost::MessageBox(const std::string& text, int style, const std::string& title) {
  shown.push_back({title, text, style, {}});
  if (style != air::kStyleExclamationYesNo) return air::kAnswerOk;
  if (questionAnswers.empty()) return air::kAnswerNo;
  const int a = questionAnswers.front();
  questionAnswers.pop_front();
  return a;
}

air::SaveChanges ScriptedHost::AskSaveChanges(const std::string& text) {
  saveQuestions.push_back(text);
  if (saveChangesAnswers.empty()) return air::SaveChanges::kDiscard;
  const air::SaveChanges a = saveChangesAnswers.front();
  saveChangesAnswers.pop_front();
  return a;
}

int ScriptedHost::MessageBoxAbout(const std::string& text, int style, const std::string& title,
                                  const std::string& subject) {
  const int answer = MessageBox(text, style, title);
  shown.back().subject = subject;
  return answer;
}

std::optional<air::ChosenFile> ScriptedHost::ChooseOpenFile(const air::FileDialog& dialog) {
  dialogs.push_back(dialog);
  return Next(openAnswers);
}

std::optional<air::ChosenFile> ScriptedHost::ChooseSaveFile(const air::FileDialog& dialog) {
  dialogs.push_back(dialog);
  return Next(saveAnswers);
}

}  // namespace testing_support
