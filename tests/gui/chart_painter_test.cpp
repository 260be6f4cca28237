// The window's chart, painted with QPainter, agrees with its mapping: each entry's point is where
// toPixel puts it, in the colour of its series.
#include "gui/chart_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "support/angle_chart.h"

namespace gui {
namespace {

using testing_support::AngleChart;
using testing_support::OverlaidPicture;

// The colour at the centre of entry `i`'s point.
QRgb PointColour(const QImage& image, const chart::ChartMapping& map, const report::TableChart& c,
                 std::size_t i) {
  return image.pixel(ToQt(map.toPixel(c.x[i], c.y[i])).toPoint());
}

TEST(ChartPainter, DrawsEachPointWhereTheMappingPutsIt) {
  const report::TableChart own = AngleChart({-20, -10, 0, 10, 20}, {-300, 100, 900, 1200, 400});
  const report::TableChart other = AngleChart({-20, -10, 0, 10, 20}, {-900, -500, 0, 500, 1900});
  QImage image(500, 320, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  const chart::ChartPicture picture = OverlaidPicture(own, other);
  const QRectF cell(40, 10, 440, 300);
  const chart::ChartMapping map = PaintChart(painter, picture, cell);
  const QFont font = painter.font();
  painter.end();

  EXPECT_TRUE(FromQt(cell).contains(map.plotArea()));
  // Laid out without painting, in the same font, the chart stands in the same place.
  EXPECT_EQ(LayOutChart(picture, cell, font).plotArea(), map.plotArea());
  // Both series fit, with round ends.
  EXPECT_LE(map.yRange().first, -900);
  EXPECT_GE(map.yRange().second, 1900);
  EXPECT_EQ(map.xRange(), (std::pair<double, double>{-20, 20}));
  // Unselected points are hollow (white inside), selected ones filled; the overlay's are hollow too,
  // and its line is drawn in its own colour beside them.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(PointColour(image, map, own, i), qRgb(255, 255, 255)) << i;
  for (std::size_t i = 3; i < 5; ++i) EXPECT_GT(qRed(PointColour(image, map, own, i)), 150) << i;
  const QPointF between =
      ToQt((map.toPixel(other.x[0], other.y[0]) + map.toPixel(other.x[1], other.y[1])) / 2);
  const QRgb overlayLine = image.pixel(between.toPoint());
  EXPECT_GT(qRed(overlayLine), qBlue(overlayLine));
  const QPointF ownBetween = ToQt((map.toPixel(own.x[0], own.y[0]) + map.toPixel(own.x[1], own.y[1])) / 2);
  const QRgb ownLine = image.pixel(ownBetween.toPoint());
  EXPECT_GT(qBlue(ownLine), qRed(ownLine));
}

}  // namespace
}  // namespace gui
