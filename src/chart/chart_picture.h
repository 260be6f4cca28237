// What one chart shows: a table, optionally another aircraft's over it, and highlighted entries.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "report/tables.h"

namespace chart {

struct ChartPicture {
  const report::TableChart* chart = nullptr;
  // Another table drawn over it in a second colour, and the legend's names of the two (UTF-8).
  const report::TableChart* overlay = nullptr;
  std::string chartLabel, overlayLabel;
  // Entries first .. last (inclusive) highlighted.
  std::optional<std::pair<std::size_t, std::size_t>> selection;
  // The value axis's range as given rather than fitted to the values (kept still during a drag).
  std::optional<std::pair<double, double>> valueRange;
};

}  // namespace chart
