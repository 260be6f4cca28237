#include "air/format/container_header.h"

#include <algorithm>
#include <limits>

#include "air/format/convert.h"
#include "air/format/layout_io.h"

namespace air {
namespace {

template <class Io>
void CountsLayout(Io& io, Aircraft& a) {
  io.i32(0, a.HdrDataEnd);
  io.i16(4, a.HdrSectionCount);
}

// A section starts at its entry's offset (an unsigned word) and runs to the start of the next entry's
// section, or, when that one starts before it, to the end of the data.
void DeriveSection(Aircraft& a, std::size_t i) {
  a.SectStart[i] = WordToUnsigned(a.Sect[i].Offset);
  if (i == 0) return;
  const int32_t start = a.SectStart[i - 1];
  a.SectLength[i - 1] =
      a.SectStart[i] >= start ? a.SectStart[i] - start : Saturate<int32_t>(int64_t{a.HdrDataEnd} - start);
}

// Returns the offset after MainWord100.
template <class Io>
int64_t HeaderLayout(Io& io, Aircraft& a) {
  CountsLayout(io, a);
  io.afterRead([&] {
    a.SectStart = {};
    a.SectLength = {};
  });
  io.check(a.AirFileLength, kMinContainerFile, std::numeric_limits<int32_t>::max(), kErrContainerTooShort);
  io.i16s(6, a.HdrWords);
  const int64_t tableLength = kSectionEntryLength * a.HdrSectionCount + 6;
  io.check(a.HdrWords[1], tableLength, tableLength, kErrContainerHeaderWords);
  const auto entries = static_cast<std::size_t>(ContainerEntryCount(a));
  for (std::size_t i = 0; i < entries; ++i) {
    const int64_t at = kSectionTableOffset + kSectionEntryLength * static_cast<int64_t>(i);
    SectEntry& e = a.Sect[i];
    io.i16(at, e.Id);
    io.i16(at + 2, e.Offset);
    io.i16(at + 4, e.Flag);
    io.afterRead([&] { DeriveSection(a, i); });
  }
  const int64_t main = kSectionTableOffset + kSectionEntryLength * static_cast<int64_t>(entries);
  io.i16s(main, a.MainHead);
  io.fixed(main + 42, a.Fs5CraftName);
  io.fixed(main + 72, a.Fs5SimName);
  io.i16(main + 100, a.MainWord100);
  return main + 102;
}

}  // namespace

int ContainerEntryCount(const Aircraft& a) {
  return std::clamp<int>(a.HdrSectionCount, 0, 5);
}

void ReadContainerCounts(std::span<const uint8_t> file, Aircraft& a) {
  const ByteView view(file);
  LayoutReader io(view, 0, 0);
  CountsLayout(io, a);
}

int ReadContainerHeader(std::span<const uint8_t> file, Aircraft& a, int64_t& end) {
  const ByteView view(file);
  LayoutReader io(view, 0, 0);
  const int64_t after = HeaderLayout(io, a);
  if (io.error() == 0) end = after;
  return io.error();
}

std::size_t WriteContainerHeader(const Aircraft& a, ByteSink& out) {
  LayoutWriter io(out, 0);
  // The header layout has no step before writing: writing leaves the document as it is.
  return static_cast<std::size_t>(HeaderLayout(io, const_cast<Aircraft&>(a)));
}

}  // namespace air
