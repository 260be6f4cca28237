#include "gui/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/command_line.h"
#include "app/frm_kelvaro.h"
#include "support/fs6_file.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"

namespace gui {
namespace {

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::TypicalFs98().writeTo(fs98_);
    testing_support::MinimalFs95().writeTo(fs95_);
    form_.onExit = [this] { ++exits_; };
  }
  template <class W>
  W* widget(const char* name) {
    W* w = window_.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // The window at `size`, laid out.
  void ShowAt(QSize size) {
    window_.show();
    window_.resize(size);
    QApplication::processEvents();
  }
  QRect InWindow(const QWidget* w) { return {w->mapTo(&window_, QPoint(0, 0)), w->size()}; }
  // Replaces the whole text in one change, as a paste over a selection does.
  static void Paste(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    edit->insert(text);
  }

  testing_support::TempDir dir_;
  std::string fs98_ = dir_.file("cessna.air"), fs95_ = dir_.file("piper.air");
  testing_support::ScriptedHost host_;
  app::frmKelvaro form_{host_};
  MainWindow window_{form_};
  int exits_ = 0;
};

TEST_F(Window, TheTitleScreenGivesWayToThePagesAndThePageChosenStaysInFront) {
  window_.show();
  form_.Load("");
  auto* tabs = widget<QTabWidget>("SSTab1");
  EXPECT_FALSE(tabs->isVisible());
  EXPECT_TRUE(window_.titleScreen()->isVisible());
  EXPECT_EQ(window_.windowTitle(), "Kelvaro98 - The Kelvaro for FS98");
  auto* agree = widget<QPushButton>("cmdAgree");
  EXPECT_EQ(agree->text(), "Open File");

  host_.openAnswers.push_back(air::ChosenFile{fs98_, "cessna.air"});
  QTest::mouseClick(agree, Qt::LeftButton);
  EXPECT_TRUE(tabs->isVisible());
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(window_.windowTitle(), "Kelvaro - Editing: CESSNA.AIR");
  EXPECT_EQ(tabs->tabText(3), "&Engines");

  tabs->setCurrentIndex(3);
  host_.openAnswers.push_back(air::ChosenFile{fs95_, "piper.air"});
  QTest::mouseClick(widget<QPushButton>("cmdOpen3"), Qt::LeftButton);
  EXPECT_EQ(window_.windowTitle(), "Kelvaro - Editing: PIPER.AIR");
  EXPECT_EQ(tabs->currentIndex(), 3);

  // The prompt is a link: clicking it shows the group.
  tabs->setCurrentIndex(1);
  auto* prompt = window_.findChild<QWidget*>("lblShowLocn");
  ASSERT_NE(prompt, nullptr);
  QTest::mouseClick(prompt, Qt::LeftButton);
  EXPECT_TRUE(widget<QWidget>("Frame1(4)")->isVisible());
  EXPECT_FALSE(prompt->isVisible());
  EXPECT_TRUE(widget<QPushButton>("cmdHideLocn")->isVisible());

  window_.close();
  EXPECT_EQ(exits_, 1);
}

TEST_F(Window, EachKeystrokeRunsTheNameRuleAndEveryTitleCopyOnce) {
  int nameChanges = 0, copyChanges = 0;
  const auto count = [](editor::TextBox& box, int& counter) {
    box.onChange = [inner = box.onChange, &counter] {
      ++counter;
      if (inner) inner();
    };
  };
  auto& name = static_cast<editor::TextBox&>(*form_.registry().find("txtCraftName"));
  count(name, nameChanges);
  for (int i = 1; i <= 5; ++i)
    count(static_cast<editor::TextBox&>(*form_.registry().find(editor::MemberName("txtFileTitle", i))),
          copyChanges);
  window_.show();
  form_.Load(fs98_);
  nameChanges = copyChanges = 0;  // the fill's own changes
  auto* edit = widget<QLineEdit>("txtCraftName");
  edit->selectAll();
  QTest::keyClicks(edit, "Cub");
  EXPECT_EQ(nameChanges, 3);
  EXPECT_EQ(copyChanges, 3 * 5);
  EXPECT_EQ(form_.doc().CraftName, std::string("Cub\0", 4));
  // On a page not shown yet: laid out now, it shows the copy as it is now.
  window_.LayOutEveryPage();
  EXPECT_EQ(widget<QLineEdit>("txtFileTitle(4)")->text(), "Cub");
}

// The window starts with the page in front; each other page is laid out when it first comes to the
// front, and the window grows to take it.
TEST_F(Window, APageIsLaidOutWhenFirstInFrontAndTheWindowGrowsToTakeIt) {
  window_.show();
  form_.Load(fs98_);
  auto* tabs = widget<QTabWidget>("SSTab1");
  // The controls of the model that page `index` shows widgets of.
  const auto controls = [&](int index) {
    int n = 0;
    for (const QWidget* w : tabs->widget(index)->findChildren<QWidget*>())
      if (!w->objectName().isEmpty() && form_.registry().find(w->objectName().toStdString()) != nullptr) ++n;
    return n;
  };
  ASSERT_EQ(tabs->currentIndex(), 0);
  EXPECT_GT(controls(0), 10);
  for (int page = 1; page < tabs->count(); ++page)
    EXPECT_LE(controls(page), 1) << page;  // the page's own area
  const QSize screen = window_.screen()->availableSize() * 0.95;
  for (int page = 1; page < tabs->count(); ++page) {
    tabs->setCurrentIndex(page);
    EXPECT_GT(controls(page), 10) << page;
    const QSize fitting = window_.PreferredSize().boundedTo(screen);
    EXPECT_EQ(window_.size().expandedTo(fitting), window_.size()) << page;
  }
}

// "Open File" has the keys at the start and Enter presses it; after an open they go to the first
// field of the page in front; the Tab key stops only at controls one sees take it, in reading order.
TEST_F(Window, TheKeysStartOnOpenFileThenOnThePagesFirstFieldAndStopOnlyAtControls) {
  window_.show();
  form_.Load("");
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  auto* agree = widget<QPushButton>("cmdAgree");
  EXPECT_EQ(QApplication::focusWidget(), agree);
  EXPECT_TRUE(agree->isDefault());
  host_.openAnswers.push_back(air::ChosenFile{fs98_, "cessna.air"});
  QTest::keyClick(agree, Qt::Key_Return);
  auto* tabs = widget<QTabWidget>("SSTab1");
  ASSERT_TRUE(tabs->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), widget<QLineEdit>("txtCraftName"));

