// Turns the form model into Qt widgets and keeps the two in step, with no code for any one field.
//
// Every control becomes one widget whose objectName is the control's documented name. A user's edit
// goes in through the model's own entry points (setText, setValue, setListIndex, click), which run the
// control's rule; every change of the model, by a rule or by the user, comes back through the observer
// and is written into the widget under a guard, so that writing it raises no second change. What a
// control becomes and how it is bound is the adapter of its kind (control_adapters.h).
//
// The renderer lets go of a control when its widget is deleted, and its connections end with it, so
// that widgets and the renderer may go in either order while the model stays.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <unordered_map>
#include <vector>

#include "editor/controls.h"
#include "gui/control_adapters.h"

class QGridLayout;

namespace gui {

class FormRenderer : private editor::ControlObserver, private RenderContext {
 public:
  FormRenderer();
  ~FormRenderer() override;
  FormRenderer(const FormRenderer&) = delete;
  FormRenderer& operator=(const FormRenderer&) = delete;

  // The widget of `control` and of everything inside it. A page is a plain area; a container whose
  // children are pages is a tab control; a frame is a group box; containers lay their children out in
  // a grid by their cells.
  QWidget* Render(editor::Control& control, QWidget* parent = nullptr) override;
  // Lays the children of `container` out in a grid on `area`, a widget the caller made (a window
  // that draws its own background, a dialog), and binds `area` to the container.
  QGridLayout* RenderInto(editor::Control& container, QWidget* area);

  QWidget* WidgetOf(const editor::Control& control) const override;
  // A tab control's pages are laid out when first in front; this lays out those that are not yet.
  void LayOutEveryPage(editor::Control& tabControl);

 private:
  class Events;

  void ControlChanged(editor::Control& control) override;
  void LayOut(editor::Control& container, QWidget* area) override;
  void Sync(editor::Control& control) override;
  void Enter(editor::Control& control, const std::function<void()>& action) override;
  QObject* Lifetime() override;

  // Gives the spare height of `container`, laid out in `grid`, to the rows that show more for it.
  void ShareHeight(const editor::Control& container, QGridLayout& grid);
  void Watch(editor::Control& control, QWidget* widget);
  // Mouse events on `target` go to the adapter of `control`.
  void WatchMouse(editor::Control& control, QObject* target);

  std::unordered_map<editor::Control*, QPointer<QWidget>> widgets_;
  std::unordered_map<const editor::Control*, std::vector<int>> stretchedRows_;
  Events* events_;
  int syncing_ = 0;
};

}  // namespace gui
