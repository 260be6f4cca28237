// Well-formed FS5 files for tests: every word of the main block patterned, the checked fields valid,
// four sections right after the main block.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "support/container_file.h"

namespace testing_support {

// Offsets from the start of the main block, for a version code and engine type (0 reciprocating,
// 1 turbine, other none).
struct Fs5Blocks {
  std::size_t aero = 220;
  std::size_t secondary = 0;
  std::size_t tables = 0;
  std::size_t engine = 0;
  std::size_t description = 0;
  std::size_t trailer = 0;
  std::size_t end = 0;
  static Fs5Blocks For(int version, int engineType);
};

int16_t Fs5VersionWord(int version);
// The engine type the reader derives from a panel code.
int Fs5EngineTypeOf(int16_t panelCode);
// The pattern word at an even main-block offset; negative for most offsets past 885.
int16_t Fs5PatternWord(std::size_t mainOffset);

inline constexpr int16_t kFs5ComplexId = 0x0123;
// The air file name the writer sets for the save title "fixture.air".
inline constexpr const char* kFs5FixtureTitle = "fixture.air";

struct Fs5Fixture {
  int version = 51;
  Fs5Blocks blocks;
  std::array<uint16_t, 5> sectStart{};  // file offsets; entry 5 starts at the end of section 4
  ContainerFile file;

  // A file whose sections 1 to 4 have the given lengths and follow the main block without a gap; the
  // file ends where section 4 does, so that writing it back gives the same bytes.
  Fs5Fixture(int version, int16_t panelCode = 48, std::array<uint16_t, 4> sectionLengths = {40, 30, 20, 10});

  std::size_t main() const { return file.mainOffset(); }
  // A field at an offset from the main block.
  Fs5Fixture& i16(std::size_t mainOffset, int16_t v) {
    file.mainI16(mainOffset, v);
    return *this;
  }
  const Bytes& bytes() const { return file.bytes(); }
};

}  // namespace testing_support
