#include "gui/main_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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
  // Replaces the whole text in one change, as a paste over a selection does.
  static void Paste(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    edit->insert(text);
  }

  testing_support::TempDir dir_;
  std::string fs98_ = dir_.file("cessna.air"), fs95_ = dir_.file("piper.air");
  testing_support::ScriptedHost host_;
  app::frmKelvaro form_{host_};
  MainWindow window_{form_.form(), form_.tabControl(), [this] { form_.ExitProgram(); }};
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
  auto* prompt = window_.findChild<QWidget*>("lblShowLocn");
  ASSERT_NE(prompt, nullptr);
  tabs->setCurrentIndex(1);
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
  EXPECT_EQ(widget<QLineEdit>("txtFileTitle(4)")->text(), "Cub");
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
