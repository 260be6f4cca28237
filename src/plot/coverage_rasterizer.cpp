#include "plot/coverage_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plot {
namespace {

double SignedArea(std::span<const chart::Point> points) {
  double twice = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const chart::Point a = points[i], b = points[(i + 1) % points.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

// Where the segment crosses x = `at`, as the fraction of the way from `a` to `b`.
double CrossingAt(chart::Point a, chart::Point b, double at) {
  return (at - a.x) / (b.x - a.x);
}

}  // namespace

void CoverageRasterizer::Reserve(int width, int height) {
  // A shape's cells reach two past its right side.
  const std::size_t bytes =
      static_cast<std::size_t>(std::max(width, 0) + 2) * std::max(height, 0) * sizeof(float);
  cells_.Reserve(bytes);
  touched_.reserve(static_cast<std::size_t>(std::max(height, 0)));
}

void CoverageRasterizer::AddContour(std::span<const chart::Point> points, bool hole) {
  if (points.size() < 3) return;
  for (const chart::Point p : points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
  const bool reversed = (SignedArea(points) < 0) != hole;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const chart::Point a = points[i], b = points[(i + 1) % points.size()];
    edges_.push_back(reversed ? Edge{b, a} : Edge{a, b});
  }
}

PixelBounds CoverageRasterizer::Accumulate(const PixelBounds& limit) {
  if (edges_.empty()) return {};
  double left = edges_[0].from.x, right = left, top = edges_[0].from.y, bottom = top;
  for (const Edge& e : edges_)
    for (const chart::Point p : {e.from, e.to}) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
  // Clamped in doubles first: a shape far off the picture makes no integer overflow.
  const auto within = [](double v, int low, int high) {
    return static_cast<int>(std::clamp<double>(v, low, high));
  };
  PixelBounds area;
  area.left = within(std::floor(left), limit.left, limit.right);
  area.right = within(std::ceil(right), limit.left, limit.right);
  area.top = within(std::floor(top), limit.top, limit.bottom);
  area.bottom = within(std::ceil(bottom), limit.top, limit.bottom);
  if (area.empty()) {
    edges_.clear();
    return {};
  }
  const int width = area.right - area.left, height = area.bottom - area.top;
  const std::size_t cells = static_cast<std::size_t>(width + 2) * height;
  if (cells * sizeof(float) > cells_.size()) cells_.Reserve(cells * sizeof(float));  // fresh pages: zero
  touched_.assign(static_cast<std::size_t>(height), Touched{width + 2, -1});
  const chart::Point origin{static_cast<double>(area.left), static_cast<double>(area.top)};
  for (const Edge& e : edges_) {
    chart::Point a = e.from - origin, b = e.to - origin;
    // Left of the area an edge still counts, along its left side; right of it, it covers nothing.
    const auto pieceAt = [&](double t) { return a + (b - a) * t; };
    if (a.x > b.x ? (a.x > width && b.x < width) : (a.x < width && b.x > width)) {
      const chart::Point cut = pieceAt(CrossingAt(a, b, width));
      if (a.x > width) {
        a = cut;
      } else {
        b = cut;
      }
    }
    if (a.x >= width && b.x >= width) continue;
    if ((a.x < 0) != (b.x < 0)) {
      const chart::Point cut = pieceAt(CrossingAt(a, b, 0));
      if (a.x < 0) {
        AddEdge({0, a.y}, {0, cut.y}, width, height);
        a = cut;
      } else {
        AddEdge({0, cut.y}, {0, b.y}, width, height);
        b = cut;
      }
    } else if (a.x < 0) {
      a.x = b.x = 0;
    }
    AddEdge(a, b, width, height);
  }
  return area;
}

void CoverageRasterizer::AddEdge(chart::Point from, chart::Point to, int width, int height) {
  if (from.y == to.y) return;
  const double direction = from.y < to.y ? 1 : -1;
  if (from.y > to.y) std::swap(from, to);
  const double slope = (to.x - from.x) / (to.y - from.y);
  const int firstRow = std::max(0, static_cast<int>(std::floor(from.y)));
  const int endRow = std::min(height, static_cast<int>(std::ceil(to.y)));
  const std::size_t stride = static_cast<std::size_t>(width) + 2;
  for (int y = firstRow; y < endRow; ++y) {
    const double rowTop = std::max<double>(y, from.y), rowBottom = std::min<double>(y + 1, to.y);
    const double dy = rowBottom - rowTop;
    if (dy <= 0) continue;
    double x0 = from.x + (rowTop - from.y) * slope, x1 = from.x + (rowBottom - from.y) * slope;
    x0 = std::clamp(x0, 0.0, static_cast<double>(width));
    x1 = std::clamp(x1, 0.0, static_cast<double>(width));
    const double d = dy * direction;
    float* cells = Cells() + static_cast<std::size_t>(y) * stride;
    Touched& touched = touched_[static_cast<std::size_t>(y)];
    const double low = std::min(x0, x1), high = std::max(x0, x1);
    const double lowFloor = std::floor(low);
    const int lowCell = static_cast<int>(lowFloor), highCell = static_cast<int>(std::ceil(high));
    touched.first = std::min(touched.first, lowCell);
    touched.last = std::max(touched.last, std::max(highCell, lowCell + 1));
    if (highCell <= lowCell + 1) {
      // Within one cell: its share left of the edge's middle goes to the next cell.
      const double middle = (x0 + x1) / 2 - lowFloor;
      cells[lowCell] += static_cast<float>(d * (1 - middle));
      cells[lowCell + 1] += static_cast<float>(d * middle);
      continue;
    }
    // Across cells: the area left of the edge in each cell, as a triangle, then trapezoids.
    const double inverse = 1 / (high - low);
    const double lowPart = low - lowFloor;
    const double first = 0.5 * inverse * (1 - lowPart) * (1 - lowPart);
    const double highPart = high - highCell + 1;
    const double last = 0.5 * inverse * highPart * highPart;
    cells[lowCell] += static_cast<float>(d * first);
    if (highCell == lowCell + 2) {
      cells[lowCell + 1] += static_cast<float>(d * (1 - first - last));
    } else {
      const double second = inverse * (1.5 - lowPart);
      cells[lowCell + 1] += static_cast<float>(d * (second - first));
      for (int x = lowCell + 2; x < highCell - 1; ++x) cells[x] += static_cast<float>(d * inverse);
      const double beforeLast = second + (highCell - lowCell - 3) * inverse;
      cells[highCell - 1] += static_cast<float>(d * (1 - beforeLast - last));
    }
    cells[highCell] += static_cast<float>(d * last);
  }
}

}  // namespace plot
