// Turns the form model into Qt widgets and keeps the two in step, with no code for any one field.
//
// Every control becomes one widget whose objectName is the control's documented name. A user's edit
// goes in through the model's own entry points (setText, setValue, setListIndex, click), which run the
// control's rule; every change of the model, by a rule or by the user, comes back through the observer
// and is written into the widget under a guard, so that writing it raises no second change.
#pragma once

#include <QPointer>
#include <QWidget>
#include <unordered_map>
#include <vector>

#include "editor/controls.h"

class QGridLayout;

namespace gui {

class FormRenderer : private editor::ControlObserver {
 public:
  FormRenderer();
  ~FormRenderer() override;
  FormRenderer(const FormRenderer&) = delete;
  FormRenderer& operator=(const FormRenderer&) = delete;

  // The widget of `control` and of everything inside it. A page is a plain area; a container whose
  // children are pages is a tab control; a frame is a group box; containers lay their children out in
  // a grid by their cells.
  QWidget* Render(editor::Control& control, QWidget* parent = nullptr);
  // Lays the children of `container` out in a grid on `area`, a widget the caller made (a window
  // that draws its own background), and binds `area` to the container.
  QGridLayout* RenderInto(editor::Control& container, QWidget* area);

  QWidget* WidgetOf(const editor::Control& control) const;

 private:
  class Events;

  void ControlChanged(editor::Control& control) override;
  QWidget* Create(editor::Control& control, QWidget* parent);
  void LayOut(editor::Control& container, QWidget* area);
  void Bind(editor::Control& control, QWidget* widget);
  void Watch(editor::Control& control, QWidget* widget);
  // Model to widget, under the guard.
  void Sync(editor::Control& control);
  // A user's action: the model's entry point, then the widget shows what the rule left.
  template <class F>
  void Enter(editor::Control& control, F&& action);

  std::unordered_map<const editor::Control*, QPointer<QWidget>> widgets_;
  std::vector<editor::Control*> watched_;
  Events* events_;
  int syncing_ = 0;
};

}  // namespace gui
