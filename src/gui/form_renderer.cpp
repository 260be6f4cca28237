#include "gui/form_renderer.h"

// Qt
#include <QAbstractScrollArea>
#include <QEvent>
#include <QGridLayout>

// Std
#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

namespace gui {

using editor::Control;

// Hands the events of watched widgets to the adapters; the clicks of buttons, check boxes, options
// and lists are their value changes and come by signal.
class FormRenderer::Events : public QObject {
 public:
  std::unordered_map<QObject*, Control*> controls;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto it = controls.find(watched);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (it == controls.end() || widget == nullptr) return false;
    Control& c = *it->second;
    return AdapterFor(c.kind()).Event(c, *widget, *event);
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

void FormRenderer::LayOutEveryPage(Control& tabControl) {
  for (int i = 0; i < static_cast<int>(tabControl.children().size()); ++i) LayOutPage(*this, tabControl, i);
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

namespace {

bool Overlap(const editor::Cell& a, const editor::Cell& b) {
  const auto right = [](const editor::Cell& c) {
    return c.columnSpan < 0 ? INT_MAX : c.column + c.columnSpan;
  };
  return a.row < b.row + b.rowSpan && b.row < a.row + a.rowSpan && a.column < right(b) && b.column < right(a);
}

// Whether `c` shows something that shows more the taller it is: a multi-line box.
bool GrowsTall(const Control& c) {
  if (!c.visible()) return false;
  if (c.kind() == editor::ControlKind::kTextBox) return static_cast<const editor::TextBox&>(c).multiLine;
  const auto& kids = c.children();
  return std::any_of(kids.begin(), kids.end(), [](const Control* k) { return GrowsTall(*k); });
}

// The rows of `container` that take its spare height: those whose shown contents grow; where there
// are none, the first empty row between the contents (a page's panels stay at the top and its
// buttons at the bottom), or the row below the last.
std::vector<int> SpareHeightRows(const Control& container) {
  std::vector<int> rows;
  std::vector<bool> used;
  for (const Control* child : container.children()) {
    const editor::Cell& cell = child->cell();
    if (used.size() < static_cast<std::size_t>(cell.row + cell.rowSpan)) used.resize(cell.row + cell.rowSpan);
    std::fill_n(used.begin() + cell.row, cell.rowSpan, true);
    if (GrowsTall(*child))
      for (int row = cell.row; row < cell.row + cell.rowSpan; ++row) rows.push_back(row);
  }
  if (rows.empty())
    rows.push_back(static_cast<int>(std::find(used.begin(), used.end(), false) - used.begin()));
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

}  // namespace

void FormRenderer::LayOut(Control& container, QWidget* area) {
  auto* grid = new QGridLayout(area);
  stretchedRows_.erase(&container);
  // In reading order, row by row: the Tab key goes through the widgets in the order they were made.
  std::vector<Control*> children = container.children();
  std::stable_sort(children.begin(), children.end(), [](const Control* a, const Control* b) {
    return std::pair(a->cell().row, a->cell().column) < std::pair(b->cell().row, b->cell().column);
  });
  for (Control* child : children) {
    const editor::Cell& cell = child->cell();
    grid->addWidget(Render(*child, area), cell.row, cell.column, cell.rowSpan, cell.columnSpan);
  }
  // Controls that share a place take turns in it (the two panels of one kind, a show/hide group's
  // panels and the prompt that stands in their space, the Show and Hide buttons): each keeps its
  // space while hidden, so that the one shown has the space of them all and nothing else moves.
  for (std::size_t i = 0; i < children.size(); ++i)
    for (std::size_t j = i + 1; j < children.size(); ++j)
      if (Overlap(children[i]->cell(), children[j]->cell()))
        for (const Control* c : {children[i], children[j]}) {
          QWidget* w = WidgetOf(*c);
          QSizePolicy policy = w->sizePolicy();
          policy.setRetainSizeWhenHidden(true);
          w->setSizePolicy(policy);
        }
  ShareHeight(container, *grid);
  // Spare width goes to a box that shares its row and may show a long text (a path): its last
  // column stretches, so that the controls after it keep to the right edge.
  for (const Control* child : children) {
    if (!TakesSpareWidth(*child)) continue;
    const bool shares = std::any_of(children.begin(), children.end(), [child](const Control* other) {
      return other != child && other->cell().row == child->cell().row;
    });
    const editor::Cell& cell = child->cell();
    if (shares && cell.columnSpan > 1) grid->setColumnStretch(cell.column + cell.columnSpan - 1, 1);
  }
}

void FormRenderer::ShareHeight(const Control& container, QGridLayout& grid) {
  // A shown or hidden multi-line box changes the rows that grow, in every container around it; a
  // row stretch that someone else set stays while the rows do not change.
  std::vector<int> rows = SpareHeightRows(container);
  std::vector<int>& stretched = stretchedRows_[&container];
  if (rows == stretched) return;
  for (int row : stretched) grid.setRowStretch(row, 0);
  for (int row : rows) grid.setRowStretch(row, 1);
  stretched = std::move(rows);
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
  const bool turns = w->isHidden() == control.visible();
  ++syncing_;
  AdapterFor(control.kind()).Sync(*this, control, *w);
  --syncing_;
  if (!turns) return;
  for (const Control* up = control.parent(); up != nullptr; up = up->parent()) {
    const QWidget* area = WidgetOf(*up);
    if (auto* grid = area != nullptr ? qobject_cast<QGridLayout*>(area->layout()) : nullptr)
      ShareHeight(*up, *grid);
  }
}

}  // namespace gui
