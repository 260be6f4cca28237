#include "gui/chart_painter.h"

#include <QFontMetricsF>
#include <QPolygonF>

#include "chart/chart_drawing.h"
#include "chart/chart_layout.h"

namespace gui {
namespace {

QColor ToQt(chart::Colour c) {
  return QColor(c.red, c.green, c.blue, c.alpha);
}

QRectF ToQt(const chart::Rect& r) {
  return {r.left, r.top, r.width, r.height};
}

QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QFont Bold(QFont font) {
  font.setBold(true);
  return font;
}

QFont Sized(QFont font, int points) {
  font.setPointSize(points);
  return font;
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter* painter, const QFont& font)
    : painter_(painter),
      text_(font),
      title_(Bold(font)),
      heading_(Sized(Bold(font), 12)),
      note_(Sized(font, 12)) {}

const QFont& PainterCanvas::FontOf(chart::FontRole role) const {
  switch (role) {
    case chart::FontRole::kTitle:
      return title_;
    case chart::FontRole::kHeading:
      return heading_;
    case chart::FontRole::kNote:
      return note_;
    case chart::FontRole::kText:
      break;
  }
  return text_;
}

double PainterCanvas::TextWidth(chart::FontRole role, std::string_view text) {
  return QFontMetricsF(FontOf(role)).horizontalAdvance(ToQString(text));
}

double PainterCanvas::LineHeight(chart::FontRole role) {
  return QFontMetricsF(FontOf(role)).height();
}

void PainterCanvas::Line(chart::Point from, chart::Point to, const chart::Pen& pen) {
  if (painter_ == nullptr) return;
  painter_->setPen(QPen(ToQt(pen.colour), pen.width));
  painter_->drawLine(gui::ToQt(from), gui::ToQt(to));
}

void PainterCanvas::Polyline(std::span<const chart::Point> points, const chart::Pen& pen) {
  if (painter_ == nullptr) return;
  QPolygonF line;
  for (const chart::Point p : points) line << gui::ToQt(p);
  painter_->setPen(QPen(ToQt(pen.colour), pen.width, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
  painter_->setBrush(Qt::NoBrush);
  painter_->drawPolyline(line);
}

void PainterCanvas::FillRect(const chart::Rect& rect, chart::Colour colour) {
  if (painter_ != nullptr) painter_->fillRect(ToQt(rect), ToQt(colour));
}

void PainterCanvas::OutlineRect(const chart::Rect& rect, const chart::Pen& pen) {
  if (painter_ == nullptr) return;
  painter_->setPen(QPen(ToQt(pen.colour), pen.width));
  painter_->setBrush(Qt::NoBrush);
  painter_->drawRect(ToQt(rect));
}

void PainterCanvas::Circle(chart::Point centre, double radius, const chart::Pen& pen,
                           std::optional<chart::Colour> fill) {
  if (painter_ == nullptr) return;
  painter_->setPen(QPen(ToQt(pen.colour), pen.width));
  painter_->setBrush(fill ? QBrush(ToQt(*fill)) : QBrush(Qt::NoBrush));
  painter_->drawEllipse(gui::ToQt(centre), radius, radius);
}

void PainterCanvas::SetClip(std::optional<chart::Rect> clip) {
  if (painter_ == nullptr) return;
  if (clip)
    painter_->setClipRect(ToQt(*clip));
  else
    painter_->setClipping(false);
}

void PainterCanvas::Text(const chart::Rect& box, chart::TextAlign align, chart::FontRole role,
                         chart::Colour colour, std::string_view text, bool upright) {
  if (painter_ == nullptr) return;
  const Qt::Alignment horizontal = align.horizontal == chart::HorizontalAlign::kLeft     ? Qt::AlignLeft
                                   : align.horizontal == chart::HorizontalAlign::kCentre ? Qt::AlignHCenter
                                                                                         : Qt::AlignRight;
  const Qt::Alignment vertical =
      align.vertical == chart::VerticalAlign::kTop ? Qt::AlignTop : Qt::AlignVCenter;
  painter_->save();
  painter_->setFont(FontOf(role));
  painter_->setPen(ToQt(colour));
  QRectF at = ToQt(box);
  if (upright) {
    // Turned a quarter left about the box's foot: the line runs up the box.
    painter_->translate(box.left, box.bottom());
    painter_->rotate(-90);
    at = QRectF(0, 0, box.height, box.width);
  }
  painter_->drawText(at, horizontal | vertical, ToQString(text));
  painter_->restore();
}

chart::ChartMapping LayOutChart(const chart::ChartPicture& picture, const QRectF& cell, const QFont& font) {
  PainterCanvas measure(nullptr, font);
  return chart::LayOutChart(picture, FromQt(cell), measure);
}

chart::ChartMapping PaintChart(QPainter& painter, const chart::ChartPicture& picture, const QRectF& cell) {
  PainterCanvas canvas(&painter, painter.font());
  painter.save();
  const chart::ChartMapping map = chart::DrawChart(canvas, picture, FromQt(cell));
  painter.restore();
  return map;
}

}  // namespace gui
