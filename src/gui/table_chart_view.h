// The Tables window's chart of one table: drawn by the chart painter at the widget's size, a point
// dragged up or down to a new value (snapped to what the entry can store, the value in a tooltip),
// and a range of entries chosen by dragging across the chart.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

#include "gui/chart_painter.h"
#include "report/tables.h"

namespace gui {

class TableChartView : public QWidget {
 public:
  using Range = std::pair<std::size_t, std::size_t>;

  explicit TableChartView(QWidget* parent = nullptr);

  // The table drawn (none: the chart area says why in `note`), another aircraft's table over it,
  // and the entries highlighted.
  void setChart(std::optional<report::TableChart> chart, const QString& note = {});
  void setOverlay(std::optional<report::TableChart> overlay, const QString& chartLabel = {},
                  const QString& overlayLabel = {});
  void setSelection(std::optional<Range> selection);
  const std::optional<report::TableChart>& chart() const { return chart_; }
  // The other aircraft's table as drawn over this one (none when it is of another length).
  const report::TableChart* shownOverlay() const { return Picture().overlay; }

  // Whether a point is being dragged; its drag given up, the point back where it was.
  bool dragging() const { return drag_.has_value(); }
  void cancelDrag();

  // Where the chart's values are on the widget as last drawn (laid out anew when not drawn yet).
  chart::ChartMapping mapping() const;
  // How near (in pixels) a press must be to a point to take it for a drag.
  static constexpr double kGrabDistance = 10;

  // Whether points may be dragged (ranges are chosen either way).
  bool editable = true;
  // The value an entry takes nearest to a dragged one (by default the value itself).
  std::function<double(std::size_t entry, double value)> snap;
  // The tooltip's text for an entry at a value (by default the number).
  std::function<QString(std::size_t entry, double value)> describe;
  // A point let go at a value other than its own.
  std::function<void(std::size_t entry, double value)> onPointDropped;
  // Entries chosen on the chart: at a press away from the points, and while dragging across.
  std::function<void(Range range)> onRangeChosen;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  chart::ChartPicture Picture() const;
  // The entry whose point is within reach of `pixel`.
  std::optional<std::size_t> PointAt(QPointF pixel) const;
  double DraggedValue(QPointF pixel) const;

  std::optional<report::TableChart> chart_, overlay_;
  QString note_, chartLabel_, overlayLabel_;
  std::optional<Range> selection_;
  mutable std::optional<chart::ChartMapping> mapping_;

  // A point being dragged: the entry, its value before, and the value axis held still meanwhile.
  struct Drag {
    std::size_t entry = 0;
    double before = 0;
    std::pair<double, double> valueRange;
  };
  std::optional<Drag> drag_;
  // A range being chosen: the entry it started at.
  std::optional<std::size_t> rangeAnchor_;
};

}  // namespace gui
