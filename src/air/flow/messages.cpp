#include "air/flow/messages.h"

#include "air/flow/settings.h"

namespace air {
namespace {

const std::string kTwoBreaks = std::string(2, kBreak);

}  // namespace

void ShowDataError(Host& host, const std::string& messageText) {
  host.MessageBox(messageText, kStyleStopOk, "Kelvaro: Data Error");
}

void ShowHelpText(Host& host, const std::string& messageText) {
  host.MessageBox(messageText, kStyleOk, "Kelvaro Help");
}

void ShowStatus(Host& host, const std::string& messageText) {
  host.MessageBox(messageText, kStyleInformationOk, "Kelvaro Status");
}

void ShowWarning(Host& host, const std::string& messageText) {
  host.MessageBox(messageText, kStyleExclamationOk, "Kelvaro: Kelvaro Warning");
}

std::string SupportRequestText() {
  return kTwoBreaks + "You may eMail this Error Number AND a copy of the .AIR file to:" + kTwoBreaks +
         std::string(9, ' ') + kSupportEmail + kTwoBreaks + "for a resolution of the problem." + kBreak;
}

void ShowErrorReport(Host& host, std::string& messageText) {
  messageText += SupportRequestText();
  host.MessageBox(messageText, kStyleStopOk, "Kelvaro 98 Error");
}

bool ConfirmOverwrite(Host& host, const std::string& fullPath) {
  const std::string text = fullPath + kTwoBreaks + "This file already exists!" + kTwoBreaks +
                           "Are you REALLY sure you want to overwrite it ?";
  return host.MessageBox(text, kStyleExclamationYesNo, "Kelvaro") != kAnswerNo;
}

}  // namespace air
