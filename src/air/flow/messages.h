// The six message boxes every message of the program goes through.
#pragma once

#include <string>

#include "air/flow/host.h"

namespace air {

inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

inline constexpr int kStyleStopOk = 16;
inline constexpr int kStyleOk = 0;
inline constexpr int kStyleInformationOk = 64;
inline constexpr int kStyleExclamationOk = 48;
inline constexpr int kStyleExclamationYesNo = 52;

// Line breaks inside a message are a single carriage return.
inline constexpr char kBreak = '\r';

void ShowDataError(Host& host, const std::string& messageText);
void ShowHelpText(Host& host, const std::string& messageText);
void ShowStatus(Host& host, const std::string& messageText);
void ShowWarning(Host& host, const std::string& messageText);
// Appends the support request to `messageText` (and leaves it so), then shows the error box.
void ShowErrorReport(Host& host, std::string& messageText);
// The question before replacing an existing file; true when the user answered Yes.
bool ConfirmOverwrite(Host& host, const std::string& fullPath);

// The text that ShowErrorReport appends.
std::string SupportRequestText();

}  // namespace air
