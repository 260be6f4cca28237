// The window edits as a desktop editor does: typing reaches a rule once, undo and redo keys, the
// changed-state mark, the question before changes are left, recent files and dropped files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <cstdio>

#include "air/flow/messages.h"
#include "app/frm_kelvaro.h"
#include "gui/main_window.h"
#include "gui/qt_form_host.h"
#include "gui/recent_files.h"
#include "support/fs6_file.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"

namespace gui {
namespace {

class DesktopEditing : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::TypicalFs98().writeTo(fs98_);
    testing_support::MinimalFs95().writeTo(fs95_);
    RecentFiles().Remove(Full(fs98_));
    RecentFiles().Remove(Full(fs95_));
    form_.onExit = [this] { ++exits_; };
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }
  static QString Full(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).absoluteFilePath();
  }
  QLineEdit* Box(const char* name) {
    auto* w = window_.findChild<QLineEdit*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void Keys(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(w, key, modifiers);
  }
  void Drop(const QString& path) {
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window_, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window_, &drop);
    QApplication::processEvents();
  }

  testing_support::TempDir dir_;
  std::string fs98_ = dir_.file("cessna.air"), fs95_ = dir_.file("piper.air");
  testing_support::ScriptedHost host_;
  app::frmKelvaro form_{host_};
  MainWindow window_{form_};
  int exits_ = 0;
};

TEST_F(DesktopEditing, TypingDigitByDigitRaisesOneBoxForTheFinalText) {
  form_.Load(fs98_);
  window_.tabs()->setCurrentIndex(static_cast<int>(editor::Tab::kGeneral));
  QLineEdit* density = Box("txtFuelDen");
  ASSERT_NE(density, nullptr);
  density->setFocus();
  density->selectAll();
  QTest::keyClicks(density, "99999");
  EXPECT_TRUE(host_.shown.empty());
  EXPECT_EQ(density->text(), "99999");
  Keys(density, Qt::Key_Return);
  ASSERT_EQ(host_.shown.size(), 1u);
  EXPECT_EQ(host_.shown[0].text, "Valid range for this field is 0 to 256");
  EXPECT_EQ(density->text(), "99999");
  // Not stored: the box says so until its text is stored.
  EXPECT_FALSE(density->styleSheet().isEmpty());
  EXPECT_EQ(density->toolTip(), "Valid range for this field is 0 to 256");
  density->selectAll();
  QTest::keyClicks(density, "x6");
  Keys(density, Qt::Key_Return);
  EXPECT_EQ(density->toolTip(), "Not a number: not stored");
  density->selectAll();
  QTest::keyClicks(density, "6.5");
  Keys(density, Qt::Key_Return);
  EXPECT_TRUE(density->styleSheet().isEmpty());
  EXPECT_EQ(density->toolTip(), "");
}