  // Once round the Tab chain, from the tabs back to them.
  QWidget* bar = tabs->tabBar();
  bar->setFocus(Qt::TabFocusReason);
  QStringList stops;
  for (int i = 0; i < 200; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* stop = QApplication::focusWidget();
    ASSERT_NE(stop, nullptr);
    if (stop == bar) break;
    const bool control =
        qobject_cast<QLineEdit*>(stop) != nullptr || qobject_cast<QPlainTextEdit*>(stop) != nullptr ||
        qobject_cast<QAbstractButton*>(stop) != nullptr || qobject_cast<QComboBox*>(stop) != nullptr;
    EXPECT_TRUE(control && stop->isVisible())
        << stop->metaObject()->className() << " after " << stops.join(", ").toStdString();
    stops << stop->objectName();
  }
  ASSERT_GE(stops.size(), 4);
  EXPECT_EQ(stops.mid(0, 4).join(' ').toStdString(), "txtFileName txtFileLen txtCraftName txtDescription");
  EXPECT_EQ(stops.back().toStdString(), "cmdExit0");

  // Opening again from another page, by the keyboard: the keys go to a field of that page.
  tabs->setCurrentIndex(5);
  auto* open = widget<QPushButton>("cmdOpen5");
  open->setFocus();
  host_.openAnswers.push_back(air::ChosenFile{fs95_, "piper.air"});
  QTest::keyClick(open, Qt::Key_Return);
  EXPECT_EQ(window_.windowTitle().toStdString(), "Kelvaro - Editing: PIPER.AIR");
  QWidget* field = QApplication::focusWidget();
  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(tabs->currentWidget()->isAncestorOf(field));
  EXPECT_EQ(qobject_cast<QPushButton*>(field), nullptr);
}

// Maximised, the file's name takes the spare width, the size keeps to its own, and the spare height
// goes to the boxes that show more for it rather than into a band above the buttons.
TEST_F(Window, MaximisedTheSpareRoomGoesToTheFileNameAndTheTextBoxes) {
  form_.Load(fs98_);
  ShowAt({1024, 768});
  auto* name = widget<QLineEdit>("txtFileName");
  auto* size = widget<QLineEdit>("txtFileLen");
  auto* description = widget<QPlainTextEdit>("txtDescription");
  const int nameWidth = name->width(), sizeWidth = size->width(), descriptionHeight = description->height();
  ShowAt({1920, 1080});
  EXPECT_EQ(size->width(), sizeWidth);
  EXPECT_GE(name->width(), nameWidth + 800);
  EXPECT_GT(description->height(), descriptionHeight + 100);
  const QRect panels = InWindow(widget<QWidget>("Frame1(2)"));  // the lowest, "Avionics Options"
  EXPECT_LT(InWindow(widget<QPushButton>("cmdOpen0")).top() - panels.bottom(), 40);
}

