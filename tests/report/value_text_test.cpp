#include "report/value_text.h"

#include <gtest/gtest.h>

#include "report/print_command.h"

namespace report {
namespace {

TEST(ReportValues, SingleHasSevenSignificantDigitsAndNoExponent) {
  const struct {
    int gearType;  // over 256
    const char* text;
  } cases[] = {
      {257, "1.003906"},    // 1.00390625
      {258, "1.007813"},    // 1.0078125: the half goes away from zero
      {-258, "-1.007813"},  //
      {1, "0.00390625"},    // six digits, all significant
      {32767, "127.9961"},  // 127.99609375
      {-32768, "-128"},     //
      {256 * 100, "100"},   // no separator without a fraction
      {64, "0.25"},         //
      {0, "0"},             //
      {2559, "9.996094"},   // 9.99609375
      {256 * 99 + 255, "99.99609"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SingleText(static_cast<float>(c.gearType) / 256.0f, '.'), c.text) << c.gearType;
  EXPECT_EQ(SingleText(-13786.0f / 3.0f, '.'), "-4595.333");  // -4595.33349609, rounded once
  EXPECT_EQ(SingleText(9.9999999f, '.'), "10");               // rounding carries into a new digit
  EXPECT_EQ(SingleText(1.0e-6f, '.'), "0.000001");
  EXPECT_EQ(SingleText(1.5f, ','), "1,5");
}

TEST(ReportValues, NamesInUtf8BecomeTheirWindows1252Characters) {
  EXPECT_EQ(ReportName("plain.air"), "plain.air");
  EXPECT_EQ(ReportName("\xc3\xa9\xe2\x82\xac\xc5\x93\xe4\xb8\xad"), "\xe9\x80\x9c?");  // é € œ 中
  EXPECT_EQ(ReportName("\xe9t\xe9"), "\xe9t\xe9");  // not UTF-8: already 1252
  EXPECT_EQ(ReportName("\xc0\xaf"), "\xc0\xaf");    // an overlong form is no UTF-8
  EXPECT_EQ(ReportName("a\xe2\x82"), "a\xe2\x82");  // nor a cut-off character
  EXPECT_EQ(UpperCase1252("abz\xe9\xf7\xff\x9a\x9c\x9e"), "ABZ\xc9\xf7\x9f\x8a\x8c\x8e");
}

TEST(ReportValues, LineBreaksInsideAValueEndAsReportLines) {
  std::string out;
  AppendWithLineEnds(out, "a\rb\nc\r\nd\r\r\n");
  EXPECT_EQ(out, "a\r\nb\r\nc\r\nd\r\n\r\n");
}

TEST(ReportValues, ProposedNameNeverNamesTheAircraftFile) {
  const struct {
    const char* title;
    const char* proposed;
  } cases[] = {
      {"CESSNA.AIR", "CESSNA"}, {"Cessna.air", "Cessna"}, {"MY.AIRCRAFT.AIR", "MY"}, {"plane.bin", "plane"},
      {"a.b.c", "a.b"},         {"noext", "noext"},       {".hidden", ".hidden"},    {"x.Air.bak", "x"},
  };
  for (const auto& c : cases) EXPECT_EQ(ProposedReportName(c.title), c.proposed) << c.title;
}

}  // namespace
}  // namespace report
