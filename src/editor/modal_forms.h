// Secondary windows (the record 1100 window, the recalculation options) are forms of the same model:
// a page with no parent, shown modally over the main window. While one is open, only its controls
// take input; closing it gives input back to the form below.
#pragma once

#include <algorithm>
#include <vector>

#include "editor/controls.h"

namespace editor {

// What shows a modal form on screen: the window front end as a modal dialog over the main window.
// Showing returns at once; the form stays on screen until it is closed, so the same code runs
// behind the window and behind the command line, which has no screen to show it on.
class FormHost {
 public:
  virtual ~FormHost() = default;
  virtual void ShowModal(Page& form) = 0;
  virtual void CloseModal(Page& form) = 0;
};

class ModalForms {
 public:
  // Without a host (the command line, the tests) forms open and close in the model only.
  void SetHost(FormHost* host) { host_ = host; }

  // Shows `form` over whatever is open; a form already open stays where it is.
  void Open(Page& form) {
    if (isOpen(form)) return;
    open_.push_back(&form);
    form.setVisible(true);
    if (host_ != nullptr) host_->ShowModal(form);
  }
  void Close(Page& form) {
    const auto it = std::find(open_.begin(), open_.end(), &form);
    if (it == open_.end()) return;
    open_.erase(it);
    form.setVisible(false);
    if (host_ != nullptr) host_->CloseModal(form);
  }
  bool isOpen(const Page& form) const { return std::find(open_.begin(), open_.end(), &form) != open_.end(); }
  // The form that takes input now; null while only the main window is open.
  Page* active() const { return open_.empty() ? nullptr : open_.back(); }

 private:
  FormHost* host_ = nullptr;
  std::vector<Page*> open_;
};

// The form a control belongs to: the container at the top of its parents.
inline const Control& FormOf(const Control& control) {
  const Control* top = &control;
  while (top->parent() != nullptr) top = top->parent();
  return *top;
}

}  // namespace editor
