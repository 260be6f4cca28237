// Anti-aliased filling of polygons: each edge adds its signed area to the cells it crosses, and a
// running sum along each row gives every pixel the share of it the shape covers. Contours of one
// shape that turn the same way add up to their union; a hole turns the other way.
#pragma once

#include <span>
#include <vector>

#include "chart/geometry.h"

namespace plot {

// Whole pixels: [left, right) x [top, bottom).
struct PixelBounds {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
};

class CoverageRasterizer {
 public:
  // A closed contour; a contour with a point that is no finite number is left out.
  void AddContour(std::span<const chart::Point> points, bool hole = false);

  // The coverage of what was added, within `limit`, one row at a time: `row(y, left, coverage, count)`
  // with coverage from 0 to 1 for pixels left .. left + count - 1. Forgets the contours afterwards.
  template <class RowFn>
  void Render(const PixelBounds& limit, RowFn&& row) {
    const PixelBounds area = Accumulate(limit);
    const int width = area.right - area.left;
    for (int y = area.top; y < area.bottom; ++y) {
      float* cells = cells_.data() + static_cast<std::size_t>(y - area.top) * (width + 2);
      float sum = 0;
      bool any = false;
      for (int x = 0; x < width; ++x) {
        sum += cells[x];
        const float c = sum < 0 ? -sum : sum;
        cells[x] = c > 1 ? 1 : c;
        any |= cells[x] > 0;
      }
      if (any) row(y, area.left, static_cast<const float*>(cells), width);
    }
    edges_.clear();
  }

 private:
  struct Edge {
    chart::Point from, to;
  };
  // Adds every edge's area to the cells of the returned bounds (the edges' within `limit`).
  PixelBounds Accumulate(const PixelBounds& limit);
  void AddEdge(chart::Point from, chart::Point to, int width, int height);

  std::vector<Edge> edges_;
  std::vector<float> cells_;
};

}  // namespace plot
