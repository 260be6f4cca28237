#include <gtest/gtest.h>

#include <limits>

#include "air/format/convert.h"

namespace air {
namespace {

TEST(WidthConversions, UnsignedWordViews) {
  EXPECT_EQ(WordToUnsigned(-1), 65535);
  EXPECT_EQ(WordToUnsigned(-32768), 32768);
  EXPECT_EQ(WordToUnsigned(32767), 32767);
  EXPECT_EQ(UnsignedToWord(65535), -1);
  EXPECT_EQ(UnsignedToWord(65536), -32768);
  EXPECT_EQ(UnsignedToWord(70000), -28304);
  EXPECT_EQ(UnsignedToWord(-32768), -32768);
  EXPECT_EQ(UnsignedToWord(-40000), -32768);  // no defined bit pattern: held at the bound
}

TEST(WidthConversions, ValuesThatDoNotFitSaturate) {
  EXPECT_EQ(Saturate<int16_t>(40000), 32767);
  EXPECT_EQ(Saturate<int16_t>(-40000), -32768);
  EXPECT_EQ(Saturate<int32_t>(int64_t{1} << 40), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(RoundHalfEven<int16_t>(1e9), 32767);
  EXPECT_EQ(RoundHalfEven<int16_t>(std::numeric_limits<double>::infinity()), 32767);
  EXPECT_EQ(RoundHalfEven<int16_t>(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Rounding, HalvesGoToTheEvenNeighbourAndDownMeansTowardMinusInfinity) {
  struct Case {
    int64_t num, den, halfEven;
  };
  for (const Case& c :
       {Case{25, 10, 2}, Case{35, 10, 4}, Case{15, 10, 2}, Case{-25, 10, -2}, Case{-35, 10, -4},
        Case{7, 2, 4}, Case{-1, 2, 0}, Case{128, 256, 0}, Case{384, 256, 2}})
    EXPECT_EQ(DivRoundHalfEven(c.num, c.den), c.halfEven) << c.num << "/" << c.den;
  EXPECT_EQ(RoundHalfEven<int16_t>(12.5), 12);
  EXPECT_EQ(RoundHalfEven<int16_t>(13.5), 14);
  EXPECT_EQ(RoundHalfEven<int16_t>(-2.5), -2);
  EXPECT_EQ(RoundDown<int16_t>(-0.5), -1);
}

}  // namespace
}  // namespace air
