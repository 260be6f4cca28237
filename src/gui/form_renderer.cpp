#include "gui/form_renderer.h"

// Qt
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>

// Std
#include <algorithm>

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

bool IsTabControl(const Control& c) {
  const auto& kids = c.children();
  return !kids.empty() && std::all_of(kids.begin(), kids.end(),
                                      [](const Control* k) { return k->kind() == ControlKind::kPage; });
}

QColor Colour(editor::Rgb c, QPalette::ColorRole systemRole) {
  if (c.system) return QApplication::palette().color(systemRole);
  return QColor(c.r, c.g, c.b);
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

// Multi-line texts break lines with CR LF in the document.
QString FromDocumentLines(const std::string& text) {
  return FromAnsi(text).replace("\r\n", "\n").replace('\r', '\n');
}
std::string ToDocumentLines(const QString& text) {
  return ToAnsi(QString(text).replace('\n', "\r\n"));
}

// Long captions wrap, so that a prompt or a note fits the width its panel gives it.
bool WrapsCaption(const std::string& caption) {
  return caption.size() > 48 && caption.find(' ') != std::string::npos;
}

}  // namespace

// Clicks and double-clicks that are events of their own (on labels, frames and text boxes); the
// clicks of buttons, check boxes, options and lists are their value changes and come by signal.
class FormRenderer::Events : public QObject {
 public:
  std::unordered_map<QObject*, Control*> controls;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto it = controls.find(watched);
    if (it == controls.end()) return false;
    Control& c = *it->second;
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool clickable =
        c.onClick && (c.kind() == ControlKind::kLabel || c.kind() == ControlKind::kTextBox);
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        // A clickable label takes the press, so that the release comes back to it.
        return clickable && c.kind() == ControlKind::kLabel &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
      case QEvent::MouseButtonRelease: {
        const auto* me = static_cast<QMouseEvent*>(event);
        if (clickable && me->button() == Qt::LeftButton && widget != nullptr &&
            widget->rect().contains(me->position().toPoint()))
          c.click();
        return false;
      }
      case QEvent::MouseButtonDblClick:
        if (c.onDblClick) {
          c.dblClick();
          return c.kind() != ControlKind::kTextBox;
        }
        return false;
      default:
        return false;
    }
  }
};

FormRenderer::FormRenderer() : events_(new Events) {}

FormRenderer::~FormRenderer() {
  for (Control* c : watched_) c->removeObserver(this);
  delete events_;
}

QWidget* FormRenderer::WidgetOf(const Control& control) const {
  const auto it = widgets_.find(&control);
  return it == widgets_.end() ? nullptr : it->second.data();
}

QWidget* FormRenderer::Render(Control& control, QWidget* parent) {
  QWidget* w = Create(control, parent);
  w->setObjectName(QString::fromStdString(control.name()));
  Watch(control, w);
  Bind(control, w);
  Sync(control);
  // The pages' captions and visibility live on the tab control, which exists only now.
  if (qobject_cast<QTabWidget*>(w) != nullptr)
    for (Control* page : control.children()) Sync(*page);
  return w;
}

QGridLayout* FormRenderer::RenderInto(Control& container, QWidget* area) {
  area->setObjectName(QString::fromStdString(container.name()));
  Watch(container, area);
  LayOut(container, area);
  Sync(container);
  return qobject_cast<QGridLayout*>(area->layout());
}

void FormRenderer::Watch(Control& control, QWidget* widget) {
  widgets_[&control] = widget;
  control.addObserver(this);
  watched_.push_back(&control);
  events_->controls[widget] = &control;
  widget->installEventFilter(events_);
  if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
    events_->controls[plain->viewport()] = &control;
    plain->viewport()->installEventFilter(events_);
  }
}

void FormRenderer::LayOut(Control& container, QWidget* area) {
  auto* grid = new QGridLayout(area);
  std::vector<bool> used;
  for (Control* child : container.children()) {
    const editor::Cell& cell = child->cell();
    grid->addWidget(Render(*child, area), cell.row, cell.column, cell.rowSpan, cell.columnSpan);
    if (used.size() < static_cast<std::size_t>(cell.row + cell.rowSpan)) used.resize(cell.row + cell.rowSpan);
    std::fill_n(used.begin() + cell.row, cell.rowSpan, true);
  }
  // Spare height goes into the first empty row between the contents (a page's panels stay at the
  // top and its buttons at the bottom), or below the last row.
  const auto gap = std::find(used.begin(), used.end(), false);
  grid->setRowStretch(static_cast<int>(gap - used.begin()), 1);
}

