#include "gui/form_renderer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>
#include <new>

namespace gui {
namespace {

using namespace editor;

// A small form with one control of each kind. `txtSpan` has a rule that derives `txtChord`, as the
// field rules do; every event counts its runs.
struct Form {
  Page page{"tabTest"};
  Frame frame{"Frame1(0)"};
  TextBox txtSpan{"txtSpan"}, txtChord{"txtChord"}, txtNotes{"txtNotes"};
  CheckBox chkCanard{"chkCanard"};
  ControlGroup<OptionButton, 2> optGear{"optGear"};
  ComboBox cboPanel{"cboPanel"};
  Label lblNote{"lblNote"};
  Button cmdGo{"cmdGo"};
  int spanChanges = 0, chordChanges = 0, notesChanges = 0, checkClicks = 0, optionClicks = 0, listClicks = 0,
      noteClicks = 0, goClicks = 0;

  Form() {
    page.place(frame, {0, 0});
    frame.setCaption("Main Wing Design");
    frame.place(txtSpan, {0, 0});
    frame.place(txtChord, {1, 0});
    frame.place(txtNotes, {2, 0});
    frame.place(chkCanard, {3, 0});
    frame.place(optGear[0], {4, 0});
    frame.place(optGear[1], {4, 1});
    frame.place(cboPanel, {5, 0});
    frame.place(lblNote, {6, 0});
    frame.place(cmdGo, {7, 0});
    txtNotes.multiLine = true;
    txtSpan.onChange = [this] {
      ++spanChanges;
      txtChord.setText(txtSpan.text() + "/6");
    };
    txtChord.onChange = [this] { ++chordChanges; };
    txtNotes.onChange = [this] { ++notesChanges; };
    chkCanard.setCaption("Canard");
    chkCanard.onClick = [this] { ++checkClicks; };
    optGear[0].setCaption("Fixed");
    optGear[1].setCaption("Retractable");
    for (auto& o : optGear) o.onClick = [this] { ++optionClicks; };
    cboPanel.addItem("Cessna");
    cboPanel.addItem("Learjet");
    cboPanel.onClick = [this] { ++listClicks; };
    lblNote.setCaption("(click here for notes)");
    lblNote.onClick = [this] { ++noteClicks; };
    cmdGo.setCaption("&Go");
    cmdGo.onClick = [this] { ++goClicks; };
  }
};

class Renderer : public ::testing::Test {
 protected:
  void SetUp() override {
    root_.reset(renderer_.Render(form_.page));
    root_->show();
  }
  template <class W>
  W* widget(const char* name) {
    W* w = root_->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  Form form_;
  FormRenderer renderer_;
  std::unique_ptr<QWidget> root_;
};

TEST_F(Renderer, TypingReachesTheRuleOnceWhenEditingFinishesAndTheRulesResultShows) {
  auto* span = widget<QLineEdit>("txtSpan");
  QTest::keyClicks(span, "36");
  // The keystrokes stay in the box until its editing finishes.
  EXPECT_EQ(form_.txtSpan.text(), "");
  EXPECT_EQ(form_.spanChanges, 0);
  QTest::keyClick(span, Qt::Key_Return);
  EXPECT_EQ(form_.txtSpan.text(), "36");
  // One change for the whole text, and the derived box ran its own rule once, not again when its
  // widget was brought up to date.
  EXPECT_EQ(form_.spanChanges, 1);
  EXPECT_EQ(form_.chordChanges, 1);
  EXPECT_EQ(widget<QLineEdit>("txtChord")->text(), "36/6");
  EXPECT_EQ(span->text(), "36");
  // Finishing again with nothing typed changes nothing.
  QTest::keyClick(span, Qt::Key_Return);
  EXPECT_EQ(form_.spanChanges, 1);

  // A change made by code reaches the widget and fires the rule once, with no echo back.
  form_.txtSpan.setText("40");
  EXPECT_EQ(span->text(), "40");
  EXPECT_EQ(form_.spanChanges, 2);
  EXPECT_EQ(form_.chordChanges, 2);
}

// A label takes no keys when it is clicked, so the typing in the box that has them goes to its rule
// first, as a step of its own.
TEST_F(Renderer, AClickOnALabelHandsTheTypingOnFirst) {
  int actions = 0;
  renderer_.onUserAction = [&] { ++actions; };
  root_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(root_.get()));
  auto* span = widget<QLineEdit>("txtSpan");
  span->setFocus();
  QTest::keyClicks(span, "12");
  EXPECT_EQ(form_.spanChanges, 0);
  int spanWhenClicked = -1;
  form_.lblNote.onClick = [&] { spanWhenClicked = form_.spanChanges; };
  QTest::mouseClick(widget<QLabel>("lblNote"), Qt::LeftButton);
  EXPECT_EQ(spanWhenClicked, 1);
  EXPECT_EQ(form_.txtSpan.text(), "12");
  EXPECT_GE(actions, 2);
  // A click into the box being typed in goes on with the typing.
  QTest::keyClicks(span, "3");
  QTest::mouseClick(span, Qt::LeftButton);
  EXPECT_EQ(form_.spanChanges, 1);
}

TEST_F(Renderer, MultiLineBoxesKeepTheDocumentsLineBreaks) {
  auto* notes = widget<QPlainTextEdit>("txtNotes");
  form_.txtNotes.setText("Cruise 140 kts\r\nStall 48 kts");
  EXPECT_EQ(notes->toPlainText(), "Cruise 140 kts\nStall 48 kts");
  EXPECT_EQ(form_.notesChanges, 1);
  notes->moveCursor(QTextCursor::End);
  QTest::keyClick(notes, Qt::Key_Return);
  QTest::keyClicks(notes, "X");
  EXPECT_EQ(form_.notesChanges, 1);
  // The keys leave the box: its whole text goes on at once.
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(notes, &out);
  EXPECT_EQ(form_.txtNotes.text(), "Cruise 140 kts\r\nStall 48 kts\r\nX");
  EXPECT_EQ(form_.notesChanges, 2);
}

// A text too long for the widget shows its beginning, read-only, with its length; the model keeps it
// whole. Up to that length it shows whole and editable, a very long line unwrapped.
TEST_F(Renderer, AMultiLineBoxShowsTheBeginningOfATextTooLongForIt) {
  auto* notes = widget<QPlainTextEdit>("txtNotes");
  std::string huge(100 << 20, 'w');
  huge.replace(0, 7, "Cruise\r");
  form_.txtNotes.setText(huge);
  EXPECT_EQ(form_.txtNotes.text(), huge);
  const QString shown = notes->toPlainText();
  EXPECT_TRUE(shown.startsWith("Cruise\nwww")) << shown.left(20).toStdString();
  EXPECT_LT(shown.size(), 1 << 17);
  EXPECT_TRUE(shown.contains(QLocale::system().toString(qulonglong{100} << 20) + " bytes long"))
      << shown.right(200).toStdString();
  EXPECT_TRUE(notes->isReadOnly());
  EXPECT_EQ(form_.notesChanges, 1) << "showing it changed nothing";

  const std::string line(1 << 20, 'l');
  form_.txtNotes.setText(line);
  EXPECT_EQ(notes->toPlainText().size(), 1 << 20);
  EXPECT_FALSE(notes->isReadOnly());
  EXPECT_EQ(notes->lineWrapMode(), QPlainTextEdit::NoWrap);
  form_.txtNotes.setText("short\r\nlines");
  EXPECT_EQ(notes->toPlainText(), "short\nlines");
  EXPECT_EQ(notes->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

// An action that runs out of memory (opening a file larger than the machine can hold, say) ends in
// a box, not in the end of the program, and the next action runs as ever.
TEST_F(Renderer, AnActionOutOfMemoryEndsInABox) {
  form_.cmdGo.onClick = [this] {
    if (++form_.goClicks == 1) throw std::bad_alloc();
  };
  QString title, text;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      title = box->windowTitle();
      text = box->text();
      box->accept();
    }
  });
  QTest::mouseClick(widget<QPushButton>("cmdGo"), Qt::LeftButton);
  EXPECT_EQ(title, "Kelvaro 98 Error");
  EXPECT_EQ(text, "There is not enough memory for this: it was given up, and no file was changed.");
  QTest::mouseClick(widget<QPushButton>("cmdGo"), Qt::LeftButton);
  EXPECT_EQ(form_.goClicks, 2);
}

TEST_F(Renderer, TextsAreWindows1252BytesInTheModel) {
  form_.txtSpan.setText("Caf\xe9 \x80");
  auto* span = widget<QLineEdit>("txtSpan");
  EXPECT_EQ(span->text(), QString::fromUtf8("Café €"));
  span->clear();
  // Typed characters beyond ASCII, as a keyboard delivers them.
  for (const QString& c : {QString::fromUtf8("Ü"), QString::fromUtf8("™")}) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c);
    QApplication::sendEvent(span, &press);
  }
  QTest::keyClick(span, Qt::Key_Return);
  EXPECT_EQ(form_.txtSpan.text(), "\xdc\x99");
}

