#include "gui/qt_host.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "air/messages.h"
#include "support/temp_dir.h"

namespace gui {
namespace {

// Runs `act` on the modal window once it is up (boxes and dialogs block in their own event loop).
void WhenModal(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      act(modal);
    }
  });
  timer->start();
}

TEST(QtHost, MessageBoxesHaveTheTitleIconAndButtonsOfTheirStyle) {
  struct Case {
    int style;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton press;
    int answer;
  };
  const Case cases[] = {
      {air::kStyleStopOk, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, air::kAnswerOk},
      {air::kStyleOk, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, air::kAnswerOk},
      {air::kStyleInformationOk, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok, air::kAnswerOk},
      {air::kStyleExclamationOk, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, air::kAnswerOk},
      {air::kStyleExclamationYesNo, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
       air::kAnswerNo},
      {air::kStyleExclamationYesNo, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No,
       QMessageBox::Yes, air::kAnswerYes},
  };
  QtHost host;
  for (const Case& k : cases) {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    WhenModal([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttons = box->standardButtons();
      box->button(k.press)->click();
    });
    // Breaks are carriage returns in the program and new lines on screen; texts are 1252 bytes.
    EXPECT_EQ(host.MessageBox("Caf\xe9\r\rsaved", k.style, "Kelvaro Status"), k.answer) << k.style;
    EXPECT_EQ(title, "Kelvaro Status");
    EXPECT_EQ(text, QString::fromUtf8("Café\n\nsaved"));
    EXPECT_EQ(icon, k.icon) << k.style;
    EXPECT_EQ(buttons, k.buttons) << k.style;
  }
}

// A box is as wide as its longest line: a line that fits the screen is not broken.
TEST(QtHost, ABoxIsAsWideAsItsLongestLine) {
  const QString longest = "     (each newer version uses a different file format, more flight parameters,";
  int shown = 0, needed = 0;
  WhenModal([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(label, nullptr);
    shown = label->contentsRect().width();
    needed = label->fontMetrics().horizontalAdvance(longest);
    box->button(QMessageBox::Ok)->click();
  });
  QtHost host;
  host.MessageBox("1.  You cannot change the FS Version with Kelvaro.\r\r" + longest.toStdString() +
                      "\r      and different scalars for control inputs and stability).\r",
                  air::kStyleInformationOk, "Kelvaro Status");
  EXPECT_GE(shown, needed);
}

TEST(QtHost, FiltersBecomeQtNameFilters) {
  EXPECT_EQ(NameFilters("Aircraft files (*.air)|*.air|All files (*.*)|*.*"),
            QStringList({"Aircraft files (*.air)", "All files (*.*)"}));
  EXPECT_EQ(NameFilters("Texts|*.txt;*.lst"), QStringList({"Texts (*.txt *.lst)"}));
  EXPECT_TRUE(NameFilters("").isEmpty());
}

TEST(QtHost, TheSaveDialogProposesTheNameAddsTheExtensionAndLeavesTheOverwriteQuestionToTheFlow) {
  testing_support::TempDir dir;
  QtHost host;
  QStringList filters;
  QString selected, suffix, title, preset;
  bool asksOverwrite = true;
  WhenModal([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    filters = dialog->nameFilters();
    preset = QFileInfo(dialog->selectedFiles().value(0)).fileName();
    selected = dialog->selectedNameFilter();
    suffix = dialog->defaultSuffix();
    title = dialog->windowTitle();
    asksOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
    dialog->setDirectory(QString::fromStdString(dir.path().string()));
    dialog->selectFile("copy");
    QMetaObject::invokeMethod(dialog, "accept");
  });
  const auto chosen = host.ChooseSaveFile({.filter = "AIR File (*.air)|*.air|All files (*.*)|*.*",
                                           .presetName = "c182.air",
                                           .defaultExt = "air"});
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->path, dir.file("copy.air"));
  EXPECT_EQ(chosen->title, "copy.air");
  EXPECT_EQ(filters, QStringList({"AIR File (*.air)", "All files (*.*)"}));
  EXPECT_EQ(selected, "AIR File (*.air)");
  EXPECT_EQ(preset, "c182.air");
  EXPECT_EQ(suffix, "air");
  EXPECT_EQ(title, "Save As");
  EXPECT_FALSE(asksOverwrite);

  WhenModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
  EXPECT_FALSE(host.ChooseOpenFile({.filter = "Aircraft files (*.air)|*.air|All files (*.*)|*.*",
                                    .presetName = "",
                                    .defaultExt = ""})
                   .has_value());
}

}  // namespace
}  // namespace gui
