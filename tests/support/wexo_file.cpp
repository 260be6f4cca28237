#include "support/wexo_file.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <stdexcept>

#include "support/container_file.h"

namespace testing_support {

uint16_t WexoTestKey(uint32_t seed, std::size_t k) {
  return static_cast<uint16_t>(std::rotl(seed, static_cast<int>((13 * (k + 1)) % 32)));
}

std::vector<int16_t> WexoTestScramble(uint32_t seed, std::vector<int16_t> words) {
  for (std::size_t k = 0; k < words.size(); ++k)
    words[k] = static_cast<int16_t>(static_cast<uint16_t>(words[k]) ^ WexoTestKey(seed, k));
  return words;
}

namespace {

std::string Le16(int16_t v) {
  const auto u = static_cast<uint16_t>(v);
  return {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}

std::string Le32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

std::string Words(const std::vector<int16_t>& words) {
  std::string s;
  for (int16_t w : words) s += Le16(w);
  return s;
}

std::string Fixed(const std::string& s, std::size_t n) {
  std::string t = s.substr(0, n);
  t.resize(n, ' ');
  return t;
}

}  // namespace

WexoFile::WexoFile(int16_t sectionCount) : count_(sectionCount) {
  mainHead_[0] = 1001;  // dynamics module identifier
  mainHead_[1] = 10;    // the version word
  tpl[40] = 3;          // a valid panel index
  for (int i = 0; i < std::clamp<int>(sectionCount, 0, 5); ++i)
    entries_.push_back({static_cast<int16_t>(i), static_cast<int16_t>(100 + i), 0, 0});
}

std::size_t WexoFile::mainOffset() const {
  return 12 + 6 * static_cast<std::size_t>(std::clamp<int>(count_, 0, 5));
}

WexoFile& WexoFile::word(std::size_t index, int16_t v) {
  tpl.at(index) = v;
  return *this;
}

WexoFile& WexoFile::perfLine(std::size_t line, const std::string& text) {
  const std::string s = Fixed(text, 40);
  for (std::size_t i = 0; i < 20; ++i) {
    const auto low = static_cast<unsigned char>(s[2 * i]);
    const auto high = static_cast<unsigned char>(s[2 * i + 1]);
    tpl.at(102 + 20 * line + i) = static_cast<int16_t>(static_cast<uint16_t>(high << 8 | low));
  }
  return *this;
}

WexoFile& WexoFile::entry(int i, int16_t id, uint16_t offset, int16_t flag) {
  auto found = std::find_if(entries_.begin(), entries_.end(), [i](const auto& e) { return e[0] == i; });
  const std::array<int16_t, 4> e{static_cast<int16_t>(i), id, static_cast<int16_t>(offset), flag};
  if (found == entries_.end())
    entries_.push_back(e);
  else
    *found = e;
  return *this;
}

WexoFile& WexoFile::mainHead(std::size_t index, int16_t v) {
  mainHead_.at(index) = v;
  return *this;
}
WexoFile& WexoFile::craftName(const std::string& s) {
  craftName_ = s;
  return *this;
}
WexoFile& WexoFile::simName(const std::string& s) {
  simName_ = s;
  return *this;
}
WexoFile& WexoFile::word100(int16_t v) {
  word100_ = v;
  return *this;
}
WexoFile& WexoFile::marker(uint8_t v) {
  marker_ = v;
  return *this;
}
WexoFile& WexoFile::description(const std::string& s) {
  description_ = s;
  return *this;
}
WexoFile& WexoFile::tplFlag(int16_t v) {
  tplFlag_ = v;
  return *this;
}
WexoFile& WexoFile::tplWord(int16_t v) {
  tplWord_ = v;
  return *this;
}
WexoFile& WexoFile::tplSeed(uint32_t v) {
  tplSeed_ = v;
  return *this;
}
WexoFile& WexoFile::extra(const std::vector<int16_t>& plain, uint32_t seed, int16_t flag) {
  extraPlain_ = plain;
  extraSeed_ = seed;
  extraFlag_ = flag;
  extraLength_ = 2 * plain.size();
  return *this;
}
WexoFile& WexoFile::extraLength(uint16_t length) {
  extraLength_ = length;
  return *this;
}
WexoFile& WexoFile::tail(const std::string& bytes) {
  tail_ = bytes;
  return *this;
}
WexoFile& WexoFile::padTo(std::size_t length) {
  padTo_ = length;
  return *this;
}

Bytes WexoFile::bytes() const {
  ContainerFile f(count_, 10);
  for (const auto& e : entries_) f.entry(e[0], e[1], static_cast<uint16_t>(e[2]), e[3]);
  const std::size_t m = mainOffset();
  std::string head;
  for (int16_t w : mainHead_) head += Le16(w);
  f.at(m, head);
  f.at(m + 42, Fixed(craftName_, 30));
  f.at(m + 72, Fixed(simName_, 28));
  f.at(m + 100, Le16(word100_));
  f.at(m + 102, std::string(1, static_cast<char>(marker_)));
  f.at(m + 103, Fixed(description_, 255));
  f.at(m + 358, Le16(tplFlag_) + Le16(tplWord_) + Le32(tplSeed_));
  f.at(m + 366, Words(WexoTestScramble(tplSeed_, {tpl.begin(), tpl.end()})));
  f.at(m + 890, Le16(static_cast<int16_t>(extraLength_)) + Le16(extraFlag_) + Le32(extraSeed_));
  f.at(m + 898, Words(WexoTestScramble(extraSeed_, extraPlain_)));
  if (!tail_.empty()) f.at(tailOffset(), tail_);
  f.padTo(padTo_);
  // Last, so that it stands where detection looks for it even when a damaged count puts that place
  // outside the main block as the reader takes it.
  const int versionAt = 14 + 6 * count_;
  if (versionAt >= 0) f.at(static_cast<std::size_t>(versionAt), Le16(10));
  return f.bytes();
}

void WexoFile::writeTo(const std::string& path) const {
  const Bytes b = bytes();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  if (!out) throw std::runtime_error("cannot write fixture " + path);
}

}  // namespace testing_support
