// The --plot picture's own drawing: a chart on the raster canvas agrees with its mapping, texts stand
// where they are placed (upright ones too), and the picture is a valid PNG of the grid's size.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <sstream>

#include "app/command_line.h"
#include "chart/chart_drawing.h"
#include "chart/table_plot_layout.h"
#include "plot/png_writer.h"
#include "plot/raster_canvas.h"
#include "plot/table_plot_png.h"
#include "support/angle_chart.h"
#include "support/fs6_file.h"
#include "support/temp_dir.h"
#include "tests/plot/plot_test_support.h"

namespace plot {
namespace {

using testing_support::PlotText;

using testing_support::AngleChart;
using testing_support::OverlaidPicture;

struct Rgb {
  int r, g, b;
};

Rgb PixelAt(const RasterCanvas& canvas, chart::Point p) {
  const auto row = canvas.Row(static_cast<int>(p.y));
  const std::size_t x = static_cast<std::size_t>(p.x) * 3;
  return {row[x], row[x + 1], row[x + 2]};
}

TEST(RasterChart, DrawsEachPointWhereTheMappingPutsIt) {
  if (PlotText() == nullptr) GTEST_SKIP() << "no font";
  const report::TableChart own = AngleChart({-20, -10, 0, 10, 20}, {-300, 100, 900, 1200, 400});
  const report::TableChart other = AngleChart({-20, -10, 0, 10, 20}, {-900, -500, 0, 500, 1900});
  RasterCanvas canvas(*PlotText(), 500);
  canvas.StartBand(0, 320);
  const chart::ChartPicture picture = OverlaidPicture(own, other);
  const chart::Rect cell{40, 10, 440, 300};
  const chart::ChartMapping map = chart::DrawChart(canvas, picture, cell);

  EXPECT_TRUE(cell.contains(map.plotArea()));
  // Unselected points are hollow (white inside), selected ones filled; the lines in their colours.
  for (std::size_t i = 0; i < 3; ++i) {
    const Rgb p = PixelAt(canvas, map.toPixel(own.x[i], own.y[i]));
    EXPECT_EQ(p.r + p.g + p.b, 3 * 255) << i;
  }
  for (std::size_t i = 3; i < 5; ++i) EXPECT_GT(PixelAt(canvas, map.toPixel(own.x[i], own.y[i])).r, 150) << i;
  const Rgb overlayLine =
      PixelAt(canvas, (map.toPixel(other.x[0], other.y[0]) + map.toPixel(other.x[1], other.y[1])) / 2);
  EXPECT_GT(overlayLine.r, overlayLine.b);
  const Rgb ownLine =
      PixelAt(canvas, (map.toPixel(own.x[0], own.y[0]) + map.toPixel(own.x[1], own.y[1])) / 2);
  EXPECT_GT(ownLine.b, ownLine.r);
  // The selection band tints the plot area between the selected entries, and only there.
  const chart::Rect plot = map.plotArea();
  const Rgb band = PixelAt(canvas, {map.toPixel(15, 0).x, plot.top + 3});
  EXPECT_LT(band.b, 230);
  const Rgb plain = PixelAt(canvas, {map.toPixel(-15, 0).x, plot.top + 3});
  EXPECT_EQ(plain.b, 255);
}

// The rows where `canvas` has ink (anything not white) between columns `left` and `right`.
std::pair<int, int> InkedRows(const RasterCanvas& canvas, int height, int left, int right) {
  int first = -1, last = -1;
  for (int y = 0; y < height; ++y)
    for (int x = left; x < right; ++x)
      if (canvas.Row(y)[3 * x] < 128) {
        if (first < 0) first = y;
        last = y;
      }
  return {first, last};
}

// Values a point table's file may hold, entries of any number, a value axis held still far from the
// values and long titles: drawn inside the cell; in a cell too small for a chart, without a fault.
TEST(RasterChart, DrawsAnyValuesWithinItsCell) {
  if (PlotText() == nullptr) GTEST_SKIP() << "no font";
  report::TableChart many = AngleChart({}, {});
  for (int i = 0; i < 5000; ++i) {
    many.x.push_back(i);
    many.y.push_back(i % 7 == 0 ? NAN : i * 1e300);
  }
  report::TableChart titled = AngleChart({0, 1}, {-1e308, 1e308});
  titled.title = std::string(300, 'W') + "\xE9";
  titled.xAxis = std::string(300, '\x93');
  const report::TableChart charts[] = {AngleChart({}, {}),
                                       AngleChart({NAN, 1, INFINITY}, {NAN, -INFINITY, 3}),
                                       AngleChart({5}, {5}), many, titled};
  for (const report::TableChart& c : charts)
    for (const chart::Rect cell : {chart::Rect{20, 10, 420, 300}, chart::Rect{20, 10, 30, 20}}) {
      RasterCanvas canvas(*PlotText(), 500);
      canvas.StartBand(0, 330);
      chart::ChartPicture picture;
      picture.chart = &c;
      picture.selection = std::pair<std::size_t, std::size_t>{0, 100000};
      picture.valueRange = std::pair<double, double>{-1e-300, 1e-300};
      chart::DrawChart(canvas, picture, cell);
      if (cell.width < 100) continue;
      // Nothing right of the cell but the tick labels' overhang.
      for (int y = 0; y < 330; ++y)
        for (int x = static_cast<int>(cell.right()) + 45; x < 500; ++x)
          ASSERT_EQ(canvas.Row(y)[3 * x], 255) << c.x.size() << " at " << x << "," << y;
    }
}

TEST(RasterChart, PlacesTextsInTheirBoxesLyingOrUpright) {
  if (PlotText() == nullptr) GTEST_SKIP() << "no font";
  RasterCanvas canvas(*PlotText(), 200);
  canvas.StartBand(100, 200);
  const double line = canvas.LineHeight(chart::FontRole::kText);
  EXPECT_NEAR(line, 14, 0.5);  // 9 points at 96 dots an inch
  EXPECT_GT(canvas.TextWidth(chart::FontRole::kTitle, "TableA03"),
            canvas.TextWidth(chart::FontRole::kText, "TableA"));
  // Lying: within its box's rows; upright: a column as tall as the text is wide.
  canvas.Text({0, 120, 100, line}, {}, chart::FontRole::kText, chart::kBlack, "HHHH", false);
  const auto [top, bottom] = InkedRows(canvas, 200, 0, 100);
  EXPECT_GE(top, 20);
  EXPECT_LE(bottom, 20 + line);
  const double width = canvas.TextWidth(chart::FontRole::kText, "value");
  canvas.Text({150, 150, line, 100}, {}, chart::FontRole::kText, chart::kBlack, "value", true);
  const auto [upTop, upBottom] = InkedRows(canvas, 200, 150, 150 + static_cast<int>(line));
  EXPECT_NEAR(upBottom - upTop + 1, width, 3);
  EXPECT_NEAR((upTop + upBottom) / 2.0, 100, 3);  // centred in the box (rows 50 .. 149 of the band)
  // Outside the band and past the picture's edges: left out, no fault.
  canvas.Text({-5000, 1e6, 100, line}, {}, chart::FontRole::kText, chart::kBlack, "x", false);
  canvas.Text({190, 0, 100, 400}, {}, chart::FontRole::kHeading, chart::kBlack, "\xFF\xFE broken", true);
}

// The picture's rows, decoded from its PNG bytes as a viewer would (unfiltering each row's filter).
struct Decoded {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

uint32_t BigEndian(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

std::optional<Decoded> DecodePng(const std::vector<uint8_t>& png) {
  if (png.size() < 8 || std::memcmp(png.data(), "\x89PNG\r\n\x1A\n", 8) != 0) return std::nullopt;
  Decoded d;
  std::vector<uint8_t> packed;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const uint32_t length = BigEndian(&png[at]);
    const std::string type(reinterpret_cast<const char*>(&png[at + 4]), 4);
    if (at + 12 + length > png.size()) return std::nullopt;
    const uint8_t* data = &png[at + 8];
    if (crc32(0, &png[at + 4], length + 4) != BigEndian(data + length)) return std::nullopt;
    if (type == "IHDR") {
      d.width = static_cast<int>(BigEndian(data));
      d.height = static_cast<int>(BigEndian(data + 4));
      if (data[8] != 8 || data[9] != 2) return std::nullopt;
    } else if (type == "IDAT") {
      packed.insert(packed.end(), data, data + length);
    }
    at += 12 + length;
  }
  const std::size_t stride = 1 + 3 * static_cast<std::size_t>(d.width);
  std::vector<uint8_t> raw(stride * d.height);
  uLongf size = raw.size();
  if (uncompress(raw.data(), &size, packed.data(), packed.size()) != Z_OK || size != raw.size())
    return std::nullopt;
  const std::size_t row = stride - 1;
  d.rgb.resize(row * d.height);
  for (int y = 0; y < d.height; ++y) {
    const uint8_t* in = &raw[y * stride];
    uint8_t* out = &d.rgb[y * row];
    for (std::size_t i = 0; i < row; ++i) {
      const uint8_t left = i >= 3 ? out[i - 3] : 0, up = y > 0 ? out[i - row] : 0;
      const uint8_t by[] = {0, left, up, static_cast<uint8_t>((left + up) / 2), 0};
      if (in[0] > 3) return std::nullopt;  // no Paeth rows are written
      out[i] = static_cast<uint8_t>(in[1 + i] + by[in[0]]);
    }
  }
  return d;
}

TEST(PngWriter, DecodesToTheRowsItWasGivenAndRefusesWrongRows) {
  // One pixel; noise that deflate cannot shrink (many blocks of output); and noise repeated every
  // `period` bytes, which packs as repeats from every distance the window holds. Whole and in bands
  // packed apart (one of them without rows) and joined.
  const struct {
    int width, height;
    std::size_t period;
  } pictures[] = {{1, 1, 0}, {701, 97, 0}, {701, 97, 5}, {701, 97, 1531}, {4000, 20, 20011}};
  for (const auto& [width, height, period] : pictures) {
    std::vector<uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    uint32_t state = 12345;
    for (uint8_t& b : rgb) b = static_cast<uint8_t>((state = state * 1664525u + 1013904223u) >> 24);
    if (period > 0)
      for (std::size_t i = period; i < rgb.size(); ++i) rgb[i] = rgb[i - period];
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    PngWriter whole(width, height);
    for (int y = 0; y < height; ++y) whole.AddRows({rgb.data() + y * rowBytes, rowBytes});
    std::vector<PackedRows> bands;
    for (const auto& [first, count] :
         {std::pair{0, height / 3}, std::pair{height / 3, 0}, std::pair{height / 3, height - height / 3}}) {
      RowPacker band(width, first + count == height && count > 0);
      band.AddRows({rgb.data() + first * rowBytes, count * rowBytes});
      bands.push_back(band.Finish());
    }
    for (const std::vector<uint8_t>& png : {whole.Finish(), PngFile(width, height, bands)}) {
      const auto decoded = DecodePng(png);
      ASSERT_TRUE(decoded) << width;
      EXPECT_EQ(decoded->width, width);
      EXPECT_EQ(decoded->height, height);
      EXPECT_EQ(decoded->rgb, rgb) << width;
    }
  }
  const std::vector<uint8_t> row(6, 0);
  PngWriter missing(2, 2), wrong(2, 1), extra(2, 1), empty(0, 5);
  missing.AddRows(row);
  wrong.AddRows({row.data(), 3});
  extra.AddRows(row);
  extra.AddRows(row);
  for (PngWriter* w : {&missing, &wrong, &extra, &empty}) EXPECT_TRUE(w->Finish().empty());
}

TEST(TablePlotPng, DrawsEveryChartOfAFileInItsGrid) {
  if (PlotText() == nullptr) GTEST_SKIP() << "no font";
  testing_support::TempDir dir;
  dir.put("fs98.air", testing_support::TypicalFs98().bytes());
  std::vector<report::TableChart> charts;
  const app::PlotDrawer keep = [&](const std::vector<report::TableChart>& c, const std::string&) {
    charts = c;
    return std::vector<uint8_t>{1};
  };
  std::ostringstream out, err;
  app::RunCommandLine({"--plot", dir.file("fs98.air"), dir.file("x.png")}, app::Locale{}, out, err, keep);
  ASSERT_EQ(charts.size(), 21u);
  for (const std::size_t count : {std::size_t{0}, std::size_t{5}, charts.size()}) {
    const std::vector<report::TableChart> shown(charts.begin(), charts.begin() + count);
    const auto decoded = DecodePng(TablePlotPng(shown, "fs98.air", *PlotText()));
    ASSERT_TRUE(decoded) << count;
    const chart::PictureSize size = chart::TablePlotSize(count);
    EXPECT_EQ(decoded->width, size.width);
    EXPECT_EQ(decoded->height, size.height);
    // Ink in every cell that holds a chart (the note's cell when there is none), none in empty ones.
    for (std::size_t cell = 0; cell < std::max<std::size_t>(count, 1); ++cell) {
      int inked = 0;
      const int left = static_cast<int>(cell % 4) * 420, top = 36 + static_cast<int>(cell / 4) * 300;
      for (int y = top; y < top + 300; ++y)
        for (int x = left; x < left + 420; ++x)
          inked += decoded->rgb[(static_cast<std::size_t>(y) * size.width + x) * 3] < 128;
      EXPECT_GT(inked, 200) << count << " " << cell;
    }
    if (count == 5) {
      bool blank = true;
      for (int y = 36 + 300; y < size.height; ++y)
        for (int x = 420; x < size.width; ++x)
          blank &= decoded->rgb[(static_cast<std::size_t>(y) * size.width + x) * 3] == 255;
      EXPECT_TRUE(blank);
    }
  }
}

}  // namespace
}  // namespace plot
