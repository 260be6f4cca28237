#include "gui/table_chart_view.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace gui {

TableChartView::TableChartView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setMinimumSize(240, 180);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableChartView::setChart(std::optional<report::TableChart> chart, const QString& note) {
  chart_ = std::move(chart);
  note_ = note;
  drag_.reset();
  rangeAnchor_.reset();
  mapping_.reset();
  update();
}

void TableChartView::setOverlay(std::optional<report::TableChart> overlay, const QString& chartLabel,
                                const QString& overlayLabel) {
  overlay_ = std::move(overlay);
  chartLabel_ = chartLabel;
  overlayLabel_ = overlayLabel;
  mapping_.reset();
  update();
}

void TableChartView::setSelection(std::optional<Range> selection) {
  if (selection && selection->first > selection->second) std::swap(selection->first, selection->second);
  selection_ = selection;
  update();
}

chart::ChartPicture TableChartView::Picture() const {
  chart::ChartPicture picture;
  picture.chart = chart_ ? &*chart_ : nullptr;
  // Another table of another length is not this one's to compare.
  if (overlay_ && chart_ && overlay_->x.size() == chart_->x.size()) {
    picture.overlay = &*overlay_;
    picture.chartLabel = chartLabel_.toStdString();
    picture.overlayLabel = overlayLabel_.toStdString();
  }
  picture.selection = selection_;
  if (drag_) picture.valueRange = drag_->valueRange;
  return picture;
}

chart::ChartMapping TableChartView::mapping() const {
  if (!mapping_ && chart_) mapping_ = LayOutChart(Picture(), QRectF(rect()), font());
  return mapping_.value_or(chart::ChartMapping());
}

void TableChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (!chart_) {
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, note_);
    return;
  }
  painter.setRenderHint(QPainter::Antialiasing);
  mapping_ = PaintChart(painter, Picture(), QRectF(rect()));
}

void TableChartView::resizeEvent(QResizeEvent* event) {
  // A press before the next paint finds the points where they will be drawn.
  mapping_.reset();
  QWidget::resizeEvent(event);
}

std::optional<std::size_t> TableChartView::PointAt(QPointF pixel) const {
  if (!chart_) return std::nullopt;
  const chart::ChartMapping map = mapping();
  const std::optional<std::size_t> entry = map.entryNearest(FromQt(pixel));
  if (!entry) return std::nullopt;
  const QPointF point = ToQt(map.toPixel(chart_->x[*entry], chart_->y[*entry]));
  if (QLineF(point, pixel).length() > kGrabDistance) return std::nullopt;
  return entry;
}

double TableChartView::DraggedValue(QPointF pixel) const {
  // Within the axis held still: dragging past its end goes on from there once let go.
  const auto [low, high] = drag_->valueRange;
  const double value = std::clamp(mapping().toValue(FromQt(pixel)).y, low, high);
  return snap ? snap(drag_->entry, value) : value;
}

void TableChartView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !chart_) return QWidget::mousePressEvent(event);
  const QPointF at = event->position();
  if (const std::optional<std::size_t> entry = editable ? PointAt(at) : std::nullopt) {
    drag_ = Drag{*entry, chart_->y[*entry], mapping().yRange()};
    if (onRangeChosen) onRangeChosen({*entry, *entry});
    return;
  }
  rangeAnchor_ = mapping().entryNearest(FromQt(at));
  if (rangeAnchor_ && onRangeChosen) onRangeChosen({*rangeAnchor_, *rangeAnchor_});
}

void TableChartView::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  if (drag_) {
    const double value = DraggedValue(at);
    chart_->y[drag_->entry] = value;
    mapping_.reset();
    update();
    QToolTip::showText(event->globalPosition().toPoint(),
                       describe ? describe(drag_->entry, value) : QString::number(value), this);
    return;
  }
  if (rangeAnchor_ && (event->buttons() & Qt::LeftButton)) {
    if (const std::optional<std::size_t> entry = mapping().entryNearest(FromQt(at)); entry && onRangeChosen)
      onRangeChosen({std::min(*rangeAnchor_, *entry), std::max(*rangeAnchor_, *entry)});
    return;
  }
  setCursor(editable && PointAt(at) ? Qt::SizeVerCursor : Qt::ArrowCursor);
}

void TableChartView::cancelDrag() {
  if (!drag_) return;
  chart_->y[drag_->entry] = drag_->before;
  drag_.reset();
  mapping_.reset();
  QToolTip::hideText();
  update();
}

void TableChartView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  rangeAnchor_.reset();
  if (!drag_) return;
  const Drag drag = *drag_;
  const double value = DraggedValue(event->position());
  drag_.reset();
  mapping_.reset();
  QToolTip::hideText();
  // Shown as it was until the document says otherwise.
  chart_->y[drag.entry] = drag.before;
  update();
  if (value != drag.before && onPointDropped) onPointDropped(drag.entry, value);
}

}  // namespace gui
