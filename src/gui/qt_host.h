// The platform for the window: Qt message boxes and file dialogs, the system clock and locale.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "air/flow/host.h"
#include "app/headless_host.h"

namespace gui {

// "A (*.a)|*.a|B|*.*" to Qt's name filters ("A (*.a)", "B (*.*)"): Qt reads the patterns from the
// parentheses, so a description that does not end with its pattern gets it appended.
QStringList NameFilters(const std::string& filter);

class QtHost : public air::Host {
 public:
  // Dialogs and boxes are modal over `window` (none: application-modal, centred on the screen).
  void SetWindow(QWidget* window) { window_ = window; }
  // Until a file is chosen in a dialog, the dialogs open in the folder of `path` (the file opened at
  // start-up) rather than the working folder.
  void StartDialogsBeside(const std::string& path);

  int MessageBox(const std::string& text, int style, const std::string& title) override;
  // The field a data error is about, as the box's informative text below its message.
  int MessageBoxAbout(const std::string& text, int style, const std::string& title,
                      const std::string& subject) override;
  std::optional<air::ChosenFile> ChooseOpenFile(const air::FileDialog& dialog) override;
  std::optional<air::ChosenFile> ChooseSaveFile(const air::FileDialog& dialog) override;
  air::SaveChanges AskSaveChanges(const std::string& text) override;
  std::string LongDate() override;
  std::string LongTime() override;
  char DecimalSeparator() override;
  char GroupSeparator() override;

 private:
  std::optional<air::ChosenFile> Choose(const air::FileDialog& dialog, bool save);
  int Show(const std::string& text, int style, const std::string& title, const std::string& subject);

  QPointer<QWidget> window_;
  QString folder_;  // where the last chosen file was, so that a save proposes the folder it came from
};

}  // namespace gui
