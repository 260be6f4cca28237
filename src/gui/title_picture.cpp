#include "gui/title_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

namespace gui {
namespace {

// The scene is laid out on the 632 x 437 design and stretched to the size asked for; only the
// aircraft and the clouds keep their proportions.
double kW = kTitlePictureWidth;
double kH = kTitlePictureHeight;
double kHorizon = 300;
double sx = 1, sy = 1, su = 1;  // horizontal, vertical and uniform scale of the design

void Sky(QPainter& p) {
  QLinearGradient sky(0, 0, 0, kHorizon);
  sky.setColorAt(0.0, QColor(22, 44, 84));
  sky.setColorAt(0.55, QColor(66, 104, 150));
  sky.setColorAt(0.85, QColor(170, 180, 190));
  sky.setColorAt(1.0, QColor(228, 200, 160));
  p.fillRect(QRectF(0, 0, kW, kHorizon), sky);

  // Low sun behind the hills on the right.
  QRadialGradient sun(QPointF(520 * sx, kHorizon - 8 * sy), 160 * su);
  sun.setColorAt(0.0, QColor(255, 236, 190, 200));
  sun.setColorAt(0.25, QColor(250, 210, 150, 90));
  sun.setColorAt(1.0, QColor(250, 210, 150, 0));
  p.fillRect(QRectF(0, 0, kW, kHorizon), sun);
}

void Cloud(QPainter& p, double x, double y, double scale) {
  const struct {
    double dx, dy, r;
  } puffs[] = {{0, 0, 22}, {24, -8, 26}, {52, -2, 20}, {-22, 4, 16}, {74, 6, 14}, {30, 8, 22}};
  for (const auto& puff : puffs) {
    const QPointF c(x + puff.dx * scale, y + puff.dy * scale);
    QRadialGradient g(c, puff.r * scale);
    g.setColorAt(0.0, QColor(255, 250, 240, 110));
    g.setColorAt(1.0, QColor(255, 250, 240, 0));
    p.setBrush(g);
    p.drawEllipse(c, puff.r * scale * 1.6, puff.r * scale);
  }
}

void Hills(QPainter& p) {
  QPainterPath far;
  far.moveTo(0, kHorizon);
  far.cubicTo(80 * sx, kHorizon - 26 * sy, 150 * sx, kHorizon - 10 * sy, 230 * sx, kHorizon - 18 * sy);
  far.cubicTo(320 * sx, kHorizon - 34 * sy, 400 * sx, kHorizon - 6 * sy, 470 * sx, kHorizon - 14 * sy);
  far.cubicTo(540 * sx, kHorizon - 22 * sy, 600 * sx, kHorizon - 8 * sy, kW, kHorizon - 12 * sy);
  far.lineTo(kW, kHorizon + 1);
  far.lineTo(0, kHorizon + 1);
  p.setBrush(QColor(92, 104, 128));
  p.drawPath(far);

  QLinearGradient ground(0, kHorizon, 0, kH);
  ground.setColorAt(0.0, QColor(96, 112, 72));
  ground.setColorAt(0.4, QColor(62, 80, 46));
  ground.setColorAt(1.0, QColor(24, 34, 20));
  p.fillRect(QRectF(0, kHorizon, kW, kH - kHorizon), ground);

  // Field boundaries running to the horizon.
  p.setPen(QPen(QColor(40, 56, 30, 120), 1.2));
  for (int i = -8; i <= 8; ++i)
    p.drawLine(QPointF((300 + i * 6) * sx, kHorizon), QPointF((200 + i * 120) * sx, kH));
  p.setPen(Qt::NoPen);
}

void Runway(QPainter& p) {
  const QPointF vanish(300 * sx, kHorizon);
  const double base = 300 * sx, half = 125 * sx;
  QPainterPath strip;
  strip.moveTo(vanish.x() - 3, vanish.y() + 1);
  strip.lineTo(vanish.x() + 3, vanish.y() + 1);
  strip.lineTo(base + half, kH);
  strip.lineTo(base - half, kH);
  strip.closeSubpath();
  p.setBrush(QColor(58, 60, 62));
  p.drawPath(strip);
  // Centre-line dashes, growing towards the viewer.
  p.setBrush(QColor(225, 225, 215, 200));
  for (double t = 0.08; t < 1.0; t *= 1.45) {
    const double y0 = kHorizon + (kH - kHorizon) * t;
    const double y1 = kHorizon + (kH - kHorizon) * std::min(1.0, t * 1.22);
    const double w0 = (0.5 + 3.0 * t) * su, w1 = (0.5 + 3.0 * std::min(1.0, t * 1.22)) * su;
    const double x0 = vanish.x() + (base - vanish.x()) * t;
    const double x1 = vanish.x() + (base - vanish.x()) * std::min(1.0, t * 1.22);
    QPolygonF dash;
    dash << QPointF(x0 - w0, y0) << QPointF(x0 + w0, y0) << QPointF(x1 + w1, y1) << QPointF(x1 - w1, y1);
    p.drawPolygon(dash);
  }
}

// A high-wing single in side view, nose to the right, about 220 units long at scale 1.
void Aircraft(QPainter& p, QPointF at, double scale) {
  p.save();
  p.translate(at);
  p.scale(scale, scale);
  p.rotate(-7);
  const QColor body(20, 28, 44, 235);
  p.setBrush(body);

  QPainterPath fuselage;
  fuselage.moveTo(100, 2);
  fuselage.quadTo(99, -9, 82, -11);
  fuselage.lineTo(44, -14);
  fuselage.lineTo(22, -25);
  fuselage.lineTo(-12, -25);
  fuselage.lineTo(-82, -9);
  fuselage.lineTo(-96, -8);
  fuselage.lineTo(-96, 2);
  fuselage.lineTo(-82, 4);
  fuselage.lineTo(30, 11);
  fuselage.quadTo(92, 13, 100, 2);
  p.drawPath(fuselage);

  QPainterPath fin;
  fin.moveTo(-70, -10);
  fin.lineTo(-90, -42);
  fin.lineTo(-104, -42);
  fin.lineTo(-99, -8);
  fin.closeSubpath();
  p.drawPath(fin);

  QPainterPath tailplane;
  tailplane.moveTo(-74, -4);
  tailplane.lineTo(-110, -7);
  tailplane.lineTo(-112, -1);
  tailplane.lineTo(-74, 1);
  tailplane.closeSubpath();
  p.drawPath(tailplane);

  QPainterPath wing;
  wing.moveTo(40, -25);
  wing.lineTo(-28, -25);
  wing.lineTo(-32, -29);
  wing.lineTo(44, -30);
  wing.closeSubpath();
  p.drawPath(wing);

  p.setPen(QPen(body, 2.5));
  p.drawLine(QPointF(16, 8), QPointF(2, -24));   // wing strut
  p.drawLine(QPointF(18, 10), QPointF(24, 27));  // main gear leg
  p.drawLine(QPointF(84, 10), QPointF(84, 26));  // nose gear leg
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(24, 30), 5.5, 5.5);
  p.drawEllipse(QPointF(84, 29), 4.5, 4.5);