TEST_F(Renderer, ClicksOnChecksOptionsListsLabelsAndButtonsRunTheirRulesOnce) {
  // On the indicator: a wide cell leaves the middle of the widget empty.
  const auto clickIndicator = [](QAbstractButton* b) {
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
  };
  auto* check = widget<QCheckBox>("chkCanard");
  clickIndicator(check);
  EXPECT_EQ(form_.chkCanard.value(), CheckBox::kChecked);
  clickIndicator(check);
  EXPECT_EQ(form_.chkCanard.value(), CheckBox::kUnchecked);
  EXPECT_EQ(form_.checkClicks, 2);
  // Only a rule makes a box grey; the widget shows it without a click of its own.
  form_.chkCanard.setValue(CheckBox::kGrayed);
  EXPECT_EQ(check->checkState(), Qt::PartiallyChecked);
  EXPECT_EQ(form_.checkClicks, 3);
  clickIndicator(check);
  EXPECT_EQ(form_.chkCanard.value(), CheckBox::kChecked);

  auto* gear0 = widget<QRadioButton>("optGear(0)");
  auto* gear1 = widget<QRadioButton>("optGear(1)");
  clickIndicator(gear1);
  EXPECT_TRUE(form_.optGear[1].value());
  clickIndicator(gear0);
  EXPECT_TRUE(form_.optGear[0].value());
  EXPECT_FALSE(form_.optGear[1].value());
  EXPECT_FALSE(gear1->isChecked());
  // Clicking the chosen option again changes nothing and stays chosen.
  clickIndicator(gear0);
  EXPECT_TRUE(gear0->isChecked());
  EXPECT_EQ(form_.optionClicks, 2);

  auto* list = widget<QComboBox>("cboPanel");
  list->activated(1);  // what a choice in the drop-down delivers
  EXPECT_EQ(form_.cboPanel.listIndex(), 1);
  form_.cboPanel.setListIndex(0);
  EXPECT_EQ(list->currentIndex(), 0);
  EXPECT_EQ(form_.listClicks, 2);

  QTest::mouseClick(widget<QLabel>("lblNote"), Qt::LeftButton);
  EXPECT_EQ(form_.noteClicks, 1);
  QTest::mouseClick(widget<QPushButton>("cmdGo"), Qt::LeftButton);
  EXPECT_EQ(form_.goClicks, 1);
}

