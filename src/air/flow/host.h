// The platform as the program sees it: message boxes, file dialogs, the clock and the locale.
// The window front end, the command line and the tests each implement it.
#pragma once

#include <optional>
#include <string>

namespace air {

struct ChosenFile {
  std::string path;   // full path
  std::string title;  // file name without folder
};

// The answer to the question before the open file's unsaved changes would be left.
enum class SaveChanges { kSave, kDiscard, kCancel };

struct FileDialog {
  std::string filter;      // "Description (*.ext)|*.ext|..." pairs
  std::string presetName;  // save dialogs: the name proposed
  std::string defaultExt;  // save dialogs: added to a name typed without extension, e.g. "air"
  int filterIndex = 1;     // the filter selected at first, counted from 1
};

class Host {
 public:
  virtual ~Host() = default;

  // A modal message box. `style` is the icon-and-button code (16 stop+OK, 0 OK, 64 information+OK,
  // 48 exclamation+OK, 52 exclamation+Yes/No). Returns the button pressed: 1 OK, 6 Yes, 7 No.
  virtual int MessageBox(const std::string& text, int style, const std::string& title) = 0;

  // The same box about one field, which `subject` names ("Fuel Density, on the General page"): a
  // window shows it beside the text; a host with no room for it shows the box alone.
  virtual int MessageBoxAbout(const std::string& text, int style, const std::string& title,
                              const std::string& /*subject*/) {
    return MessageBox(text, style, title);
  }

  // Empty when the user cancelled or the dialog failed.
  virtual std::optional<ChosenFile> ChooseOpenFile(const FileDialog& dialog) = 0;
  virtual std::optional<ChosenFile> ChooseSaveFile(const FileDialog& dialog) = 0;

  // Asks, with `text` ("Save changes to NAME before ...?"), whether to save the changes of the open
  // file before it is left (Save, Discard or Cancel).
  virtual SaveChanges AskSaveChanges(const std::string& text) = 0;

  virtual std::string LongDate() = 0;
  virtual std::string LongTime() = 0;
  virtual char DecimalSeparator() = 0;
  virtual char GroupSeparator() = 0;
};

}  // namespace air