TEST_F(DesktopEditing, UndoTakesBackTheBoxsTypingFirstThenTheDocumentsAndTheTitleShowsTheChange) {
  form_.Load(fs98_);
  EXPECT_FALSE(window_.isWindowModified());
  QLineEdit* name = Box("txtCraftName");
  name->setFocus();
  name->selectAll();
  QTest::keyClicks(name, "Piper");
  Keys(name, Qt::Key_Return);
  EXPECT_EQ(form_.doc().CraftName, std::string("Piper\0", 6));
  EXPECT_TRUE(window_.isWindowModified());

  QTest::keyClicks(name, " Cub");
  for (int i = 0; i < 10 && name->isUndoAvailable(); ++i) {
    Keys(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form_.doc().CraftName, std::string("Piper\0", 6)) << "the box's own undo";
  }
  EXPECT_EQ(name->text(), "Piper");
  Keys(name, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(form_.doc().CraftName, std::string("Cessna 182\0", 11));
  EXPECT_EQ(name->text(), "Cessna 182");
  EXPECT_FALSE(window_.isWindowModified());
  // Redo by either key, from a control that is no box.
  auto* open = window_.findChild<QPushButton*>("cmdOpen0");
  Keys(open, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(form_.doc().CraftName, std::string("Piper\0", 6));
  Keys(open, Qt::Key_Z, Qt::ControlModifier);
  Keys(open, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(name->text(), "Piper");
}

TEST_F(DesktopEditing, AnUnchangedDocumentClosesWithoutAQuestion) {
  form_.Load(fs98_);
  EXPECT_TRUE(window_.close());  // unchanged: no question
  EXPECT_TRUE(host_.saveQuestions.empty());
  EXPECT_EQ(exits_, 1);
}

TEST_F(DesktopEditing, TheCloseControlAsksWhenChangedAndACancelKeepsTheWindow) {
  form_.Load(fs98_);
  QLineEdit* name = Box("txtCraftName");
  name->setFocus();
  name->selectAll();
  QTest::keyClicks(name, "Piper");  // not handed on yet: closing hands it on first
  host_.saveChangesAnswers = {air::SaveChanges::kCancel, air::SaveChanges::kDiscard};
  EXPECT_FALSE(window_.close());
  EXPECT_EQ(host_.saveQuestions, std::vector<std::string>{"Save changes to cessna.air before exiting?"});
  EXPECT_TRUE(window_.isVisible());
  EXPECT_EQ(exits_, 0);
  EXPECT_TRUE(window_.close());
  EXPECT_EQ(exits_, 1);
}

TEST_F(DesktopEditing, ADroppedFileOpensAndRecentFilesSurviveARestart) {
  form_.Load("");
  Drop(Full(fs95_));
  EXPECT_EQ(form_.lastOpen().outcome, air::OpenOutcome::kOpened);
  EXPECT_EQ(form_.state().AirFilePath, Full(fs95_).toStdString());
  EXPECT_TRUE(form_.tabControl().visible());
  host_.openAnswers.push_back(air::ChosenFile{fs98_, "cessna.air"});
  QTest::mouseClick(window_.findChild<QPushButton*>("cmdOpen0"), Qt::LeftButton);
  ASSERT_EQ(form_.lastOpen().outcome, air::OpenOutcome::kOpened);
  // A new program reads them back, the last opened first.
  QStringList recent = RecentFiles().files();
  ASSERT_GE(recent.size(), 2);
  EXPECT_EQ(recent[0], Full(fs98_));
  EXPECT_EQ(recent[1], Full(fs95_));
  std::remove(fs95_.c_str());
  EXPECT_FALSE(RecentFiles().files().contains(Full(fs95_)));
  for (int i = 0; i < 10; ++i) RecentFiles().Add(QString("/nowhere/%1.air").arg(i));
  RecentFiles kept;
  kept.Add(Full(fs98_));
  EXPECT_EQ(kept.files(), QStringList{Full(fs98_)}) << "the missing ones leave the list";
}

TEST_F(DesktopEditing, ARefusedRecentFileLeavesTheListAndTheTitleScreenStays) {
  const std::string junk = dir_.file("junk.air");
  std::FILE* f = std::fopen(junk.c_str(), "wb");
  std::fputs(std::string(2000, 'x').c_str(), f);
  std::fclose(f);
  RecentFiles().Add(Full(junk));
  form_.Load("");
  window_.OpenFile(Full(junk));
  EXPECT_EQ(form_.lastOpen().outcome, air::OpenOutcome::kRefused);
  EXPECT_FALSE(RecentFiles().files().contains(Full(junk)));
  EXPECT_EQ(exits_, 0);
  EXPECT_FALSE(form_.tabControl().visible());
  EXPECT_TRUE(form_.cmdAgree.visible());
}

// The keys work in the forms' dialogs too: undo there fills the record 1100 window again, and Enter
// in the recalculation options window is Recalc Now.
TEST_F(DesktopEditing, UndoInTheRecord1100WindowAndEnterInTheOptionsWindow) {
  QtFormHost forms;
  forms.SetWindow(&window_);
  forms.onUserAction = [this] { window_.UserActionDone(); };
  form_.modals().SetHost(&forms);
  form_.Load(fs98_);
  const int32_t before = form_.doc().Rec1102;
  form_.cmdSecondary.click();
  QApplication::processEvents();
  auto* box = QApplication::activeModalWidget()->findChild<QLineEdit*>("txt1100(2)");
  ASSERT_NE(box, nullptr);
  const QString shown = box->text();
  box->setText("5000");
  box->setModified(true);
  Keys(box, Qt::Key_Return);
  ASSERT_NE(form_.doc().Rec1102, before);
  Keys(box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(form_.doc().Rec1102, before);
  EXPECT_EQ(box->text(), shown);

  form_.calc().cmdRecalcS.click();
  QApplication::processEvents();
  QWidget* options = QApplication::activeModalWidget();
  ASSERT_NE(options, nullptr);
  ASSERT_TRUE(form_.modals().isOpen(form_.recalcOptions().form()));
  auto* moments = options->findChild<QWidget*>("chkMOI");
  ASSERT_NE(moments, nullptr);
  Keys(moments, Qt::Key_Return);
  EXPECT_FALSE(form_.modals().isOpen(form_.recalcOptions().form())) << "Enter ran Recalc Now";
  form_.calc().cmdBack.click();
  form_.modals().SetHost(nullptr);
}

}  // namespace
}  // namespace gui
