// Builds WEXO files (version word 10) for tests from their plain template. The blocks are scrambled
// here with a keystream of the tests' own: key k is the seed rotated left by 13 x (k + 1) bits, in
// one step rather than state by state as the program does it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "support/fs6_file.h"

namespace testing_support {

// The low 16 bits of the seed rotated left by 13 x (k + 1) bits.
uint16_t WexoTestKey(uint32_t seed, std::size_t k);
// Plain words scrambled (or stored words unscrambled) with that keystream.
std::vector<int16_t> WexoTestScramble(uint32_t seed, std::vector<int16_t> words);

class WexoFile {
 public:
  // A valid file: five section entries, marker 255, both flags 0, non-zero seeds, panel index 3,
  // a four-byte second block and a tail; padded to 1000 bytes (the padding belongs to the tail).
  explicit WexoFile(int16_t sectionCount = 5);

  // Offsets of the main block as the reader takes it (at most five entries precede it), of the
  // second block's length word, and of the tail.
  std::size_t mainOffset() const;
  std::size_t extraOffset() const { return mainOffset() + 890; }
  std::size_t tailOffset() const { return mainOffset() + 898 + extraLength_; }

  // The plain template.
  std::array<int16_t, 262> tpl{};
  WexoFile& word(std::size_t index, int16_t v);
  // Line i of the performance text (PerfSpec), two characters per word from word 102 + 20 i.
  WexoFile& perfLine(std::size_t line, const std::string& text);

  WexoFile& entry(int i, int16_t id, uint16_t offset, int16_t flag = 0);
  WexoFile& mainHead(std::size_t index, int16_t v);
  WexoFile& craftName(const std::string& s);
  WexoFile& simName(const std::string& s);
  WexoFile& word100(int16_t v);
  WexoFile& marker(uint8_t v);
  WexoFile& description(const std::string& s);
  WexoFile& tplFlag(int16_t v);
  WexoFile& tplWord(int16_t v);
  WexoFile& tplSeed(uint32_t v);
  // The second block: plain words scrambled with `seed`; its stored length is 2 x the word count.
  WexoFile& extra(const std::vector<int16_t>& plain, uint32_t seed, int16_t flag = 0);
  // Overrides the stored length only (odd lengths, lengths beyond the file).
  WexoFile& extraLength(uint16_t length);
  WexoFile& tail(const std::string& bytes);
  WexoFile& padTo(std::size_t length);

  Bytes bytes() const;
  void writeTo(const std::string& path) const;

 private:
  int16_t count_;
  std::array<int16_t, 21> mainHead_{};
  std::vector<std::array<int16_t, 4>> entries_;  // index, id, offset, flag
  std::string craftName_ = "Test Wexcraft";
  std::string simName_ = "SIM002.FSO";
  int16_t word100_ = 0;
  uint8_t marker_ = 255;
  std::string description_ = "A design for tests";
  int16_t tplFlag_ = 0;
  int16_t tplWord_ = 7;
  uint32_t tplSeed_ = 0x9E3779B9u;
  std::vector<int16_t> extraPlain_ = {0x1234, -2};
  uint32_t extraSeed_ = 0x7F4A7C15u;
  int16_t extraFlag_ = 0;
  std::size_t extraLength_ = 4;
  std::string tail_ = "TAIL";
  std::size_t padTo_ = 1000;
};

}  // namespace testing_support
