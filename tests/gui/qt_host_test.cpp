#include "gui/qt_host.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "air/flow/messages.h"
#include "air/flow/settings.h"
#include "help/catalogue.h"
#include "support/environment.h"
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

struct HelpBoxSeen {
  QString title, text;
  QStringList buttons;
  bool hasIcon = true;
  QSize size, screen;
  int textWidth = 0, widestLine = 0;
  bool scrolls = false;
};

HelpBoxSeen ShowHelp(const std::string& text) {
  HelpBoxSeen seen;
  WhenModal([&](QWidget* w) {
    const auto* label = w->findChild<QLabel*>("helpText");
    const auto* scroll = w->findChild<QScrollArea*>("helpScroll");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(scroll, nullptr);
    seen.title = w->windowTitle();
    seen.text = label->text();
    seen.hasIcon = w->findChild<QMessageBox*>() != nullptr || qobject_cast<QMessageBox*>(w) != nullptr;
    for (const QPushButton* b : w->findChildren<QPushButton*>()) seen.buttons << b->text().remove('&');
    seen.size = w->frameGeometry().size();
    seen.screen = w->screen()->availableSize();
    seen.textWidth = label->contentsRect().width();
    for (const QString& line : label->text().split('\n'))
      seen.widestLine = std::max(seen.widestLine, label->fontMetrics().horizontalAdvance(line));
    seen.scrolls = scroll->verticalScrollBar()->isVisible();
    w->findChild<QPushButton*>()->click();
  });
  QtHost host;
  EXPECT_EQ(host.MessageBox(text, air::kStyleOk, "Kelvaro Help"), air::kAnswerOk);
  return seen;
}

// The help box has no icon and one OK button; it is as wide as the longest line of the widest help
// text where the screen allows, else nearly as wide as the screen, and never larger than the screen.
TEST(QtHost, TheHelpBoxFitsTheWidestHelpTextWithoutAnIcon) {
  std::string widest;
  int most = 0;
  for (const help::Entry& e : help::Entries()) {
    const std::string text = help::HelpText(e.id, {air::kProductWebPage, air::kWindowToolkit});
    for (const QString& line : QString::fromLatin1(text).split('\r'))
      if (line.size() > most) {
        most = static_cast<int>(line.size());
        widest = text;
      }
  }
  const HelpBoxSeen seen = ShowHelp(widest);
  EXPECT_EQ(seen.title, "Kelvaro Help");
  EXPECT_EQ(seen.text, QString::fromLatin1(widest).replace('\r', '\n'));
  EXPECT_FALSE(seen.hasIcon);
  EXPECT_EQ(seen.buttons, QStringList{"OK"});
  EXPECT_TRUE(seen.textWidth >= seen.widestLine || seen.size.width() >= seen.screen.width() * 9 / 10)
      << seen.textWidth << " of " << seen.widestLine << " on a screen " << seen.screen.width() << " wide";
  EXPECT_LE(seen.size.width(), seen.screen.width());
  EXPECT_LE(seen.size.height(), seen.screen.height());
  EXPECT_FALSE(seen.scrolls);
}

TEST(QtHost, AHelpTextTallerThanTheScreenScrolls) {
  std::string tall;
  for (int i = 0; i < 200; ++i) tall += "Line " + std::to_string(i) + "\r";
  const HelpBoxSeen seen = ShowHelp(tall);
  EXPECT_TRUE(seen.scrolls);
  EXPECT_LE(seen.size.height(), seen.screen.height());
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

// A file given at start-up: the first dialog opens in its folder, later ones where the user last was.
TEST(QtHost, TheFirstDialogOpensBesideTheStartUpFileAndThenInTheFolderLastChosen) {
  testing_support::TempDir dir;
  const QString planes = QString::fromStdString((dir.path() / "planes").string());
  const QString reports = QString::fromStdString((dir.path() / "reports").string());
  std::filesystem::create_directories(dir.path() / "planes");
  std::filesystem::create_directories(dir.path() / "reports");
  QtHost host;
  host.StartDialogsBeside(dir.file("planes/c182.air"));
  QStringList opened;
  const auto choose = [&](bool pickInReports) {
    WhenModal([&, pickInReports](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(dialog, nullptr);
      opened << dialog->directory().absolutePath();
      if (!pickInReports) return dialog->reject();
      dialog->setDirectory(reports);
      dialog->selectFile("c182.txt");
      QMetaObject::invokeMethod(dialog, "accept");
    });
    return host.ChooseSaveFile(
        {.filter = "Text (*.txt)|*.txt", .presetName = "c182.txt", .defaultExt = "txt"});
  };
  EXPECT_TRUE(choose(true).has_value());
  host.StartDialogsBeside(dir.file("planes/c182.air"));
  EXPECT_FALSE(choose(false).has_value());
  EXPECT_EQ(opened, QStringList({planes, reports}));
}

using testing_support::EpochSetting;

// A report's header: its date, its time, and the text of every box shown meanwhile.
struct Header {
  std::string date, time;
  QStringList boxes;
};

Header PrintHeader(QtHost& host) {
  Header h;
  QTimer closer;
  closer.setInterval(5);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      h.boxes << box->windowTitle() + ": " + box->text();
      box->button(QMessageBox::Ok)->click();
    }
  });
  closer.start();
  h.date = host.LongDate();
  h.time = host.LongTime();
  return h;
}

TEST(QtHost, ASourceDateEpochThatIsNoTimeIsNamedInOneWarningThenTheClockIsUsed) {
  QtHost host;
  for (const char* value : {"abc", "1e9", " 5"}) {
    const EpochSetting epoch(value);
    const Header h = PrintHeader(host);
    EXPECT_EQ(h.boxes,
              QStringList("Kelvaro: Kelvaro Warning: SOURCE_DATE_EPOCH is \"" + QString(value) +
                          "\", which is not a whole number of seconds: the clock's date and time are used."));
    EXPECT_EQ(h.date, QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat).toStdString());
  }
  const EpochSetting epoch("86400");
  const Header h = PrintHeader(host);
  EXPECT_TRUE(h.boxes.isEmpty());
  EXPECT_NE(h.date.find("1970"), std::string::npos) << h.date;
}

}  // namespace
}  // namespace gui
