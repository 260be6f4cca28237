#include "gui/tables_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "app/frm_kelvaro.h"
#include "gui/main_window.h"
#include "support/fs6_file.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"
#include "support/wexo_file.h"

namespace gui {
namespace {

class TablesView : public ::testing::Test {
 protected:
  void SetUp() override { WireTablesView(form_, &window_); }
  // Opens `path` at start-up and shows the Miscellaneous page.
  void Start(const std::string& path) {
    window_.show();
    form_.Load(path);
    window_.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(4);
    QApplication::processEvents();
  }
  // Clicks the Tables button; the dialog it opened.
  QDialog* Open() {
    auto* button = window_.findChild<QPushButton*>("cmdTables");
    EXPECT_NE(button, nullptr);
    if (button == nullptr || !button->isVisible()) return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    return qobject_cast<QDialog*>(QApplication::activeModalWidget());
  }
  static QImage Picture(QDialog* d) { return d->findChild<QLabel*>("imgTables")->pixmap().toImage(); }
  static bool Blank(const QImage& image) {
    for (int y = 0; y < image.height(); y += 3)
      for (int x = 0; x < image.width(); x += 3)
        if (image.pixel(x, y) != image.pixel(0, 0)) return false;
    return true;
  }
  static void Close(QDialog* d) {
    QPointer<QDialog> alive(d);
    QTest::mouseClick(d->findChild<QPushButton*>("cmdCloseTables"), Qt::LeftButton);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
  }

  testing_support::TempDir dir_;
  testing_support::ScriptedHost host_;
  app::frmKelvaro form_{host_};
  MainWindow window_{form_};
};

TEST_F(TablesView, TheButtonBesideTheRecord1100ButtonShowsTheDocumentsTablesAnewAtEachOpening) {
  const std::string path = dir_.file("cessna.air");
  testing_support::TypicalFs98().writeTo(path);
  Start(path);
  QDialog* first = Open();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->objectName(), "frmTables");
  EXPECT_TRUE(first->isModal());
  const QImage before = Picture(first);
  EXPECT_FALSE(before.isNull());
  EXPECT_FALSE(Blank(before));
  Close(first);

  // A table of another shape.
  for (std::size_t i = 0; i < form_.doc().TableA04.size(); ++i)
    form_.doc().TableA04[i] = static_cast<int16_t>(i % 2 == 0 ? 12000 : -12000);
  QDialog* second = Open();
  ASSERT_NE(second, nullptr);
  const QImage after = Picture(second);
  EXPECT_EQ(after.size(), before.size());
  EXPECT_NE(after, before);
  Close(second);
}

TEST_F(TablesView, AWexoFileShowsNeitherTheRecord1100ButtonNorTheTablesButton) {
  const std::string path = dir_.file("wexo.air");
  testing_support::WexoFile().tplFlag(-1).writeTo(path);
  Start(path);
  EXPECT_FALSE(window_.findChild<QPushButton*>("cmdSecondary")->isVisible());
  EXPECT_FALSE(window_.findChild<QPushButton*>("cmdTables")->isVisible());
}

}  // namespace
}  // namespace gui