QWidget* FormRenderer::Create(Control& c, QWidget* parent) {
  switch (c.kind()) {
    case ControlKind::kPage:
    case ControlKind::kFrame: {
      if (IsTabControl(c)) {
        auto* tabs = new QTabWidget(parent);
        tabs->setAutoFillBackground(true);
        for (Control* page : c.children()) {
          // A page scrolls rather than squeezing its panels when the window is small.
          auto* scroll = new QScrollArea;
          scroll->setWidgetResizable(true);
          scroll->setFrameShape(QFrame::NoFrame);
          scroll->setWidget(Render(*page));
          tabs->addTab(scroll, QString());
        }
        return tabs;
      }
      QWidget* area = c.kind() == ControlKind::kFrame ? new QGroupBox(parent) : new QWidget(parent);
      LayOut(c, area);
      return area;
    }
    case ControlKind::kLabel:
      return new QLabel(parent);
    case ControlKind::kTextBox:
      if (static_cast<editor::TextBox&>(c).multiLine) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setTabChangesFocus(true);
        return edit;
      }
      return new QLineEdit(parent);
    case ControlKind::kCheckBox: {
      auto* box = new TwoStateClickBox(parent);
      box->setTristate(true);
      return box;
    }
    case ControlKind::kOptionButton: {
      // The model clears the other options of a group; Qt's own exclusivity would fight it.
      auto* option = new QRadioButton(parent);
      option->setAutoExclusive(false);
      return option;
    }
    case ControlKind::kComboBox:
      return new QComboBox(parent);
    case ControlKind::kButton:
      return new QPushButton(parent);
  }
  return new QWidget(parent);
}

template <class F>
void FormRenderer::Enter(Control& control, F&& action) {
  if (syncing_ > 0) return;
  action();
  Sync(control);
}

void FormRenderer::Bind(Control& c, QWidget* w) {
  switch (c.kind()) {
    case ControlKind::kTextBox: {
      auto& box = static_cast<editor::TextBox&>(c);
      if (auto* line = qobject_cast<QLineEdit*>(w)) {
        QObject::connect(line, &QLineEdit::textEdited, line,
                         [this, &box](const QString& t) { Enter(box, [&] { box.setText(ToAnsi(t)); }); });
      } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        QObject::connect(plain, &QPlainTextEdit::textChanged, plain, [this, &box, plain] {
          Enter(box, [&] {
            const std::string t = ToDocumentLines(plain->toPlainText());
            // Typing is limited to the box's length; a longer text set by a rule stays.
            if (box.maxLength > 0 && t.size() > static_cast<std::size_t>(box.maxLength) &&
                t.size() > box.text().size())
              return;
            box.setText(t);
          });
        });
      }
      break;
    }
    case ControlKind::kCheckBox: {
      auto& box = static_cast<editor::CheckBox&>(c);
      auto* check = static_cast<QCheckBox*>(w);
      QObject::connect(check, &QCheckBox::clicked, check, [this, &box, check] {
        Enter(box, [&] {
          box.setValue(check->checkState() == Qt::Checked ? editor::CheckBox::kChecked
                                                          : editor::CheckBox::kUnchecked);
        });
      });
      break;
    }
    case ControlKind::kOptionButton: {
      auto& option = static_cast<editor::OptionButton&>(c);
      auto* radio = static_cast<QRadioButton*>(w);
      QObject::connect(radio, &QRadioButton::clicked, radio,
                       [this, &option] { Enter(option, [&] { option.setValue(true); }); });
      break;
    }
    case ControlKind::kComboBox: {
      auto& list = static_cast<editor::ComboBox&>(c);
      auto* combo = static_cast<QComboBox*>(w);
      QObject::connect(combo, &QComboBox::activated, combo,
                       [this, &list](int index) { Enter(list, [&] { list.setListIndex(index); }); });
      break;
    }
    case ControlKind::kButton: {
      auto* button = static_cast<QPushButton*>(w);
      QObject::connect(button, &QPushButton::clicked, button, [this, &c] { Enter(c, [&] { c.click(); }); });
      break;
    }
    default:
      break;
  }
}

void FormRenderer::ControlChanged(Control& control) {
  Sync(control);
}

