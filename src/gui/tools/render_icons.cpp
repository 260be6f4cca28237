// Writes the installed icons from the window icon's own drawing, so that the menu and the file manager
// show what the window shows: a hicolor tree with scalable/apps/kelvaro98.svg and one
// NxN/apps/kelvaro98.png for each size asked for.
//   kelvaro_icons DIR SIZE...

// Qt
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

// Std
#include <cstdio>
#include <cstdlib>

#include "gui/title_picture.h"

namespace {

bool MakeFolder(const QString& path) {
  if (QDir().mkpath(path)) return true;
  std::fprintf(stderr, "kelvaro_icons: cannot make %s\n", qPrintable(path));
  return false;
}

bool WriteSvg(const QString& dir) {
  const QString folder = dir + "/scalable/apps";
  if (!MakeFolder(folder)) return false;
  QSvgGenerator svg;
  svg.setFileName(folder + "/kelvaro98.svg");
  svg.setSize(QSize(gui::kWindowIconSide, gui::kWindowIconSide));
  svg.setViewBox(QRect(0, 0, gui::kWindowIconSide, gui::kWindowIconSide));
  svg.setTitle("Kelvaro98");
  QPainter p;
  if (!p.begin(&svg)) {
    std::fprintf(stderr, "kelvaro_icons: cannot write %s\n", qPrintable(svg.fileName()));
    return false;
  }
  // With no application running the painter's font has no size, which the SVG would state as
  // font-size="-1"; the icon has no text, any valid size will do.
  QFont font = p.font();
  font.setPointSize(10);
  p.setFont(font);
  gui::PaintWindowIcon(p);
  return p.end();
}

bool WritePng(const QString& dir, int side) {
  const QString folder = QString("%1/%2x%2/apps").arg(dir).arg(side);
  if (!MakeFolder(folder)) return false;
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.scale(double(side) / gui::kWindowIconSide, double(side) / gui::kWindowIconSide);
    gui::PaintWindowIcon(p);
  }
  const QString path = folder + "/kelvaro98.png";
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "kelvaro_icons: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: kelvaro_icons DIR SIZE...\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  if (!WriteSvg(dir)) return 1;
  for (int i = 2; i < argc; ++i) {
    const int side = std::atoi(argv[i]);
    if (side <= 0) {
      std::fprintf(stderr, "kelvaro_icons: %s is not a size\n", argv[i]);
      return 2;
    }
    if (!WritePng(dir, side)) return 1;
  }
  return 0;
}
