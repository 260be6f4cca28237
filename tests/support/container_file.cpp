#include "support/container_file.h"

#include <fstream>
#include <stdexcept>

namespace testing_support {

ContainerFile::ContainerFile(int16_t sectionCount, int16_t versionWord) : count_(sectionCount) {
  file_.i16(4, sectionCount);
  file_.i16(8, static_cast<int16_t>(6 * sectionCount + 6));
  file_.i16(mainOffset() + 2, versionWord);
}

ContainerFile& ContainerFile::dataEnd(int32_t v) {
  file_.i32(0, v);
  return *this;
}

ContainerFile& ContainerFile::hdrWords(int16_t w0, int16_t w1, int16_t w2) {
  file_.i16(6, w0).i16(8, w1).i16(10, w2);
  return *this;
}

ContainerFile& ContainerFile::entry(int i, int16_t id, uint16_t offset, int16_t flag) {
  const std::size_t at = 12 + 6 * static_cast<std::size_t>(i);
  file_.i16(at, id).i16(at + 2, static_cast<int16_t>(offset)).i16(at + 4, flag);
  return *this;
}

ContainerFile& ContainerFile::mainI16(std::size_t at, int16_t v) {
  file_.i16(mainOffset() + at, v);
  return *this;
}

ContainerFile& ContainerFile::mainI32(std::size_t at, int32_t v) {
  file_.i32(mainOffset() + at, v);
  return *this;
}

ContainerFile& ContainerFile::mainU8(std::size_t at, uint8_t v) {
  file_.u8(mainOffset() + at, v);
  return *this;
}

ContainerFile& ContainerFile::mainText(std::size_t at, const std::string& s) {
  file_.text(mainOffset() + at, s);
  return *this;
}

ContainerFile& ContainerFile::at(std::size_t fileOffset, const std::string& bytes) {
  file_.text(fileOffset, bytes);
  return *this;
}

ContainerFile& ContainerFile::padTo(std::size_t length) {
  if (file_.bytes().size() < length) file_.u8(length - 1, 0);
  return *this;
}

void ContainerFile::writeTo(const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes().data()), static_cast<std::streamsize>(bytes().size()));
  if (!out) throw std::runtime_error("cannot write fixture " + path);
}

}  // namespace testing_support
