// The codecs between a stored form and the value it stands for, in both directions.
#include "air/format/codecs.h"

#include <gtest/gtest.h>

#include <limits>

namespace air {
namespace {

using codec::Decode;
using codec::Encode;

constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();

struct Case {
  const char* what;
  int64_t got;
  int64_t expected;
};

TEST(Codecs, ValuesOfStoredForms) {
  const codec::Inverse<codec::UnsignedWord> quantity;
  const codec::UnsignedWidened<codec::Divided> gearIndex{{256}};
  const Case cases[] = {
      {"whole, held at the field's bound", Decode<int16_t>(codec::Whole{}, 40000), 32767},
      {"whole, a byte field", Decode<uint8_t>(codec::Whole{}, -3), 0},
      {"scaled, halves to even", Decode<int32_t>(codec::Scaled{10}, 25), 2},
      {"scaled, halves to even above", Decode<int32_t>(codec::Scaled{10}, 35), 4},
      {"scaled, negative half", Decode<int32_t>(codec::Scaled{10}, -25), -2},
      {"scaled by 65536", Decode<int16_t>(codec::Scaled{65536}, 65536 * 3 + 32768), 4},
      {"unsigned word -1", Decode<int32_t>(codec::UnsignedWord{}, -1), 65535},
      {"unsigned word -32768", Decode<int32_t>(codec::UnsignedWord{}, -32768), 32768},
      {"clamped unsigned word -1", Decode<int32_t>(codec::ClampedUnsignedWord{}, -1), 65535},
      {"negated, held at the bound", Decode<int16_t>(codec::Negated{}, -32768), 32767},
      {"divided: the index times 256", Decode<int16_t>(codec::Divided{256}, 3), 768},
      {"divided, held at the bound", Decode<int16_t>(codec::Divided{256}, 200), 32767},
      {"thousandths times 2048", Decode<int16_t>(codec::Thousandths{2048}, 500), 1024},
      {"thousandths times 8192, rounded", Decode<int16_t>(codec::Thousandths{8192}, 3), 25},
      {"knots to Mach times 2048", Decode<int32_t>(codec::MachInKnots{}, 662), 2049},
      {"knots held in a word first", Decode<int32_t>(codec::MachInKnots{}, 32767), 32767},
      {"knots, a negative word as unsigned", Decode<int32_t>(codec::MachInKnots{}, -1), 65533},
      {"inverse: the word of a quantity", Decode<int16_t>(quantity, 65535), -1},
      {"inverse: a quantity above 65535", Decode<int16_t>(quantity, 70000), -28304},
      {"widened index read as it stands", Decode<int16_t>(gearIndex, 65535), 32767},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(Codecs, StoredFormsOfValues) {
  const codec::Inverse<codec::UnsignedWord> quantity;
  const codec::UnsignedWidened<codec::Divided> gearIndex{{256}};
  const Case cases[] = {
      {"whole, halves to even", Encode<int16_t>(codec::Whole{}, 2.5), 2},
      {"whole into a narrower slot", Encode<int16_t>(codec::Whole{}, 100000), 32767},
      {"whole, NaN", Encode<int16_t>(codec::Whole{}, std::numeric_limits<double>::quiet_NaN()), 0},
      {"scaled", Encode<int32_t>(codec::Scaled{10}, 6000), 60000},
      {"scaled, held at the bound", Encode<int32_t>(codec::Scaled{10}, kMax32), kMax32},
      {"unsigned word 65535", Encode<int16_t>(codec::UnsignedWord{}, 65535), -1},
      {"unsigned word above 65535 keeps its low bits", Encode<int16_t>(codec::UnsignedWord{}, 70000), -28304},
      {"unsigned word below -32768", Encode<int16_t>(codec::UnsignedWord{}, -40000), -32768},
      {"clamped unsigned word above 65535", Encode<int16_t>(codec::ClampedUnsignedWord{}, 70000), -1},
      {"clamped unsigned word below 0", Encode<int16_t>(codec::ClampedUnsignedWord{}, -5), 0},
      {"clamped unsigned word 40000", Encode<int16_t>(codec::ClampedUnsignedWord{}, 40000), -25536},
      {"negated", Encode<int16_t>(codec::Negated{}, -32768), 32767},
      {"divided, halves to even", Encode<int16_t>(codec::Divided{256}, 640), 2},
      {"divided, halves to even above", Encode<int16_t>(codec::Divided{256}, 384), 2},
      {"thousandths", Encode<int16_t>(codec::Thousandths{2048}, 2048), 1000},
      {"Mach times 2048 to knots", Encode<int16_t>(codec::MachInKnots{}, 2048), 662},
      {"inverse: the quantity of a word", Encode<int32_t>(quantity, -1), 65535},
      {"widened index of a negative GearType", Encode<int32_t>(gearIndex, -256), 65535},
      {"widened index, halves to even", Encode<int32_t>(gearIndex, 384), 2},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

}  // namespace
}  // namespace air