TEST_F(Renderer, VisibilityEnablingCaptionsAndColoursFollowTheModel) {
  auto* chord = widget<QLineEdit>("txtChord");
  form_.txtChord.setVisible(false);
  EXPECT_FALSE(chord->isVisibleTo(root_.get()));
  form_.txtChord.setVisible(true);
  form_.txtChord.setEnabled(false);
  EXPECT_TRUE(chord->isVisibleTo(root_.get()));
  EXPECT_FALSE(chord->isEnabled());
  form_.txtChord.readOnly = true;
  form_.txtChord.setForeColor(colors::kRed);
  EXPECT_TRUE(chord->isReadOnly());
  EXPECT_EQ(chord->palette().color(QPalette::Text), QColor(192, 0, 0));
  form_.cmdGo.setCaption("&Stop");
  EXPECT_EQ(widget<QPushButton>("cmdGo")->text(), "&Stop");
  // A label shows one ampersand of two, as a button does.
  form_.lblNote.setCaption("Ailerons && Roll");
  EXPECT_EQ(widget<QLabel>("lblNote")->text(), "Ailerons & Roll");

  // The model's note on a control is the widget's tip, and goes with it.
  form_.txtChord.setToolTip("not in this file: record 0329");
  EXPECT_EQ(chord->toolTip(), "not in this file: record 0329");
  form_.txtChord.setToolTip("");
  EXPECT_EQ(chord->toolTip(), "");

  // Locked inputs take nothing: text boxes read-only (still enabled, to be read), the others disabled.
  auto* span = widget<QLineEdit>("txtSpan");
  for (Control* c : std::initializer_list<Control*>{&form_.txtSpan, &form_.chkCanard, &form_.cboPanel})
    c->setLocked(true);
  EXPECT_TRUE(span->isReadOnly());
  EXPECT_TRUE(span->isEnabled());
  EXPECT_FALSE(widget<QCheckBox>("chkCanard")->isEnabled());
  EXPECT_FALSE(widget<QComboBox>("cboPanel")->isEnabled());
  form_.txtSpan.setLocked(false);
  form_.chkCanard.setLocked(false);
  EXPECT_FALSE(span->isReadOnly());
  EXPECT_TRUE(widget<QCheckBox>("chkCanard")->isEnabled());
}

