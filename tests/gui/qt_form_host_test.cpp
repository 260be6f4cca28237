#include "gui/qt_form_host.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <deque>
#include <string>

namespace gui {
namespace {

using namespace editor;

// A secondary form as the model builds one: a box to type in and a Back button that closes it.
struct BackForm {
  explicit BackForm(ModalForms& modals, const std::string& name = "frmRecord") : form(name) {
    form.setCaption("Record 1100");
    form.place(txtValue, {0, 0});
    form.place(cmdBack, {1, 0});
    cmdBack.setCaption("&Back");
    cmdBack.onClick = [this, &modals] { modals.Close(form); };
  }
  Page form;
  TextBox txtValue{"txtValue"};
  Button cmdBack{"cmdBack"};
};

class FormHost : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.show();
    host_.SetWindow(&window_);
    modals_.SetHost(&host_);
  }
  QDialog* Dialog(const char* name = "frmRecord") { return window_.findChild<QDialog*>(name); }
  static void DeleteClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // The model before the window and the host, so that forms left open close while it is there.
  ModalForms modals_;
  BackForm back_{modals_};
  BackForm upper_{modals_, "frmUpper"};
  QWidget window_;
  QtFormHost host_;
};

TEST_F(FormHost, AFormIsAModalDialogOverTheWindowThatItsBackButtonClosesAndDeletes) {
  modals_.Open(back_.form);
  QPointer<QDialog> dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), dialog);
  EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
  EXPECT_EQ(dialog->windowTitle(), "Record 1100");

  auto* box = dialog->findChild<QLineEdit*>("txtValue");
  ASSERT_NE(box, nullptr);
  QTest::keyClicks(box, "N12");
  // Return in the box finishes its editing, and presses no button of the dialog.
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(back_.txtValue.text(), "N12");
  EXPECT_TRUE(modals_.isOpen(back_.form));

  auto* backButton = dialog->findChild<QPushButton*>("cmdBack");
  ASSERT_NE(backButton, nullptr);
  QTest::mouseClick(backButton, Qt::LeftButton);
  EXPECT_FALSE(modals_.isOpen(back_.form));
  EXPECT_TRUE(dialog->isHidden());
  DeleteClosed();
  EXPECT_TRUE(dialog.isNull());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(FormHost, TheCloseControlAndEscapeOnlyAskTheForm) {
  const std::function<void(QDialog&)> requests[] = {
      [](QDialog& d) { d.close(); },
      [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
  };
  for (const auto& request : requests) {
    back_.form.onCloseRequest = nullptr;
    modals_.Open(back_.form);
    QDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    request(*dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(modals_.isOpen(back_.form));

    int asked = 0;
    back_.form.onCloseRequest = [this, &asked] {
      ++asked;
      modals_.Close(back_.form);
    };
    request(*dialog);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(dialog->isHidden());
    EXPECT_FALSE(modals_.isOpen(back_.form));
    DeleteClosed();
  }
}

TEST_F(FormHost, AClosedFormLeavesNothingBoundAndOpensAgainAfresh) {
  modals_.Open(back_.form);
  QTest::mouseClick(Dialog()->findChild<QPushButton*>("cmdBack"), Qt::LeftButton);
  DeleteClosed();
  ASSERT_EQ(Dialog(), nullptr);
  // Nothing of the deleted dialog hears the model any more (ASan would see it).
  back_.txtValue.setText("N34");
  back_.form.setCaption("Record 1101");

  modals_.Open(back_.form);
  QDialog* dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Record 1101");
  auto* box = dialog->findChild<QLineEdit*>("txtValue");
  EXPECT_EQ(box->text(), "N34");
  QTest::keyClicks(box, "5");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(back_.txtValue.text(), "N345");
}

TEST_F(FormHost, AFormOpenedOverAFormIsModalOverItAndOutlastsIt) {
  modals_.Open(back_.form);
  modals_.Open(upper_.form);
  QDialog* lower = Dialog();
  QDialog* over = Dialog("frmUpper");
  ASSERT_NE(over, nullptr);
  EXPECT_EQ(over->parentWidget(), lower);
  EXPECT_EQ(QApplication::activeModalWidget(), over);

  modals_.Close(back_.form);
  DeleteClosed();
  EXPECT_EQ(Dialog(), nullptr);
  ASSERT_EQ(Dialog("frmUpper"), over);
  EXPECT_EQ(over->parentWidget(), &window_);
  EXPECT_TRUE(over->isVisible());
  EXPECT_EQ(over->windowModality(), Qt::WindowModal);
  // Left open: the host closes it when it goes.
}

// A form larger than the screen fits it and scrolls, and one that fits shows whole.
TEST_F(FormHost, AFormLargerThanTheScreenFitsItAndScrolls) {
  Page big("frmBig");
  std::deque<TextBox> boxes;
  for (int i = 0; i < 60; ++i) {
    boxes.emplace_back("txtBox(" + std::to_string(i) + ")");
    boxes.back().setText(std::string(40, 'x'));
    big.place(boxes.back(), {i % 30, i / 30});
  }
  modals_.Open(big);
  QDialog* dialog = Dialog("frmBig");
  ASSERT_NE(dialog, nullptr);
  const QSize room = dialog->screen()->availableSize();
  auto* scroll = dialog->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  const QSize whole = scroll->widget()->sizeHint();
  ASSERT_GT(whole.height(), room.height()) << "the form is meant to be taller than the screen";
  EXPECT_LE(dialog->width(), room.width());
  EXPECT_LE(dialog->height(), room.height());
  EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
  EXPECT_EQ(scroll->verticalScrollBar()->maximum(), whole.height() - scroll->viewport()->height());
  // Within a room as large as the form, all of it shows.
  FitFormDialog(*dialog, whole * 2);
  QApplication::processEvents();
  EXPECT_GE(scroll->viewport()->width(), whole.width());
  EXPECT_GE(scroll->viewport()->height(), whole.height());
  modals_.Close(big);
  DeleteClosed();
}

}  // namespace
}  // namespace gui
