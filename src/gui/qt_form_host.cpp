#include "gui/qt_form_host.h"

// Qt
#include <QCloseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

// Std
#include <algorithm>

#include "gui/form_renderer.h"

namespace gui {
namespace {

// A form's window. Its close control and Escape only ask the form, which answers with its own
// command (its Back or EXIT) or not at all; the dialog goes when the model closes the form.
// The form scrolls inside it, so that it fits a screen smaller than the form (FitFormDialog).
class FormDialog : public QDialog {
 public:
  FormDialog(editor::Page& form, QWidget* parent, std::function<void()> onUserAction)
      : QDialog(parent), form_(form) {
    setObjectName(QString::fromStdString(form.name()));
    renderer_.onUserAction = std::move(onUserAction);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("formScroll");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The area is no stop of the Tab key: it has nothing of its own to take the keys.
    scroll->setFocusPolicy(Qt::NoFocus);
    column->addWidget(scroll);
    // Inside the dialog before it is rendered, so that the form's caption reaches the dialog's title.
    auto* contents = new QWidget(scroll);
    renderer_.RenderInto(form, contents);
    if (form.defaultButton != nullptr)
      if (auto* button = qobject_cast<QPushButton*>(renderer_.WidgetOf(*form.defaultButton)))
        button->setDefault(true);
    contents->setObjectName("formContents");
    scroll->setWidget(contents);
    const QScreen* shown = parent != nullptr ? parent->screen() : screen();
    FitFormDialog(*this, shown != nullptr ? shown->availableSize() * 0.95 : QSize(1024, 768));
  }

  // Escape.
  void reject() override { RequestClose(); }

 protected:
  void closeEvent(QCloseEvent* event) override {
    RequestClose();
    // Accepted only when the form has closed itself, so that closing every window at the end of the
    // program goes on past it.
    event->setAccepted(isHidden());
  }

 private:
  void RequestClose() {
    if (form_.onCloseRequest) form_.onCloseRequest();
  }

  editor::Page& form_;
  // A member, so that it goes before the widgets it binds: nothing of the dialog reaches the model
  // once the dialog is being deleted.
  FormRenderer renderer_;
};

// Shows `dialog` modally over its parent window, or over the whole program when it has none.
void ShowModalOverParent(QDialog& dialog) {
  dialog.setWindowModality(dialog.parentWidget() != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
  dialog.show();
}

}  // namespace

void FitFormDialog(QDialog& dialog, QSize room) {
  auto* scroll = dialog.findChild<QScrollArea*>("formScroll");
  if (scroll == nullptr || scroll->widget() == nullptr) return;
  const QWidget& form = *scroll->widget();
  // The form takes the room it asks for where there is that much; it scrolls only one way where
  // even its smallest size does not fit, and the scroll bar then takes room the other way.
  const QSize least = form.minimumSizeHint();
  const int bar = dialog.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  QSize size = form.sizeHint().boundedTo(room);
  if (least.width() > room.width()) size.rheight() += bar;
  if (least.height() > room.height()) size.rwidth() += bar;
  dialog.resize(size.expandedTo(least).boundedTo(room));
}

QtFormHost::~QtFormHost() {
  // The top first: a form's dialog owns the dialogs opened over it.
  for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) delete it->dialog.data();
}

std::vector<QtFormHost::Shown>::iterator QtFormHost::Find(const editor::Page& form) {
  return std::find_if(shown_.begin(), shown_.end(), [&form](const Shown& s) { return s.form == &form; });
}

void QtFormHost::ShowModal(editor::Page& form) {
  const auto it = Find(form);
  if (it != shown_.end() && it->dialog != nullptr) {
    it->dialog->raise();
    it->dialog->activateWindow();
    return;
  }
  if (it != shown_.end()) shown_.erase(it);  // its dialog went with the window it was over

  // Over the form on top, so that the forms below it take no input either.
  QWidget* over = window_;
  for (const Shown& s : shown_)
    if (s.dialog != nullptr) over = s.dialog;
  auto* dialog = new FormDialog(form, over, onUserAction);
  shown_.push_back({&form, dialog});
  ShowModalOverParent(*dialog);
}

void QtFormHost::CloseModal(editor::Page& form) {
  const auto it = Find(form);
  if (it == shown_.end()) return;
  const QPointer<QDialog> dialog = it->dialog;
  shown_.erase(it);
  if (dialog == nullptr) return;
  dialog->hide();
  // Forms opened over this one stay open, over the one below it.
  for (const Shown& s : shown_) {
    if (s.dialog == nullptr || s.dialog->parentWidget() != dialog) continue;
    s.dialog->setParent(dialog->parentWidget(), s.dialog->windowFlags());
    ShowModalOverParent(*s.dialog);
  }
  dialog->deleteLater();
}

}  // namespace gui