TEST(RendererTabs, PagesOfAContainerBecomeTabsThatShowAndHide) {
  Frame tabControl{"SSTab1"};
  Page first{"tabFirst"}, second{"tabSecond"};
  first.setCaption("&Description");
  second.setCaption("&General");
  tabControl.place(first, {0, 0});
  tabControl.place(second, {0, 1});
  FormRenderer renderer;
  std::unique_ptr<QWidget> w(renderer.Render(tabControl));
  auto* tabs = qobject_cast<QTabWidget*>(w.get());
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->objectName(), "SSTab1");
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0), "&Description");
  EXPECT_EQ(tabs->tabText(1), "&General");
  second.setVisible(false);
  EXPECT_FALSE(tabs->isTabVisible(1));
  tabControl.setVisible(false);
  EXPECT_TRUE(tabs->isHidden());
}

// Controls that take turns in one place (a group's panels and the prompt that stands in their space):
// the one shown has the space of them all, and the turn moves nothing else.
TEST(RendererPlaces, ControlsSharingAPlaceKeepItWhileHidden) {
  Page page{"tabTest"};
  Frame left{"Frame1(0)"}, right{"Frame1(1)"};
  Label lblLeft{"lblLeft"}, lblRight{"lblRight"}, prompt{"lblPrompt"};
  TextBox txtBelow{"txtBelow"};
  page.place(left, {0, 0});
  page.place(right, {0, 1});
  page.place(prompt, {0, 0, 1, 2});
  page.place(txtBelow, {1, 0});
  left.place(lblLeft, {0, 0});
  right.place(lblRight, {0, 0});
  for (Label* l : {&lblLeft, &lblRight}) l->setCaption("Longitudinal:\r\rLateral:\r\rVertical:");
  prompt.setCaption("To view/edit  the locations, click here or on the \"Show\" button below");
  FormRenderer renderer;
  std::unique_ptr<QWidget> w(renderer.Render(page));
  w->resize(w->sizeHint());
  w->show();
  prompt.setVisible(false);
  QApplication::processEvents();
  const QRect space = renderer.WidgetOf(left)->geometry().united(renderer.WidgetOf(right)->geometry());
  const QRect below = renderer.WidgetOf(txtBelow)->geometry();

  left.setVisible(false);
  right.setVisible(false);
  prompt.setVisible(true);
  QApplication::processEvents();
  EXPECT_EQ(renderer.WidgetOf(prompt)->geometry(), space);
  EXPECT_EQ(renderer.WidgetOf(txtBelow)->geometry(), below);
}

// Widgets and the renderer may go in either order while the model stays; neither leaves the other
// bound to it (ASan would see a stale observer or connection).
TEST(RendererLifetime, DeletedWidgetsReleaseTheirControls) {
  Form kept;
  auto gone = std::make_unique<Form>();
  {
    FormRenderer renderer;
    delete renderer.Render(kept.page);
    delete renderer.Render(gone->page);
    EXPECT_EQ(renderer.WidgetOf(kept.txtSpan), nullptr);
    gone.reset();  // before the renderer, which must not reach back into it
  }
  kept.txtSpan.setText("36");  // after the renderer, which must not be called
  EXPECT_EQ(kept.chordChanges, 1);
}

TEST(RendererLifetime, WidgetsOutlivingTheirRendererNoLongerReachTheModel) {
  Form form;
  std::unique_ptr<QWidget> root;
  {
    FormRenderer renderer;
    root.reset(renderer.Render(form.page));
  }
  form.txtSpan.setText("36");
  auto* span = root->findChild<QLineEdit*>("txtSpan");
  ASSERT_NE(span, nullptr);
  QTest::keyClicks(span, "7");
  EXPECT_EQ(form.txtSpan.text(), "36");
  EXPECT_EQ(form.spanChanges, 1);
}

}  // namespace
}  // namespace gui
