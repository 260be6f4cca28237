// The chart's layout without a surface: the mapping between values and pixels, the value axis's
// range, texts cut to their width, the texts' encodings, and the picture's grid of charts.
#include <gtest/gtest.h>

#include <cmath>

#include "chart/chart_axes.h"
#include "chart/chart_mapping.h"
#include "chart/table_plot_layout.h"
#include "chart/text_encoding.h"
#include "chart/text_fit.h"
#include "report/utf8_text.h"
#include "support/angle_chart.h"

namespace chart {
namespace {

using testing_support::AngleChart;

TEST(ChartMapping, MapsPixelsBackToValuesAndTheNearestEntry) {
  const report::TableChart c = AngleChart({0, 1, 2, 3}, {5, 7, 6, 8});
  const ChartMapping map(Rect{100, 50, 300, 200}, {0, 3}, {0, 10}, c.x);
  EXPECT_EQ(map.toPixel(0, 0), (Point{100, 250}));
  EXPECT_EQ(map.toPixel(3, 10), (Point{400, 50}));
  const Point back = map.toValue(map.toPixel(1.5, 6.25));
  EXPECT_DOUBLE_EQ(back.x, 1.5);
  EXPECT_DOUBLE_EQ(back.y, 6.25);
  // Nearest by the axis alone; outside the plot area the end entries.
  const struct {
    Point pixel;
    std::size_t entry;
  } cases[] = {{{100, 0}, 0}, {{240, 250}, 1}, {{260, 250}, 2}, {{1000, 120}, 3}, {{-50, 120}, 0}};
  for (const auto& k : cases) EXPECT_EQ(map.entryNearest(k.pixel), k.entry) << k.pixel.x;
  EXPECT_FALSE(ChartMapping(Rect{0, 0, 10, 10}, {0, 1}, {0, 1}, {}).entryNearest({5, 5}));
}

TEST(ChartAxes, FitTheValueAxisToRoundNumbersOrKeepTheRangeGiven) {
  const report::TableChart flat = AngleChart({0, 1}, {7, 7});
  const report::TableChart wide = AngleChart({0, 1}, {-3, 97});
  const report::TableChart empty = AngleChart({}, {});
  // A point table's file may hold any bits: what is no finite number is left out.
  const report::TableChart odd = AngleChart({0, 1, 2, 3}, {NAN, 3, INFINITY, 7});
  const report::TableChart huge = AngleChart({0, 1}, {-1e308, 1e308});
  ChartPicture picture;
  const struct {
    const report::TableChart* chart;
    std::pair<double, double> range;
  } cases[] = {
      {&flat, {6, 8}}, {&wide, {-20, 100}}, {&empty, {0, 1}}, {&odd, {3, 7}}, {&huge, {-1e308, 1e308}}};
  for (const auto& k : cases) {
    picture.chart = k.chart;
    EXPECT_EQ(FittedValueRange(picture), k.range) << k.chart->y.size();
  }
  picture.chart = &wide;
  picture.valueRange = std::pair<double, double>{0, 50};
  EXPECT_EQ(FittedValueRange(picture), (std::pair<double, double>{0, 50}));
  // Labels as a reader expects them: no "-0", whole entry numbers for whole steps.
  EXPECT_EQ(Ticks(-1, 1, 0.5), (std::vector<double>{-1, -0.5, 0, 0.5, 1}));
  EXPECT_FALSE(std::signbit(Ticks(-1e-17, 1, 0.5)[0]));
  EXPECT_EQ(ValueLabel(1234567), "1.23457e+06");
  EXPECT_EQ(EntryLabel(12, 4), "12");
  EXPECT_EQ(EntryLabel(1.25, 0.25), "1.25");
}

// Every character (code point) is 10 pixels wide.
class FixedWidthCanvas : public Canvas {
 public:
  double TextWidth(FontRole, std::string_view text) override {
    double width = 0;
    for (std::size_t at = 0; at < text.size(); NextCodePoint(text, at)) width += 10;
    return width;
  }
  double LineHeight(FontRole) override { return 12; }
  void Line(Point, Point, const Pen&) override {}
  void Polyline(std::span<const Point>, const Pen&) override {}
  void FillRect(const Rect&, Colour) override {}
  void OutlineRect(const Rect&, const Pen&) override {}
  void Circle(Point, double, const Pen&, std::optional<Colour>) override {}
  void SetClip(std::optional<Rect>) override {}
  void Text(const Rect&, TextAlign, FontRole, Colour, std::string_view, bool) override {}
};

TEST(TextFit, CutsATextBetweenCharactersToItsWidth) {
  FixedWidthCanvas canvas;
  const struct {
    std::string text;
    double width;
    Elide elide;
    std::string fitted;
  } cases[] = {
      {"TableA03", 80, Elide::kRight, "TableA03"},
      {"TableA03", 79, Elide::kRight, "TableA\xE2\x80\xA6"},
      {"TableA03", 50, Elide::kMiddle,
       "Ta\xE2\x80\xA6"
       "03"},
      // Two-byte characters are never split.
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 30, Elide::kRight, "\xC3\xA9\xC3\xA9\xE2\x80\xA6"},
      {"TableA03", 10, Elide::kRight, "\xE2\x80\xA6"},
      {"TableA03", 5, Elide::kRight, ""},
  };
  for (const auto& k : cases)
    EXPECT_EQ(Fitted(canvas, FontRole::kText, k.text, k.width, k.elide), k.fitted)
        << k.text << " " << k.width;
}

TEST(TextEncoding, DecodesTheFilesCodePageAndTheSystemsNames) {
  // Windows-1252: the euro and quotes of 0x80 .. 0x9F, Latin-1 above.
  EXPECT_EQ(report::Utf8From1252("A\x80\x93\xE9\x81"), "A\xE2\x82\xAC\xE2\x80\x9C\xC3\xA9\xC2\x81");
  // A file's name: valid UTF-8 as it is; what is not becomes U+FFFD, one for each bad byte.
  const struct {
    std::string bytes, shown;
  } names[] = {
      {"cub\xC3\xA9.air", "cub\xC3\xA9.air"},
      {"cub\xE9.air", "cub\xEF\xBF\xBD.air"},
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // an overlong '/'
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
      {"\xE2\x82", "\xEF\xBF\xBD"},                              // cut short
      {"\xF0\x9F\x9B\xA9", "\xF0\x9F\x9B\xA9"},
  };
  for (const auto& k : names) EXPECT_EQ(Utf8FromSystemText(k.bytes), k.shown) << k.bytes;
}

TEST(TablePlotLayout, GridsTheChartsInFourColumnsUnderTheHeading) {
  const struct {
    std::size_t charts;
    PictureSize size;
    std::size_t bands;
  } cases[] = {{0, {420, 336}, 2},
               {1, {420, 336}, 2},
               {4, {1680, 336}, 2},
               {5, {1680, 636}, 3},
               {21, {1680, 1836}, 7}};
  for (const auto& k : cases) {
    EXPECT_EQ(TablePlotSize(k.charts), k.size) << k.charts;
    const std::vector<PictureBand> bands = TablePlotBands(k.charts);
    ASSERT_EQ(bands.size(), k.bands) << k.charts;
    // The bands tile the picture from top to bottom.
    int next = 0;
    for (const PictureBand& b : bands) {
      EXPECT_EQ(b.top, next);
      next += b.height;
    }
    EXPECT_EQ(next, k.size.height);
  }
}

}  // namespace
}  // namespace chart
