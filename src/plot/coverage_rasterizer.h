// Anti-aliased filling of polygons: each edge adds its signed area to the cells it crosses, and a
// running sum along each row gives every pixel the share of it the shape covers. Contours of one
// shape that turn the same way add up to their union; a hole turns the other way.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "chart/geometry.h"
#include "plot/page_buffer.h"

namespace plot {

// Whole pixels: [left, right) x [top, bottom).
struct PixelBounds {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
};

class CoverageRasterizer {
 public:
  // Memory for shapes within `width` by `height` pixels (larger ones ask for more).
  void Reserve(int width, int height);

  // A closed contour; a contour with a point that is no finite number is left out.
  void AddContour(std::span<const chart::Point> points, bool hole = false);

  // The coverage of what was added, within `limit`, one row at a time: `row(y, left, coverage, count)`
  // with coverage from 0 to 1 for pixels left .. left + count - 1. Forgets the contours afterwards.
  template <class RowFn>
  void Render(const PixelBounds& limit, RowFn&& row) {
    const PixelBounds area = Accumulate(limit);
    const int width = area.right - area.left;
    for (int y = area.top; y < area.bottom; ++y) {
      const std::size_t r = static_cast<std::size_t>(y - area.top);
      if (touched_[r].last < 0) continue;
      float* cells = Cells() + r * (width + 2);
      // Left of the first cell an edge touched nothing is covered; right of the last one the cover
      // stays as it is there (a shape cut by the limit's right side).
      const int first = touched_[r].first, last = std::min(touched_[r].last, width - 1);
      float sum = 0;
      for (int x = first; x <= last; ++x) {
        sum += cells[x];
        const float c = sum < 0 ? -sum : sum;
        cells[x] = c > 1 ? 1 : c;
      }
      const float rest = std::min(1.0f, sum < 0 ? -sum : sum);
      const int end = rest > 1.0f / 512 ? width : last + 1;
      std::fill(cells + last + 1, cells + end, rest);
      if (end > first) row(y, area.left + first, static_cast<const float*>(cells + first), end - first);
      // Left as zeros for the next shape.
      std::fill(cells + first, cells + std::max(end, touched_[r].last + 1), 0.0f);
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

  float* Cells() { return reinterpret_cast<float*>(cells_.data()); }

  // The cells each row's edges touched, first to last (last < 0: none).
  struct Touched {
    int first, last;
  };

  std::vector<Edge> edges_;
  // Zero but where a shape being rendered has added to them.
  PageBuffer cells_;
  std::vector<Touched> touched_;
};

}  // namespace plot
