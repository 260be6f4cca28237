// Builds FS5 and WEXO files (header, section table, main block) byte by byte for tests.
#pragma once

#include <cstdint>
#include <string>

#include "support/fs6_file.h"

namespace testing_support {

class ContainerFile {
 public:
  // A header with `sectionCount` table entries (HdrWords[1] = 6 x count + 6) and the given version
  // word in the main block.
  ContainerFile(int16_t sectionCount, int16_t versionWord);

  // Offset of the main block in the file (12 + 6 x count).
  std::size_t mainOffset() const { return 12 + 6 * static_cast<std::size_t>(count_); }

  ContainerFile& dataEnd(int32_t v);
  ContainerFile& hdrWords(int16_t w0, int16_t w1, int16_t w2);
  // Table entry i (0-based).
  ContainerFile& entry(int i, int16_t id, uint16_t offset, int16_t flag = 0);
  // Fields at offsets from the start of the main block.
  ContainerFile& mainI16(std::size_t at, int16_t v);
  ContainerFile& mainI32(std::size_t at, int32_t v);
  ContainerFile& mainU8(std::size_t at, uint8_t v);
  ContainerFile& mainText(std::size_t at, const std::string& s);
  // Bytes at an absolute file offset (sections, tails).
  ContainerFile& at(std::size_t fileOffset, const std::string& bytes);
  // Makes the file at least `length` bytes long (zero-filled).
  ContainerFile& padTo(std::size_t length);

  const Bytes& bytes() const { return file_.bytes(); }
  void writeTo(const std::string& path) const;

 private:
  int16_t count_;
  Payload file_;
};

}  // namespace testing_support
