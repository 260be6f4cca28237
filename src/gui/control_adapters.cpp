#include "gui/control_adapters.h"

// Qt
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

// Std
#include <algorithm>
#include <map>
#include <new>

#include "gui/layout_check.h"
#include "gui/text_codec.h"

namespace gui {

using editor::Control;
using editor::ControlKind;

namespace {

// A check box that the user toggles between clear and checked; only a rule makes it grey.
class TwoStateClickBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

// A command button is pressed by a click, by its access key, and by Space or Enter while it has the
// focus.
class CommandButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      click();
      return;
    }
    QPushButton::keyPressEvent(e);
  }
};

bool IsTabControl(const Control& c) {
  const auto& kids = c.children();
  return !kids.empty() && std::all_of(kids.begin(), kids.end(),
                                      [](const Control* k) { return k->kind() == ControlKind::kPage; });
}

QColor Colour(editor::Rgb c, QPalette::ColorRole systemRole) {
  if (c.system) return QApplication::palette().color(systemRole);
  return QColor(c.r, c.g, c.b);
}

// A panel or label of its own colour paints it; by default it shows what lies behind it.
void OwnBackground(const Control& c, QWidget& w, QPalette& palette) {
  w.setAutoFillBackground(!c.backColor().system);
  if (!c.backColor().system) palette.setColor(QPalette::Window, Colour(c.backColor(), QPalette::Window));
}

