// The window's secondary forms: each open form is a modal dialog over the window, or over the form
// it was opened from, laid out by the form renderer from the form's page.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <vector>

#include "editor/modal_forms.h"

namespace gui {

// Sizes a form's dialog to show the whole form, or where `room` is smaller, to `room` with the form
// scrolling inside it.
void FitFormDialog(QDialog& dialog, QSize room);

class QtFormHost : public editor::FormHost {
 public:
  QtFormHost() = default;
  // Closes the forms still open; their model must still be there.
  ~QtFormHost() override;
  QtFormHost(const QtFormHost&) = delete;
  QtFormHost& operator=(const QtFormHost&) = delete;

  // Forms are modal over `window` (none: application-modal, centred on the screen).
  void SetWindow(QWidget* window) { window_ = window; }

  // Renders `form` afresh into a dialog titled by its caption and shows it; returns at once.
  void ShowModal(editor::Page& form) override;
  // Hides the form's dialog and deletes it once control is back in the event loop: the close
  // usually comes from a click on the dialog's own button, whose handler is still running.
  void CloseModal(editor::Page& form) override;

  // After each action of the user in a form's dialog, with everything its rules did.
  std::function<void()> onUserAction;

 private:
  struct Shown {
    editor::Page* form;
    QPointer<QDialog> dialog;
  };
  std::vector<Shown>::iterator Find(const editor::Page& form);

  QPointer<QWidget> window_;
  std::vector<Shown> shown_;  // in the order they were opened
};

}  // namespace gui
