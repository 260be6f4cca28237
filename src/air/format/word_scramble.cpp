#include "air/format/word_scramble.h"

namespace air {

void ScrambleWords(uint32_t seed, std::span<int16_t> words) {
  uint32_t state = seed;
  for (int16_t& w : words) {
    state = (state << 13) | (state >> 19);
    w = static_cast<int16_t>(static_cast<uint16_t>(w) ^ static_cast<uint16_t>(state));
  }
}

}  // namespace air