  // Side windows catch the evening light.
  p.setBrush(QColor(150, 160, 176, 120));
  QPolygonF windows;
  windows << QPointF(40, -15) << QPointF(21, -23) << QPointF(-8, -23) << QPointF(-10, -13);
  p.drawPolygon(windows);

  // The propeller disc.
  p.setBrush(QColor(20, 28, 44, 70));
  p.drawEllipse(QPointF(102, 0), 2.5, 23);
  p.restore();
}

void Shade(QPainter& p) {
  // Keeps the white texts readable: the left half and the bottom edge a little darker.
  QLinearGradient left(0, 0, kW / 2.0 + 60 * sx, 0);
  left.setColorAt(0.0, QColor(0, 0, 20, 90));
  left.setColorAt(1.0, QColor(0, 0, 20, 0));
  p.fillRect(QRectF(0, 0, kW, kH), left);
  QLinearGradient bottom(0, kH - 60 * sy, 0, kH);
  bottom.setColorAt(0.0, QColor(0, 0, 0, 0));
  bottom.setColorAt(1.0, QColor(0, 0, 0, 110));
  p.fillRect(QRectF(0, kH - 60 * sy, kW, 60 * sy), bottom);
}

}  // namespace

QImage TitlePicture(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  kW = size.width();
  kH = size.height();
  sx = kW / kTitlePictureWidth;
  sy = kH / kTitlePictureHeight;
  su = std::min(sx, sy);
  kHorizon = 300 * sy;
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  Sky(p);
  Cloud(p, 120 * sx, 70 * sy, 1.3 * su);
  Cloud(p, 330 * sx, 40 * sy, 0.9 * su);
  Cloud(p, 560 * sx, 92 * sy, 1.1 * su);
  Cloud(p, 250 * sx, 200 * sy, 0.7 * su);
  Hills(p);
  Runway(p);
  Aircraft(p, QPointF(440 * sx, 138 * sy), su);
  Shade(p);
  return image;
}

QImage WindowIconPicture() {
  QImage image(kWindowIconSide, kWindowIconSide, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  PaintWindowIcon(p);
  return image;
}

void PaintWindowIcon(QPainter& p) {
  constexpr double kSide = kWindowIconSide;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, kSide);
  sky.setColorAt(0.0, QColor(22, 44, 84));
  sky.setColorAt(1.0, QColor(150, 170, 190));
  p.setPen(Qt::NoPen);
  p.setBrush(sky);
  p.drawRoundedRect(QRectF(1, 1, kSide - 2, kSide - 2), 10, 10);
  Aircraft(p, QPointF(kSide / 2.0 + 1, kSide / 2.0 + 4), 0.25);
  p.restore();
}

}  // namespace gui
