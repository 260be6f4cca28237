#include "gui/form_renderer.h"

// Qt
#include <QAbstractScrollArea>
#include <QEvent>
#include <QGridLayout>

// Std
#include <algorithm>
#include <vector>

namespace gui {

using editor::Control;

// Hands the mouse events of watched widgets to the adapters; the clicks of buttons, check boxes,
// options and lists are their value changes and come by signal.
class FormRenderer::Events : public QObject {
 public:
  std::unordered_map<QObject*, Control*> controls;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto it = controls.find(watched);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (it == controls.end() || widget == nullptr) return false;
    Control& c = *it->second;
    return AdapterFor(c.kind()).MouseEvent(c, *widget, *event);
  }
};

FormRenderer::FormRenderer() : events_(new Events) {}

FormRenderer::~FormRenderer() {
  for (const auto& [control, widget] : widgets_) control->removeObserver(this);
  delete events_;
}

QWidget* FormRenderer::WidgetOf(const Control& control) const {
  const auto it = widgets_.find(const_cast<Control*>(&control));
  return it == widgets_.end() ? nullptr : it->second.data();
}

QObject* FormRenderer::Lifetime() {
  return events_;
}

QWidget* FormRenderer::Render(Control& control, QWidget* parent) {
  const ControlAdapter& adapter = AdapterFor(control.kind());
  QWidget* w = adapter.Create(*this, control, parent);
  w->setObjectName(QString::fromStdString(control.name()));
  Watch(control, w);
  adapter.Bind(*this, control, *w);
  Sync(control);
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
  if (!widgets_.contains(&control)) control.addObserver(this);
  widgets_[&control] = widget;
  WatchMouse(control, widget);
  // A scrolling widget gets its mouse events on its viewport.
  if (auto* scroll = qobject_cast<QAbstractScrollArea*>(widget)) WatchMouse(control, scroll->viewport());
  QObject::connect(widget, &QObject::destroyed, events_, [this, &control, widget] {
    const auto it = widgets_.find(&control);
    if (it == widgets_.end() || !(it->second.isNull() || it->second.data() == widget)) return;
    widgets_.erase(it);
    control.removeObserver(this);
  });
}

void FormRenderer::WatchMouse(Control& control, QObject* target) {
  events_->controls[target] = &control;
  target->installEventFilter(events_);
  QObject::connect(target, &QObject::destroyed, events_, [this, target] { events_->controls.erase(target); });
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

void FormRenderer::Enter(Control& control, const std::function<void()>& action) {
  if (syncing_ > 0) return;
  action();
  Sync(control);
}

void FormRenderer::ControlChanged(Control& control) {
  Sync(control);
}

void FormRenderer::Sync(Control& control) {
  QWidget* w = WidgetOf(control);
  if (w == nullptr) return;
  ++syncing_;
  AdapterFor(control.kind()).Sync(*this, control, *w);
  --syncing_;
}

}  // namespace gui