Qt::Alignment Alignment(editor::Align a) {
  switch (a) {
    case editor::Align::kCenter:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case editor::Align::kRight:
      return Qt::AlignRight | Qt::AlignVCenter;
    default:
      return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// Entries that line their parts up in columns with runs of blanks (the panel list) line up only in a
// fixed-pitch font; other lists keep the font of their window.
QFont ListFont(const QStringList& items) {
  QFont font;
  if (std::any_of(items.begin(), items.end(), [](const QString& item) { return item.contains("  "); })) {
    font.setFamilies(QFontDatabase::systemFont(QFontDatabase::FixedFont).families());
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
  }
  return font;
}

// Multi-line texts break lines with CR LF in the document.
QString FromDocumentLines(const std::string& text) {
  return FromAnsi(text).replace("\r\n", "\n").replace('\r', '\n');
}
std::string ToDocumentLines(const QString& text) {
  return ToAnsi(QString(text).replace('\n', "\r\n"));
}

// A multi-line box shows its text whole up to this length. A longer one (a description of many
// megabytes) would take the text widget minutes to lay out and gigabytes to hold: the box then shows
// its beginning, read-only, and says how long the whole text is. The model keeps the whole text,
// which the report and the save use.
constexpr std::size_t kShownWhole = std::size_t{1} << 20;
constexpr std::size_t kShownBeginning = std::size_t{1} << 16;
// Wrapping a line takes time that grows with the square of its length: a box whose text has a
// longer line shows its lines unwrapped.
constexpr std::size_t kLongestWrappedLine = 16384;

// What a multi-line box shows of `text`, and whether that is all of it.
QString ShownLines(const std::string& text, bool& whole) {
  whole = text.size() <= kShownWhole;
  if (whole) return FromDocumentLines(text);
  return FromDocumentLines(text.substr(0, kShownBeginning)) +
         QString(
             "\n\n[Only the beginning is shown: the whole text is %1 bytes long, too long for this box. "
             "It is kept whole, and printed and saved whole, but cannot be edited here.]")
             .arg(QLocale::system().toString(static_cast<qulonglong>(text.size())));
}

bool HasLineLongerThan(const QString& text, std::size_t longest) {
  qsizetype start = 0;
  while (start <= text.size()) {
    qsizetype end = text.indexOf('\n', start);
    if (end < 0) end = text.size();
    if (static_cast<std::size_t>(end - start) > longest) return true;
    start = end + 1;
  }
  return false;
}

// Long captions wrap, so that a prompt or a note fits the width its panel gives it.
bool WrapsCaption(const std::string& caption) {
  return caption.size() > 48 && caption.find(' ') != std::string::npos;
}

bool IsLeftPress(const QEvent& e) {
  return e.type() == QEvent::MouseButtonPress &&
         static_cast<const QMouseEvent&>(e).button() == Qt::LeftButton;
}

// The end of a click: the left button let go over the widget.
bool IsClickRelease(const QWidget& w, const QEvent& e) {
  if (e.type() != QEvent::MouseButtonRelease) return false;
  const auto& me = static_cast<const QMouseEvent&>(e);
  return me.button() == Qt::LeftButton && w.rect().contains(me.position().toPoint());
}

// An action that runs out of memory (opening, saving or printing a file larger than the machine can
// hold) is given up: what it was writing goes with it, so every file stays as it was, and a box says
// so instead of the program ending.
void EnterUnlessOutOfMemory(RenderContext& r, Control& c, const std::function<void()>& action) {
  try {
    r.Enter(c, action);
  } catch (const std::bad_alloc&) {
    QMessageBox box(QMessageBox::Critical, "Kelvaro 98 Error",
                    "There is not enough memory for this: it was given up, and no file was changed.",
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
  }
}

// Each `signal` of `sender` is a user's action on `c`: `action` (given the signal's arguments) runs
// the model's entry point.
template <class Sender, class Signal, class Action>
void OnUser(RenderContext& r, Control& c, Sender* sender, Signal signal, Action action) {
  QObject::connect(sender, signal, r.Lifetime(), [&r, &c, action](const auto&... args) {
    EnterUnlessOutOfMemory(r, c, [&] { action(args...); });
  });
}

// The strip of commands across the bottom of a page: the one control in the page's last row, a
// plain area across the whole page.
Control* BottomStrip(const Control& page) {
  Control* last = nullptr;
  bool alone = false;
  for (Control* child : page.children()) {
    if (last == nullptr || child->cell().row > last->cell().row) {
      last = child;
      alone = true;
    } else if (child->cell().row == last->cell().row) {
      alone = false;
    }
  }
  if (last == nullptr || !alone || last->kind() != ControlKind::kPage || last->cell().columnSpan >= 0)
    return nullptr;
  return last;
}

bool IsPageOfTabControl(const Control& c) {
  return c.kind() == ControlKind::kPage && c.parent() != nullptr && IsTabControl(*c.parent());
}

// A page of a tab control scrolls rather than squeezing its panels when the window is small; its
// strip of commands stays in view below the scrolling part. Its controls come when it is first in
// front (LayOutPage): the window starts with the one page it shows.
QWidget* ScrollingPage(RenderContext& r, Control& page) {
  auto* holder = new QWidget;
  auto* column = new QVBoxLayout(holder);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // The area is no stop of the Tab key: it has nothing of its own to take the keys.
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setWidget(r.Render(page, nullptr));
  column->addWidget(scroll, 1);
  return holder;
}

}  // namespace

void LayOutPage(RenderContext& r, Control& tabControl, int index) {
  auto* tabs = qobject_cast<QTabWidget*>(r.WidgetOf(tabControl));
  if (tabs == nullptr || index < 0 || index >= static_cast<int>(tabControl.children().size())) return;
  Control& page = *tabControl.children()[index];
  QWidget* contents = r.WidgetOf(page);
  if (contents == nullptr || contents->layout() != nullptr) return;
  r.LayOut(page, contents);
  if (Control* strip = BottomStrip(page))
    if (QWidget* w = r.WidgetOf(*strip)) {
      contents->layout()->removeWidget(w);
      tabs->widget(index)->layout()->addWidget(w);
      // Moved into a page that may be showing already, where it is hidden until told otherwise.
      r.Sync(*strip);
    }
}

namespace {

// Pages and frames: a container whose children are pages is a tab control, any other lays its
// children out in a grid on an area of its own.
class ContainerAdapter : public ControlAdapter {
 public:
  QWidget* Create(RenderContext& r, Control& c, QWidget* parent) const override {
    if (!IsTabControl(c)) {
      QWidget* area = CreateArea(parent);
      if (!IsPageOfTabControl(c)) r.LayOut(c, area);
      return area;
    }
    auto* tabs = new QTabWidget(parent);
    tabs->setAutoFillBackground(true);
    for (Control* page : c.children()) tabs->addTab(ScrollingPage(r, *page), QString());
    return tabs;
  }

  // The pages' captions and visibility live on the tab control, which is known only now.
  void Bind(RenderContext& r, Control& c, QWidget& w) const override {
    auto* tabs = qobject_cast<QTabWidget*>(&w);
    if (tabs == nullptr) return;
    for (Control* page : c.children()) r.Sync(*page);
    QObject::connect(tabs, &QTabWidget::currentChanged, r.Lifetime(),
                     [&r, &c](int index) { LayOutPage(r, c, index); });
    LayOutPage(r, c, tabs->currentIndex());
  }

 protected:
  virtual QWidget* CreateArea(QWidget* parent) const = 0;

  void SyncKind(RenderContext&, Control& c, QWidget& w, QPalette& palette) const override {
    if (qobject_cast<QTabWidget*>(&w) == nullptr) OwnBackground(c, w, palette);
  }
};

class PageAdapter : public ContainerAdapter {
 protected:
  QWidget* CreateArea(QWidget* parent) const override { return new QWidget(parent); }

  // A page of a tab control shows, hides and greys as its tab.
  void SyncShown(RenderContext& r, const Control& c, QWidget& w) const override {
    Control* parent = c.parent();
    auto* tabs = parent != nullptr ? qobject_cast<QTabWidget*>(r.WidgetOf(*parent)) : nullptr;
    if (tabs == nullptr) {
      ContainerAdapter::SyncShown(r, c, w);
      return;
    }
    const auto& pages = parent->children();
    const int index = static_cast<int>(std::find(pages.begin(), pages.end(), &c) - pages.begin());
    tabs->setTabText(index, FromAnsi(c.caption()));
    tabs->setTabVisible(index, c.visible());
    tabs->setTabEnabled(index, c.enabled());
    w.setEnabled(c.enabled());
  }

  // A form in a window of its own has its caption as the window's title.
  void SyncKind(RenderContext& r, Control& c, QWidget& w, QPalette& palette) const override {
    ContainerAdapter::SyncKind(r, c, w, palette);
    // (It may scroll inside its dialog.)
    QWidget* window = w.window();
    if (c.parent() == nullptr && (&w == window || qobject_cast<QDialog*>(window) != nullptr))
      window->setWindowTitle(FromMessage(c.caption()));
  }
};

class FrameAdapter : public ContainerAdapter {
 protected:
  QWidget* CreateArea(QWidget* parent) const override { return new QGroupBox(parent); }

  void SyncKind(RenderContext& r, Control& c, QWidget& w, QPalette& palette) const override {
    if (auto* group = qobject_cast<QGroupBox*>(&w)) {
      group->setTitle(FromAnsi(c.caption()));
      palette.setColor(QPalette::WindowText, Colour(c.foreColor(), QPalette::WindowText));
    }
    ContainerAdapter::SyncKind(r, c, w, palette);
  }
};

class LabelAdapter : public ControlAdapter {
 public:
  QWidget* Create(RenderContext&, Control&, QWidget* parent) const override { return new QLabel(parent); }

  bool Event(Control& c, QWidget& w, QEvent& e) const override {
    if (c.onClick) {
      // A clickable label takes the press, so that the release comes back to it.
      if (IsLeftPress(e)) return true;
      if (IsClickRelease(w, e)) {
        c.click();
        return false;
      }
    }
    return ControlAdapter::Event(c, w, e);
  }

 protected:
  void SyncKind(RenderContext&, Control& c, QWidget& w, QPalette& palette) const override {
    const auto& label = static_cast<const editor::Label&>(c);
    auto& l = static_cast<QLabel&>(w);
    // A label's caption doubles an ampersand that it shows, as a button's does.
    l.setText(FromAnsi(c.caption()).replace("&&", "&"));
    l.setTextFormat(Qt::PlainText);
    l.setAlignment(Alignment(label.alignment));
    l.setWordWrap(WrapsCaption(c.caption()));
    QFont font = l.font();
    font.setBold(label.bold);
    l.setFont(font);
    l.setCursor(c.onClick ? Qt::PointingHandCursor : Qt::ArrowCursor);
    palette.setColor(QPalette::WindowText, Colour(c.foreColor(), QPalette::WindowText));
    OwnBackground(c, l, palette);
  }
};

// The tip that holds a box's whole text, kept up to date with the text and the width; a tip that
// something else gave the box stays.
void TipWhenCut(QLineEdit& line) {
  static const char* const kWholeTextTip = "kelvaroWholeTextTip";
  if (!line.toolTip().isEmpty() && line.toolTip() != line.property(kWholeTextTip).toString()) return;
  const QString tip = WholeTextWidth(line) > line.width() ? line.text() : QString();
  line.setToolTip(tip);
  line.setProperty(kWholeTextTip, tip);
}

// A one-line box is a line edit, a multi-line box a plain text edit.
class TextBoxAdapter : public ControlAdapter {
 public:
  QWidget* Create(RenderContext&, Control& c, QWidget* parent) const override {
    if (!static_cast<editor::TextBox&>(c).multiLine) return new QLineEdit(parent);
    auto* edit = new QPlainTextEdit(parent);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setTabChangesFocus(true);
    return edit;
  }

  void Bind(RenderContext& r, Control& c, QWidget& w) const override {
    auto& box = static_cast<editor::TextBox&>(c);
    if (auto* line = qobject_cast<QLineEdit*>(&w)) {
      OnUser(r, box, line, &QLineEdit::textEdited, [&box](const QString& t) { box.setText(ToAnsi(t)); });
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&w)) {
      OnUser(r, box, plain, &QPlainTextEdit::textChanged, [&box, plain] {
        const std::string t = ToDocumentLines(plain->toPlainText());
        // Typing is limited to the box's length; a longer text set by a rule stays.
        if (box.maxLength > 0 && t.size() > static_cast<std::size_t>(box.maxLength) &&
            t.size() > box.text().size())
          return;
        box.setText(t);
      });
    }
  }

  // A click on a box is an event of its own; a double-click still selects the word under it.
  bool Event(Control& c, QWidget& w, QEvent& e) const override {
    if (c.onClick && IsClickRelease(w, e)) c.click();
    if (e.type() == QEvent::MouseButtonDblClick) c.dblClick();
    if (e.type() == QEvent::Resize && TakesSpareWidth(c)) TipWhenCut(static_cast<QLineEdit&>(w));
    return false;
  }

 protected:
  void SyncKind(RenderContext&, Control& c, QWidget& w, QPalette& palette) const override {
    const auto& box = static_cast<const editor::TextBox&>(c);
    // A locked box is read-only and shows it on the window's own background.
    const bool readOnly = box.readOnly || c.locked();
    palette.setColor(QPalette::Text, Colour(c.foreColor(), QPalette::Text));
    palette.setColor(QPalette::Base, c.locked() ? QApplication::palette().color(QPalette::Window)
                                                : Colour(c.backColor(), QPalette::Base));
    if (auto* line = qobject_cast<QLineEdit*>(&w)) {
      const QString text = FromAnsi(box.text());
      // A rule may set a text longer than the box lets the user type.
      line->setMaxLength(box.maxLength > 0 ? std::max<int>(box.maxLength, static_cast<int>(text.size()))
                                           : 32767);
      // Wide enough for the longest text the user may type, and a read-only box in one column for
      // the value it shows, up to a line's worth; a box across columns gets its width from the row.
      const QFontMetrics metrics = line->fontMetrics();
      const bool spans = TakesSpareWidth(c);
      int width = box.maxLength > 0 ? metrics.averageCharWidth() * std::min(box.maxLength, 48) : 0;
      if (spans) width = std::max(width, metrics.averageCharWidth() * 24);
      if (box.readOnly && !spans)
        width = std::max(width, std::min(metrics.horizontalAdvance(text), metrics.averageCharWidth() * 64));
      // Only ever wider, so that the page does not shift while values change.
      if (width + 14 > line->minimumWidth()) line->setMinimumWidth(width + 14);
      if (line->text() != text) line->setText(text);
      line->setReadOnly(readOnly);
      line->setAlignment(Alignment(box.alignment));
      if (spans) TipWhenCut(*line);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&w)) {
      bool whole = true;
      const QString text = ShownLines(box.text(), whole);
      if (plain->toPlainText() != text) {
        // Emptied first, so that the old text is never laid out again in the new wrap mode.
        plain->clear();
        plain->setLineWrapMode(HasLineLongerThan(text, kLongestWrappedLine) ? QPlainTextEdit::NoWrap
                                                                            : QPlainTextEdit::WidgetWidth);
        plain->setPlainText(text);
      }
      plain->setReadOnly(readOnly || !whole);
    }
  }
};

// Buttons, check boxes and options: a `Widget` that shows the caption and whose click is the user's
// action, which `Clicked` gives to the model's entry point.
template <class Widget>
class ClickAdapter : public ControlAdapter {
 public:
  QWidget* Create(RenderContext&, Control&, QWidget* parent) const override {
    auto* widget = new Widget(parent);
    Prepare(*widget);
    return widget;
  }

  void Bind(RenderContext& r, Control& c, QWidget& w) const override {
    auto* widget = static_cast<Widget*>(&w);
    OnUser(r, c, widget, &QAbstractButton::clicked, [this, &c, widget](bool) { Clicked(c, *widget); });
  }

 protected:
  virtual void Prepare(Widget& widget) const = 0;
  virtual void Clicked(Control& c, const Widget& widget) const = 0;
  // The value and colours.
  virtual void SyncValue(const Control& c, Widget& widget, QPalette& palette) const = 0;

  void SyncKind(RenderContext&, Control& c, QWidget& w, QPalette& palette) const final {
    auto& widget = static_cast<Widget&>(w);
    widget.setText(FromAnsi(c.caption()));
    SyncValue(c, widget, palette);
  }
};

class CheckBoxAdapter : public ClickAdapter<TwoStateClickBox> {
 protected:
  void Prepare(TwoStateClickBox& box) const override { box.setTristate(true); }

  void Clicked(Control& c, const TwoStateClickBox& box) const override {
    static_cast<editor::CheckBox&>(c).setValue(
        box.checkState() == Qt::Checked ? editor::CheckBox::kChecked : editor::CheckBox::kUnchecked);
  }

  void SyncValue(const Control& c, TwoStateClickBox& box, QPalette& palette) const override {
    const int v = static_cast<const editor::CheckBox&>(c).value();
    box.setCheckState(v == editor::CheckBox::kChecked  ? Qt::Checked
                      : v == editor::CheckBox::kGrayed ? Qt::PartiallyChecked
                                                       : Qt::Unchecked);
    palette.setColor(QPalette::WindowText, Colour(c.foreColor(), QPalette::WindowText));
  }
};

class OptionButtonAdapter : public ClickAdapter<QRadioButton> {
 protected:
  // The model clears the other options of a group; Qt's own exclusivity would fight it.
  void Prepare(QRadioButton& option) const override { option.setAutoExclusive(false); }

  void Clicked(Control& c, const QRadioButton&) const override {
    static_cast<editor::OptionButton&>(c).setValue(true);
  }

  void SyncValue(const Control& c, QRadioButton& option, QPalette& palette) const override {
    option.setChecked(static_cast<const editor::OptionButton&>(c).value());
    palette.setColor(QPalette::WindowText, Colour(c.foreColor(), QPalette::WindowText));
  }
};

class ButtonAdapter : public ClickAdapter<CommandButton> {
 protected:
  // Return in a form's dialog presses the button that has the focus, not one of its own choice.
  void Prepare(CommandButton& button) const override { button.setAutoDefault(false); }

  void Clicked(Control& c, const CommandButton&) const override { c.click(); }

  void SyncValue(const Control& c, CommandButton&, QPalette& palette) const override {
    palette.setColor(QPalette::ButtonText, Colour(c.foreColor(), QPalette::ButtonText));
    palette.setColor(QPalette::Button, Colour(c.backColor(), QPalette::Button));
  }
};

class ComboBoxAdapter : public ControlAdapter {
 public:
  QWidget* Create(RenderContext&, Control&, QWidget* parent) const override { return new QComboBox(parent); }

  void Bind(RenderContext& r, Control& c, QWidget& w) const override {
    auto& list = static_cast<editor::ComboBox&>(c);
    OnUser(r, list, static_cast<QComboBox*>(&w), &QComboBox::activated,
           [&list](int index) { list.setListIndex(index); });
  }

 protected:
  void SyncKind(RenderContext& r, Control& c, QWidget& w, QPalette& palette) const override {
    auto& list = static_cast<editor::ComboBox&>(c);
    auto& combo = static_cast<QComboBox&>(w);
    QStringList items;
    for (const std::string& item : list.items()) items << FromAnsi(item);
    QStringList shown;
    for (int i = 0; i < combo.count(); ++i) shown << combo.itemText(i);
    if (shown != items) {
      combo.clear();
      combo.addItems(items);
      combo.setFont(ListFont(items));
    }
    // The text part is a line edit of its own, made when the list gets one.
    if (combo.isEditable() != list.hasTextPart) {
      combo.setEditable(list.hasTextPart);
      if (list.hasTextPart)
        OnUser(r, list, combo.lineEdit(), &QLineEdit::textEdited,
               [&list](const QString& t) { list.setText(ToAnsi(t)); });
    }
    combo.setCurrentIndex(list.listIndex());
    if (list.hasTextPart && combo.currentText() != FromAnsi(list.text()))
      combo.setEditText(FromAnsi(list.text()));
    palette.setColor(QPalette::Text, Colour(c.foreColor(), QPalette::Text));
    palette.setColor(QPalette::ButtonText, Colour(c.foreColor(), QPalette::ButtonText));
  }
};

}  // namespace

