#include "air/container_header.h"

#include <algorithm>

namespace air {

int ContainerEntryCount(const Aircraft& a) {
  return std::clamp<int>(a.HdrSectionCount, 0, 5);
}

std::size_t WriteContainerHeader(const Aircraft& a, ByteSink& out) {
  out.i32(0, a.HdrDataEnd);
  out.i16(4, a.HdrSectionCount);
  for (std::size_t i = 0; i < a.HdrWords.size(); ++i) out.i16(6 + 2 * i, a.HdrWords[i]);
  std::size_t pos = 12;
  for (int i = 0; i < ContainerEntryCount(a); ++i, pos += 6) {
    const SectEntry& e = a.Sect[static_cast<std::size_t>(i)];
    out.i16(pos, e.Id);
    out.i16(pos + 2, e.Offset);
    out.i16(pos + 4, e.Flag);
  }
  for (std::size_t i = 0; i < a.MainHead.size(); ++i) out.i16(pos + 2 * i, a.MainHead[i]);
  pos += 42;
  out.text(pos, a.Fs5CraftName.str());
  pos += 30;
  out.text(pos, a.Fs5SimName.str());
  pos += 28;
  out.i16(pos, a.MainWord100);
  return pos + 2;
}

}  // namespace air
