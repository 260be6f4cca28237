#include "support/fs5_fixture.h"

namespace testing_support {

Fs5Blocks Fs5Blocks::For(int version, int engineType) {
  const bool longLayout = version > 49;
  Fs5Blocks b;
  b.secondary = b.aero + (longLayout ? 132 : 128);
  b.tables = b.secondary + 188;
  b.engine = b.tables + (longLayout ? 1152 : 1052);
  b.description = b.engine + (engineType == 0 ? 546 : engineType == 1 ? 242 : 0);
  b.trailer = b.description + 256;
  b.end = b.trailer + 16;
  return b;
}

int16_t Fs5VersionWord(int version) {
  return version == 49 ? 1 : version == 50 ? 3 : 1296;
}

int Fs5EngineTypeOf(int16_t panelCode) {
  if (panelCode == 50 || panelCode == 53) return 1;
  if (panelCode == 49 || panelCode == 54) return 2;
  return 0;
}

int16_t Fs5PatternWord(std::size_t mainOffset) {
  return static_cast<int16_t>(mainOffset * 37 + 11);
}

Fs5Fixture::Fs5Fixture(int version_, int16_t panelCode, std::array<uint16_t, 4> sectionLengths)
    : version(version_),
      blocks(Fs5Blocks::For(version_, Fs5EngineTypeOf(panelCode))),
      file(5, Fs5VersionWord(version_)) {
  for (std::size_t at = 0; at < blocks.end; at += 2) file.mainI16(at, Fs5PatternWord(at));
  file.mainI16(2, Fs5VersionWord(version));
  file.mainText(102, std::string("SIM\\FIXTURE.AIR") + '\0' + std::string(10, ' '));
  file.mainI16(102 + 28, kFs5ComplexId);
  file.mainI16(102 + 32, 80);  // layout code
  file.mainI16(102 + 102, 2);  // engines
  file.mainI16(102 + 116, 1);  // propeller type
  file.mainI16(blocks.aero, panelCode);
  file.mainI16(blocks.aero + 78, 1);     // canard
  file.mainI16(blocks.aero + 108, 529);  // Mach limit in knots, within the range that converts back

  std::size_t at = file.mainOffset() + blocks.end;
  for (std::size_t i = 0; i < 4; ++i) {
    sectStart[i] = static_cast<uint16_t>(at);
    std::string content(sectionLengths[i], '\0');
    for (std::size_t k = 0; k < content.size(); ++k) content[k] = static_cast<char>(0x41 + 16 * i + k % 16);
    file.at(at, content);
    at += sectionLengths[i];
  }
  sectStart[4] = static_cast<uint16_t>(at);
  file.entry(0, kFs5ComplexId, sectStart[0]);
  file.entry(1, 0x0201, sectStart[1]);
  file.entry(2, 0x0301, sectStart[2]);
  file.entry(3, 0x0401, sectStart[3]);
  file.entry(4, 0x0501, sectStart[4]);
  file.hdrWords(7, 36, 9);
  file.dataEnd(static_cast<int32_t>(at));
  file.padTo(at);
}

}  // namespace testing_support
