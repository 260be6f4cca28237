// kelvaro98 --plot drawn for real: a PNG of the expected size with something on it, for every kind of
// file.
#include "gui/table_plot.h"

#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <sstream>

#include "app/command_line.h"
#include "gui/png_file.h"
#include "support/fs5_fixture.h"
#include "support/fs6_file.h"
#include "support/temp_dir.h"
#include "support/wexo_file.h"

namespace gui {
namespace {

TEST(TablePlot, WritesAPngOfEveryTableOfEachKindOfFile) {
  testing_support::TempDir dir;
  const struct {
    const char* name;
    testing_support::Bytes bytes;
    std::size_t charts;
  } files[] = {
      {"fs5.air", testing_support::Fs5Fixture(51).bytes(), 37},
      {"wexo.air", testing_support::WexoFile().bytes(), 0},
      {"fs95.air", testing_support::MinimalFs95().bytes(), 23},
      {"fs98.air", testing_support::TypicalFs98().bytes(), 21},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    dir.put(f.name, f.bytes);
    const std::string png = dir.file(std::string(f.name) + ".png");
    std::ostringstream out, err;
    ASSERT_EQ(app::RunCommandLine({"--plot", dir.file(f.name), png}, app::Locale{}, out, err, TablePlotPng),
              0)
        << err.str();
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(png), "PNG"));
    EXPECT_EQ(image.size(), TablePlotSize(f.charts));
    // Lines, labels and the heading: many colours, and well over a few pixels not white.
    std::set<QRgb> colours;
    int inked = 0;
    for (int y = 0; y < image.height(); y += 2)
      for (int x = 0; x < image.width(); x += 2) {
        const QRgb p = image.pixel(x, y);
        colours.insert(p);
        if (qGray(p) < 200) ++inked;
      }
    EXPECT_GT(colours.size(), 8u);
    EXPECT_GT(inked, 200);
  }
}

// The file decodes to the very pixels it was made from: a one-pixel picture, noise that deflate
// cannot shrink (many blocks of output), and the charts of a file.
TEST(PngFile, DecodesToThePicturesPixels) {
  QImage noise(701, 97, QImage::Format_RGB32);
  uint32_t state = 12345;
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x) {
      state = state * 1664525u + 1013904223u;
      noise.setPixel(x, y, 0xFF000000u | (state >> 8));
    }
  QImage dot(1, 1, QImage::Format_RGB32);
  dot.fill(QColor(12, 34, 56));
  const auto doc = testing_support::TypicalFs98();
  testing_support::TempDir dir;
  dir.put("fs98.air", doc.bytes());
  std::vector<report::TableChart> charts;
  const app::PlotDrawer keep = [&](const std::vector<report::TableChart>& c, const std::string&) {
    charts = c;
    return std::vector<uint8_t>{1};
  };
  std::ostringstream out, err;
  app::RunCommandLine({"--plot", dir.file("fs98.air"), dir.file("x.png")}, app::Locale{}, out, err, keep);
  ASSERT_FALSE(charts.empty());
  for (const QImage& picture : {dot, noise, DrawTablePlot(charts, "Heading")}) {
    const std::vector<uint8_t> png = PngBytes(picture);
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(png.data(), static_cast<int>(png.size()), "PNG")) << picture.width();
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), picture) << picture.width();
  }
  EXPECT_TRUE(PngBytes(QImage()).empty());
}

}  // namespace
}  // namespace gui