void FormRenderer::Sync(Control& c) {
  QWidget* w = WidgetOf(c);
  if (w == nullptr) return;
  ++syncing_;
  const QString caption = FromAnsi(c.caption());
  QPalette palette = w->palette();

  // A page shows and hides as a tab of its tab control; everything else as a widget.
  Control* parent = c.parent();
  QTabWidget* tabs = parent != nullptr ? qobject_cast<QTabWidget*>(WidgetOf(*parent)) : nullptr;
  if (c.kind() == ControlKind::kPage && tabs != nullptr) {
    const auto& pages = parent->children();
    const int index = static_cast<int>(std::find(pages.begin(), pages.end(), &c) - pages.begin());
    tabs->setTabText(index, caption);
    tabs->setTabVisible(index, c.visible());
    tabs->setTabEnabled(index, c.enabled());
  } else if (!w->isWindow()) {
    w->setVisible(c.visible());
  }
  w->setEnabled(c.enabled());

  switch (c.kind()) {
    case ControlKind::kPage:
    case ControlKind::kFrame:
      if (auto* group = qobject_cast<QGroupBox*>(w)) {
        group->setTitle(caption);
        palette.setColor(QPalette::WindowText, Colour(c.foreColor(), QPalette::WindowText));
      }
      // A panel of its own colour; by default it shows what lies behind it.
      if (qobject_cast<QTabWidget*>(w) == nullptr) {
        w->setAutoFillBackground(!c.backColor().system);
        if (!c.backColor().system)
          palette.setColor(QPalette::Window, Colour(c.backColor(), QPalette::Window));
      }
      break;
    case ControlKind::kLabel: {
      const auto& label = static_cast<const editor::Label&>(c);
      auto* l = static_cast<QLabel*>(w);
      l->setText(caption);
      l->setTextFormat(Qt::PlainText);
      l->setAlignment(Alignment(label.alignment));
      l->setWordWrap(WrapsCaption(c.caption()));
      QFont font = l->font();
      font.setBold(label.bold);
      l->setFont(font);
      l->setCursor(c.onClick ? Qt::PointingHandCursor : Qt::ArrowCursor);
      palette.setColor(QPalette::WindowText, Colour(c.foreColor(), QPalette::WindowText));
      l->setAutoFillBackground(!c.backColor().system);
      if (!c.backColor().system) palette.setColor(QPalette::Window, Colour(c.backColor(), QPalette::Window));
      break;
    }
    case ControlKind::kTextBox: {
      const auto& box = static_cast<const editor::TextBox&>(c);
      palette.setColor(QPalette::Text, Colour(c.foreColor(), QPalette::Text));
      palette.setColor(QPalette::Base, Colour(c.backColor(), QPalette::Base));
      if (auto* line = qobject_cast<QLineEdit*>(w)) {
        const QString text = FromAnsi(box.text());
        // A rule may set a text longer than the box lets the user type.
        line->setMaxLength(box.maxLength > 0 ? std::max<int>(box.maxLength, static_cast<int>(text.size()))
                                             : 32767);
        // Wide enough for the longest text the user may type, and a read-only box for the value it
        // shows, up to a line's worth.
        const QFontMetrics metrics = line->fontMetrics();
        int width = box.maxLength > 0 ? metrics.averageCharWidth() * std::min(box.maxLength, 48) : 0;
        if (box.readOnly)
          width = std::max(width, std::min(metrics.horizontalAdvance(text), metrics.averageCharWidth() * 64));
        // Only ever wider, so that the page does not shift while values change.
        if (width + 14 > line->minimumWidth()) line->setMinimumWidth(width + 14);
        if (line->text() != text) line->setText(text);
        line->setReadOnly(box.readOnly);
        line->setAlignment(Alignment(box.alignment));
      } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        const QString text = FromDocumentLines(box.text());
        if (plain->toPlainText() != text) plain->setPlainText(text);
        plain->setReadOnly(box.readOnly);
      }
      break;
    }
    case ControlKind::kCheckBox: {
      auto* check = static_cast<QCheckBox*>(w);
      check->setText(caption);
      const int v = static_cast<const editor::CheckBox&>(c).value();
      check->setCheckState(v == editor::CheckBox::kChecked  ? Qt::Checked
                           : v == editor::CheckBox::kGrayed ? Qt::PartiallyChecked
                                                            : Qt::Unchecked);
      palette.setColor(QPalette::WindowText, Colour(c.foreColor(), QPalette::WindowText));
      break;
    }
    case ControlKind::kOptionButton: {
      auto* radio = static_cast<QRadioButton*>(w);
      radio->setText(caption);
      radio->setChecked(static_cast<const editor::OptionButton&>(c).value());
      palette.setColor(QPalette::WindowText, Colour(c.foreColor(), QPalette::WindowText));
      break;
    }
    case ControlKind::kComboBox: {
      const auto& list = static_cast<const editor::ComboBox&>(c);
      auto* combo = static_cast<QComboBox*>(w);
      QStringList items;
      for (const std::string& item : list.items()) items << FromAnsi(item);
      QStringList shown;
      for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
      if (shown != items) {
        combo->clear();
        combo->addItems(items);
      }
      if (combo->isEditable() != list.hasTextPart) {
        combo->setEditable(list.hasTextPart);
        if (list.hasTextPart) {
          auto& model = const_cast<editor::ComboBox&>(list);
          QObject::connect(
              combo->lineEdit(), &QLineEdit::textEdited, combo,
              [this, &model](const QString& t) { Enter(model, [&] { model.setText(ToAnsi(t)); }); });
        }
      }
      combo->setCurrentIndex(list.listIndex());
      if (list.hasTextPart && combo->currentText() != FromAnsi(list.text()))
        combo->setEditText(FromAnsi(list.text()));
      palette.setColor(QPalette::Text, Colour(c.foreColor(), QPalette::Text));
      palette.setColor(QPalette::ButtonText, Colour(c.foreColor(), QPalette::ButtonText));
      break;
    }
    case ControlKind::kButton:
      static_cast<QPushButton*>(w)->setText(caption);
      palette.setColor(QPalette::ButtonText, Colour(c.foreColor(), QPalette::ButtonText));
      palette.setColor(QPalette::Button, Colour(c.backColor(), QPalette::Button));
      break;
  }
  w->setPalette(palette);
  --syncing_;
}

}  // namespace gui
