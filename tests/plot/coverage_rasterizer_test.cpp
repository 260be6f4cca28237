// The rasteriser's coverage adds up to the shapes' areas: edges on and between pixels, a hole, shapes
// cut by the limit, and shapes no picture can show.
#include "plot/coverage_rasterizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace plot {
namespace {

// The coverage of each pixel, by (x, y).
std::map<std::pair<int, int>, float> Covered(CoverageRasterizer& r, PixelBounds limit) {
  std::map<std::pair<int, int>, float> pixels;
  r.Render(limit, [&](int y, int left, const float* coverage, int count) {
    for (int i = 0; i < count; ++i)
      if (coverage[i] > 0) pixels[{left + i, y}] = coverage[i];
  });
  return pixels;
}

double Total(const std::map<std::pair<int, int>, float>& pixels) {
  double sum = 0;
  for (const auto& [at, c] : pixels) sum += c;
  return sum;
}

std::vector<chart::Point> Box(double left, double top, double right, double bottom) {
  return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

constexpr PixelBounds kPicture{0, 0, 100, 100};

TEST(CoverageRasterizer, CoversEachPixelByTheShareOfItInTheShape) {
  CoverageRasterizer r;
  // On pixel edges: whole pixels, fully covered.
  r.AddContour(Box(2, 3, 5, 4));
  auto pixels = Covered(r, kPicture);
  EXPECT_EQ(pixels.size(), 3u);
  for (const auto& [at, c] : pixels) EXPECT_FLOAT_EQ(c, 1) << at.first;

  // Between them: partly covered edge pixels, the area exact.
  r.AddContour(Box(10.25, 20.5, 13.75, 22));
  pixels = Covered(r, kPicture);
  EXPECT_NEAR(Total(pixels), 3.5 * 1.5, 1e-4);
  EXPECT_FLOAT_EQ((pixels[{10, 20}]), 0.75f * 0.5f);
  EXPECT_FLOAT_EQ((pixels[{11, 21}]), 1);

  // A slanted triangle and a disc-like polygon, either way round.
  const std::vector<chart::Point> triangle = {{1, 1}, {40.5, 7.25}, {9, 30}};
  r.AddContour(triangle);
  const double area = std::fabs((40.5 - 1) * (30 - 1) - (9 - 1) * (7.25 - 1)) / 2;
  EXPECT_NEAR(Total(Covered(r, kPicture)), area, 1e-3);
  r.AddContour(std::vector<chart::Point>(triangle.rbegin(), triangle.rend()));
  EXPECT_NEAR(Total(Covered(r, kPicture)), area, 1e-3);
}

TEST(CoverageRasterizer, JoinsContoursOfAShapeAndCutsOutItsHoles) {
  CoverageRasterizer r;
  // Two overlapping boxes count once where they overlap, whichever way each was given.
  r.AddContour(Box(0, 0, 10, 10));
  const auto reversed = Box(5, 5, 15, 15);
  r.AddContour(std::vector<chart::Point>(reversed.rbegin(), reversed.rend()));
  EXPECT_NEAR(Total(Covered(r, kPicture)), 175, 1e-3);
  // A ring: the hole's pixels stay uncovered.
  r.AddContour(Box(0, 0, 10, 10));
  r.AddContour(Box(2, 2, 8, 8), true);
  const auto ring = Covered(r, kPicture);
  EXPECT_NEAR(Total(ring), 64, 1e-3);
  EXPECT_FALSE(ring.contains({5, 5}));
}

TEST(CoverageRasterizer, DrawsOnlyWithinTheLimitAndSurvivesAnyCoordinates) {
  CoverageRasterizer r;
  // A box across every side of the limit: the limit's pixels, fully covered, no more.
  r.AddContour(Box(-20.5, -3.25, 130.75, 200));
  const auto cut = Covered(r, {10, 10, 30, 20});
  EXPECT_EQ(cut.size(), 200u);
  EXPECT_NEAR(Total(cut), 200, 1e-3);
  // A slanted edge that starts left of the limit still closes its rows: the part right of x = 0.
  r.AddContour(std::vector<chart::Point>{{-50, 0}, {50, 0}, {50, 10}});
  EXPECT_NEAR(Total(Covered(r, kPicture)), 375, 1e-2);
  // Far away, huge, or no numbers at all: nothing drawn, nothing broken.
  for (const auto& shape : {Box(1e300, 1e300, 2e300, 2e300), Box(-1e18, -1e18, 1e18, 1e18),
                            Box(NAN, 0, 10, 10), Box(0, 0, INFINITY, 10)}) {
    r.AddContour(shape);
    const auto pixels = Covered(r, {0, 0, 4, 4});
    EXPECT_TRUE(pixels.empty() || pixels.size() == 16u) << shape[0].x;
  }
}

}  // namespace
}  // namespace plot
