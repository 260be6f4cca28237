#include "gui/table_plot.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

#include "gui/png_file.h"
#include "gui/text_codec.h"

namespace gui {
namespace {

constexpr int kCellWidth = 420;
constexpr int kCellHeight = 300;
constexpr int kHeadingHeight = 36;
constexpr int kMaxColumns = 4;

int Columns(std::size_t charts) {
  return static_cast<int>(std::clamp<std::size_t>(charts, 1, kMaxColumns));
}

void DrawChart(QPainter& painter, const report::TableChart& table, const QRectF& cell) {
  QGraphicsScene scene;
  auto* chart = new QChart;  // the scene owns it
  scene.addItem(chart);
  chart->setTitle(FromAnsi(table.title));
  chart->legend()->hide();
  chart->setAnimationOptions(QChart::NoAnimation);
  auto* series = new QLineSeries;
  for (std::size_t i = 0; i < table.x.size(); ++i) series->append(table.x[i], table.y[i]);
  series->setPointsVisible(true);
  chart->addSeries(series);
  auto* x = new QValueAxis;
  x->setTitleText(FromAnsi(table.xAxis));
  x->setLabelFormat("%.0f");
  x->setTickType(QValueAxis::TicksDynamic);
  x->setTickAnchor(0);
  x->setTickInterval(table.xTicks);
  auto* y = new QValueAxis;
  y->setTitleText("value");
  y->setLabelFormat("%g");
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  series->attachAxis(x);
  series->attachAxis(y);
  if (!table.x.empty()) x->setRange(table.x.front(), table.x.back());
  const auto [low, high] = std::minmax_element(table.y.begin(), table.y.end());
  // A flat table still gets a visible range around its one value.
  if (low != table.y.end()) y->setRange(*low - (*low == *high ? 1 : 0), *high + (*low == *high ? 1 : 0));
  y->applyNiceNumbers();
  const QRectF local(0, 0, cell.width(), cell.height());
  chart->setGeometry(local);
  scene.setSceneRect(local);
  scene.render(&painter, cell, local);
}

}  // namespace

QSize TablePlotSize(std::size_t charts) {
  const int columns = Columns(charts);
  const int rows = charts == 0 ? 1 : static_cast<int>((charts + columns - 1) / columns);
  return {columns * kCellWidth, kHeadingHeight + rows * kCellHeight};
}

QImage DrawTablePlot(const std::vector<report::TableChart>& charts, const std::string& heading) {
  QImage image(TablePlotSize(charts.size()), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font = painter.font();
  font.setBold(true);
  font.setPointSize(12);
  painter.setFont(font);
  painter.drawText(QRect(0, 0, image.width(), kHeadingHeight), Qt::AlignCenter,
                   QString::fromLocal8Bit(heading.c_str()));
  if (charts.empty()) {
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRect(0, kHeadingHeight, image.width(), kCellHeight), Qt::AlignCenter,
                     "No tables in this file");
    return image;
  }
  const int columns = Columns(charts.size());
  for (std::size_t i = 0; i < charts.size(); ++i) {
    const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    DrawChart(painter, charts[i],
              QRectF(column * kCellWidth, kHeadingHeight + row * kCellHeight, kCellWidth, kCellHeight));
  }
  return image;
}

std::vector<uint8_t> TablePlotPng(const std::vector<report::TableChart>& charts, const std::string& heading) {
  return PngBytes(DrawTablePlot(charts, heading));
}

}  // namespace gui
