// kelvaro98 --plot's picture read back by Qt's own PNG reader: a file of the grid's size with lines,
// labels and a heading for every kind of file, and the very pixels it was given.
#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <sstream>

#include "app/command_line.h"
#include "chart/table_plot_layout.h"
#include "plot/png_writer.h"
#include "plot/table_plot_png.h"
#include "support/fs5_fixture.h"
#include "support/fs6_file.h"
#include "support/temp_dir.h"
#include "support/wexo_file.h"
#include "tests/plot/plot_test_support.h"

namespace gui {
namespace {

TEST(TablePlot, WritesAPngOfEveryTableOfEachKindOfFile) {
  plot::GlyphText* text = testing_support::PlotText();
  if (text == nullptr) GTEST_SKIP() << "no font";
  const app::PlotDrawer draw = [&](const std::vector<report::TableChart>& charts,
                                   const std::string& heading) {
    return plot::TablePlotPng(charts, heading, *text);
  };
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
    ASSERT_EQ(app::RunCommandLine({"--plot", dir.file(f.name), png}, app::Locale{}, out, err, draw), 0)
        << err.str();
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(png), "PNG"));
    const chart::PictureSize size = chart::TablePlotSize(f.charts);
    EXPECT_EQ(image.size(), QSize(size.width, size.height));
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

// Noise that deflate cannot shrink (many blocks of output), row by row into the writer.
TEST(PngFile, DecodesToThePicturesPixels) {
  QImage noise(701, 97, QImage::Format_RGB32);
  uint32_t state = 12345;
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x) {
      state = state * 1664525u + 1013904223u;
      noise.setPixel(x, y, 0xFF000000u | (state >> 8));
    }
  plot::PngWriter writer(noise.width(), noise.height());
  std::vector<uint8_t> row(3 * static_cast<std::size_t>(noise.width()));
  for (int y = 0; y < noise.height(); ++y) {
    for (int x = 0; x < noise.width(); ++x) {
      const QRgb p = noise.pixel(x, y);
      row[3 * x] = static_cast<uint8_t>(qRed(p));
      row[3 * x + 1] = static_cast<uint8_t>(qGreen(p));
      row[3 * x + 2] = static_cast<uint8_t>(qBlue(p));
    }
    writer.AddRows(row);
  }
  const std::vector<uint8_t> png = writer.Finish();
  QImage decoded;
  ASSERT_TRUE(decoded.loadFromData(png.data(), static_cast<int>(png.size()), "PNG"));
  EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), noise);
}

}  // namespace
}  // namespace gui