// A path too long for the box is its tip, and the box keeps its width whatever the path.
TEST_F(Window, ALongPathIsTheFileNamesTipAndLeavesItsWidth) {
  const std::string longPath = dir_.file(std::string(150, 'c') + ".air");
  testing_support::TypicalFs98().writeTo(longPath);
  form_.Load(fs98_);
  ShowAt({1024, 768});
  auto* name = widget<QLineEdit>("txtFileName");
  const int width = name->width();
  EXPECT_TRUE(name->toolTip().isEmpty());
  host_.openAnswers.push_back(air::ChosenFile{longPath, "long.air"});
  QTest::mouseClick(widget<QPushButton>("cmdOpen0"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(name->width(), width);
  EXPECT_EQ(name->toolTip(), QString::fromStdString(longPath));
}

// However small the window, every page's commands stand in it, outside the part that scrolls.
TEST_F(Window, ThePageCommandsStayInViewWhenThePageScrolls) {
  form_.Load(fs98_);
  ShowAt({640, 400});
  auto* tabs = widget<QTabWidget>("SSTab1");
  for (int page = 0; page < tabs->count(); ++page) {
    tabs->setCurrentIndex(page);
    QApplication::processEvents();
    auto* exit = widget<QPushButton>(("cmdExit" + std::to_string(page)).c_str());
    EXPECT_TRUE(window_.rect().contains(InWindow(exit))) << page;
    for (QWidget* up = exit; up != nullptr; up = up->parentWidget())
      EXPECT_EQ(qobject_cast<QScrollArea*>(up), nullptr) << page;
  }
}

TEST_F(Window, TheTitleTextStaysPutWhenOpenFileHides) {
  form_.Load("");
  ShowAt({1024, 768});
  auto* text = widget<QLabel>("lblTitle");
  const QRect before = text->geometry();
  QTest::mouseClick(widget<QPushButton>("cmdAgree"), Qt::LeftButton);  // cancelled: the program ends
  QApplication::processEvents();
  EXPECT_EQ(exits_, 1);
  EXPECT_FALSE(widget<QPushButton>("cmdAgree")->isVisible());
  EXPECT_EQ(text->geometry(), before);
}

// The panel list lines its entries up in columns with blanks; so they line up in the box and in the
// drop-down, and only there.
TEST_F(Window, ThePanelListsColumnsLineUp) {
  form_.Load(fs98_);
  const auto fixedPitch = [](const QFont& font) {
    const QFontMetrics m(font);
    return m.horizontalAdvance('i') == m.horizontalAdvance('W');
  };
  auto* list = widget<QComboBox>("cboPnlName");
  for (const QFont& font : {list->font(), list->view()->font()}) {
    EXPECT_TRUE(fixedPitch(font)) << QFontInfo(font).family().toStdString();
    const QFontMetrics m(font);
    EXPECT_EQ(m.horizontalAdvance(list->itemText(0).left(8)),
              m.horizontalAdvance(list->itemText(24).left(8)));
  }
  EXPECT_FALSE(fixedPitch(widget<QLineEdit>("txtCraftName")->font()));
}

// The same changes in the window and on the command line give the same file and the same messages.
TEST_F(Window, EditOnTheCommandLineDoesWhatTheWindowDoes) {
  window_.show();
  form_.Load(fs98_);
  Paste(widget<QLineEdit>("txtCraftName"), "Piper Cub");
  widget<QCheckBox>("chkLandMe")->click();  // checked in the file: the click clears it
  widget<QRadioButton>("optNav2(1)")->click();
  Paste(widget<QLineEdit>("txtNumEngines"), "9");
  Paste(widget<QLineEdit>("txtNumEngines"), "2");
  widget<QComboBox>("cboPnlName")->activated(3);
  const std::vector<uint8_t> windowBytes = form_.session().WriteDocument("out.air");
  std::string windowMessages;
  for (const auto& m : host_.shown) windowMessages += app::MessageLine(m.title, m.text) + "\n";

  const std::string out = dir_.file("out.air");
  std::ostringstream cliOut, cliErr;
  const int status =
      app::RunCommandLine({"--edit", fs98_, out, "txtCraftName=Piper Cub", "chkLandMe=0",
                           "optNav2(1)=", "txtNumEngines=9", "txtNumEngines=2", "cboPnlName=3"},
                          app::Locale{}, cliOut, cliErr);
  ASSERT_EQ(status, 0) << cliErr.str();
  std::ifstream in(out, std::ios::binary);
  const std::vector<uint8_t> cliBytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(cliBytes, windowBytes);
  EXPECT_EQ(cliErr.str(), windowMessages);
  EXPECT_NE(windowMessages.find("Kelvaro: Data Error: Valid range for this field is 0 to 4"),
            std::string::npos);
}

}  // namespace
}  // namespace gui
