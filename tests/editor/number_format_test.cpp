#include "editor/number_format.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

// A single is read at its seven significant digits, and the mask rounds that form once more.
TEST(SingleShown, SevenDigitsThenTheMask) {
  const struct {
    float value;
    Mask mask;
    const char* text;
  } cases[] = {
      {-13786.0f / 3.0f, "0.0##",
       "-4595.333"},  // -4595.33349609: its shortest decimal -4595.3335 would round up
      {13786.0f / 3.0f, "0.0##", "4595.333"},  //
      {1050.0f / 1000.0f, "0.0", "1.1"},       // 1.04999995 reads 1.05, whose half goes away from zero
      {-1050.0f / 1000.0f, "0.0", "-1.1"},     //
      {1.0f / 3.0f, "0.0##", "0.333"},         //
      {2.0f / 3.0f, "0.0#", "0.67"},           //
      {258.0f / 256.0f, "0.0##", "1.008"},     // 1.0078125: the seventh digit's half goes up, 1.007813
      {9.9999999f, "0.0", "10.0"},             // seven nines carry into a new digit
      {16777215.0f, "#,##0", "16,777,220"},    // past seven digits the rest reads as zeros
      {0.0f, "0.0", "0.0"},                    //
      {-0.0f, "0.0", "0.0"},                   //
      {1.0e-6f, "0.0##", "0.0"},               //
  };
  for (const auto& c : cases) EXPECT_EQ(FormatMasked(SingleShown(c.value), c.mask, {}), c.text) << c.value;
  EXPECT_EQ(SingleShown(-13786.0f / 3.0f), -4595.333);
  EXPECT_EQ(SingleShown(1.0e-6f), 1.0e-6);
}

}  // namespace
}  // namespace editor
