// One adapter per kind of control: the widget it becomes, how the user's edits of that widget reach
// the model, how the model is written back into it, and the mouse events that are the control's own.
// The renderer holds what all kinds share (the guard, the observer, the grid) and asks the adapter of
// a control's kind for the rest, so that a new kind of control is one adapter in the table.
#pragma once

#include <functional>

#include "editor/controls.h"

class QEvent;
class QObject;
class QPalette;
class QWidget;

namespace gui {

// What an adapter asks of the renderer that drives it.
class RenderContext {
 public:
  // The widget of `control` and of everything inside it, watched and bound.
  virtual QWidget* Render(editor::Control& control, QWidget* parent) = 0;
  // Lays the children of `container` out in a grid on `area`.
  virtual void LayOut(editor::Control& container, QWidget* area) = 0;
  virtual QWidget* WidgetOf(const editor::Control& control) const = 0;
  // Model to widget, under the guard.
  virtual void Sync(editor::Control& control) = 0;
  // A user's action: the model's entry point, then the widget shows what the rule left. Nothing
  // while a widget is being brought up to date, so that writing it raises no second change.
  virtual void Enter(editor::Control& control, const std::function<void()>& action) = 0;
  // The context of every connection from a widget to the model: connections end with the renderer
  // as well as with their widget.
  virtual QObject* Lifetime() = 0;

 protected:
  ~RenderContext() = default;
};

class ControlAdapter {
 public:
  virtual ~ControlAdapter() = default;

  virtual QWidget* Create(RenderContext& r, editor::Control& c, QWidget* parent) const = 0;
  // Connects the user's edits of `w` to the model's entry points; `w` is already the control's widget.
  virtual void Bind(RenderContext& r, editor::Control& c, QWidget& w) const;
  // Writes the whole state of `c` into `w`: where and whether it shows, then what its kind shows.
  void Sync(RenderContext& r, editor::Control& c, QWidget& w) const;
  // An event of `w` (or of its viewport): the mouse events that are the control's own, and the
  // changes of size that a kind follows; true when the control takes the event from the widget.
  // Double-clicks are events of their own on every control.
  virtual bool Event(editor::Control& c, QWidget& w, QEvent& e) const;

 protected:
  // Visible and enabled.
  virtual void SyncShown(RenderContext& r, const editor::Control& c, QWidget& w) const;
  // Texts, values and colours; `palette` is set on the widget afterwards.
  virtual void SyncKind(RenderContext& r, editor::Control& c, QWidget& w, QPalette& palette) const = 0;
};

const ControlAdapter& AdapterFor(editor::ControlKind kind);

// Lays out page `index` of the tab control `tabControl`, unless it has been: a tab control's pages
// are laid out when first in front, so that the window starts with the one page it shows.
void LayOutPage(RenderContext& r, editor::Control& tabControl, int index);

// A one-line box across several columns shows a value that may be long (a path, a name): it takes
// the spare width of its row, and while its text does not fit, the whole text is its tip.
bool TakesSpareWidth(const editor::Control& c);

}  // namespace gui
