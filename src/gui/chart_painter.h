// The chart canvas painted with QPainter: the Tables window draws a table's chart with the same layout
// as the --plot picture, in the widget's font (bold for the title), and its point drags read the
// chart's mapping between values and pixels.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include "chart/canvas.h"
#include "chart/chart_mapping.h"
#include "chart/chart_picture.h"

namespace gui {

class PainterCanvas : public chart::Canvas {
 public:
  // Measures and draws with `font` (and its bold for titles); without a painter it only measures.
  PainterCanvas(QPainter* painter, const QFont& font);

  double TextWidth(chart::FontRole role, std::string_view text) override;
  double LineHeight(chart::FontRole role) override;
  void Line(chart::Point from, chart::Point to, const chart::Pen& pen) override;
  void Polyline(std::span<const chart::Point> points, const chart::Pen& pen) override;
  void FillRect(const chart::Rect& rect, chart::Colour colour) override;
  void OutlineRect(const chart::Rect& rect, const chart::Pen& pen) override;
  void Circle(chart::Point centre, double radius, const chart::Pen& pen,
              std::optional<chart::Colour> fill) override;
  void SetClip(std::optional<chart::Rect> clip) override;
  void Text(const chart::Rect& box, chart::TextAlign align, chart::FontRole role, chart::Colour colour,
            std::string_view text, bool upright) override;

 private:
  const QFont& FontOf(chart::FontRole role) const;

  QPainter* painter_;
  QFont text_, title_, heading_, note_;
};

inline QPointF ToQt(chart::Point p) {
  return {p.x, p.y};
}
inline chart::Point FromQt(QPointF p) {
  return {p.x(), p.y()};
}
inline chart::Rect FromQt(const QRectF& r) {
  return {r.left(), r.top(), r.width(), r.height()};
}

// Where the plot area of `picture` lies in `cell` when drawn with `font`.
chart::ChartMapping LayOutChart(const chart::ChartPicture& picture, const QRectF& cell, const QFont& font);

// Draws `picture` into `cell` with the painter's font; returns its mapping.
chart::ChartMapping PaintChart(QPainter& painter, const chart::ChartPicture& picture, const QRectF& cell);

}  // namespace gui
