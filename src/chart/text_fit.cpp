#include "chart/text_fit.h"

#include <vector>

#include "chart/text_encoding.h"

namespace chart {
namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

}  // namespace

std::string Fitted(Canvas& canvas, FontRole role, std::string_view text, double width, Elide elide) {
  if (canvas.TextWidth(role, text) <= width) return std::string(text);
  // Cut between characters only.
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < text.size(); NextCodePoint(text, at)) starts.push_back(at);
  starts.push_back(text.size());
  const std::size_t characters = starts.size() - 1;
  const auto shortened = [&](std::size_t kept) {
    const std::size_t head = elide == Elide::kRight ? kept : (kept + 1) / 2;
    const std::size_t tail = kept - head;
    std::string s(text.substr(0, starts[head]));
    s += kEllipsis;
    s += text.substr(starts[characters - tail]);
    return s;
  };
  // The most characters that fit, found by halving: widths grow with what is kept.
  std::size_t low = 0, high = characters;
  while (low < high) {
    const std::size_t mid = (low + high + 1) / 2;
    if (canvas.TextWidth(role, shortened(mid)) <= width)
      low = mid;
    else
      high = mid - 1;
  }
  return low == 0 && canvas.TextWidth(role, kEllipsis) > width ? std::string() : shortened(low);
}

}  // namespace chart
