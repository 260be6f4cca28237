// The keystream that scrambles the blocks of WEXO files.
#pragma once

#include <cstdint>
#include <span>

namespace air {

// XORs each word with the keystream that starts from `seed`: before each word the 32-bit state is
// rotated left by 13 bits and its low 16 bits are the key. The operation is its own inverse.
void ScrambleWords(uint32_t seed, std::span<int16_t> words);

}  // namespace air