bool TakesSpareWidth(const Control& c) {
  return c.kind() == ControlKind::kTextBox && !static_cast<const editor::TextBox&>(c).multiLine &&
         c.cell().columnSpan != 1;
}

void ControlAdapter::Bind(RenderContext&, Control&, QWidget&) const {}

void ControlAdapter::Sync(RenderContext& r, Control& c, QWidget& w) const {
  QPalette palette = w.palette();
  SyncShown(r, c, w);
  SyncKind(r, c, w, palette);
  w.setPalette(palette);
}

void ControlAdapter::SyncShown(RenderContext&, const Control& c, QWidget& w) const {
  // A window shows and hides by whoever made it (a form's dialog by its host).
  if (!w.isWindow()) w.setVisible(c.visible());
  // A locked text box stays enabled, read-only, so that its text can still be selected and read.
  w.setEnabled(c.enabled() && (!c.locked() || c.kind() == editor::ControlKind::kTextBox));
  // The model's tip stands before the whole text of a cut-off box, which comes back once it is cleared.
  static const char* const kModelTip = "kelvaroModelTip";
  const QString tip = FromAnsi(c.toolTip());
  const QString before = w.property(kModelTip).toString();
  if (tip == before) return;
  w.setProperty(kModelTip, tip);
  if (!tip.isEmpty() || w.toolTip() == before) w.setToolTip(tip);
  if (auto* line = qobject_cast<QLineEdit*>(&w); line != nullptr && tip.isEmpty()) TipWhenCut(*line);
}

bool ControlAdapter::Event(Control& c, QWidget&, QEvent& e) const {
  if (e.type() != QEvent::MouseButtonDblClick || !c.onDblClick) return false;
  c.dblClick();
  return true;
}

const ControlAdapter& AdapterFor(ControlKind kind) {
  static const PageAdapter page;
  static const FrameAdapter frame;
  static const LabelAdapter label;
  static const TextBoxAdapter textBox;
  static const CheckBoxAdapter checkBox;
  static const OptionButtonAdapter optionButton;
  static const ComboBoxAdapter comboBox;
  static const ButtonAdapter button;
  static const std::map<ControlKind, const ControlAdapter*> byKind = {
      {ControlKind::kPage, &page},         {ControlKind::kFrame, &frame},
      {ControlKind::kLabel, &label},       {ControlKind::kTextBox, &textBox},
      {ControlKind::kCheckBox, &checkBox}, {ControlKind::kOptionButton, &optionButton},
      {ControlKind::kComboBox, &comboBox}, {ControlKind::kButton, &button},
  };
  return *byKind.at(kind);
}

}  // namespace gui
