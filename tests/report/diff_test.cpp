// kelvaro98 --diff: two aircraft compared line by line through their reports.
#include "report/diff.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/command_line.h"
#include "support/command_line_run.h"
#include "support/fs6_file.h"
#include "support/temp_dir.h"

namespace report {

void PrintTo(const Difference& d, std::ostream* os) {
  *os << '{' << d.code << '|' << d.label << '|' << d.a << '|' << d.b << '}';
}

namespace {

using testing_support::Cli;
using testing_support::CliRun;

TEST(Compare, MatchesRepeatedCodesInTurnAndPlacesOneSidedLinesInReportOrder) {
  const std::vector<Field> a = {
      {"0001", "Name: ", "Cub"}, {"1401", "Panel: ", "Present"}, {"0500", "Only A: ", "5"},
      {"0601", "T 00: ", "1"},   {"0602", "T 01: ", "2"},        {"1401", "?: ", "7"},
  };
  const std::vector<Field> b = {
      {"0050", "First in B: ", "x"}, {"0001", "Name: ", "Cub"}, {"1401", "Panel: ", "Present"},
      {"0601", "T 00: ", "1"},       {"0602", "T 01: ", "3"},   {"0700", "Only B: ", "#na#"},
      {"0701", "Only B too: ", "9"}, {"1401", "?: ", "8"},
  };
  const std::vector<Difference> expected = {
      {"0050", "First in B: ", "#na#", "x"},
      {"0500", "Only A: ", "5", "#na#"},
      {"0602", "T 01: ", "2", "3"},
      // A line that is "#na#" on its own side says the same as a line that is not there.
      {"0701", "Only B too: ", "#na#", "9"},
      {"1401", "?: ", "7", "8"},
  };
  EXPECT_EQ(Compare(a, b), expected);
  EXPECT_TRUE(Compare(b, b).empty());
}

TEST(Compare, WritesOneLineEachAndJsonThatKeepsEveryByte) {
  const std::vector<Difference> d = {{"0002", "Description:   ", "two\r\nlines", "one"},
                                     {"0001", "Name: ", "Caf\xe9 \"A\"\\", "B"}};
  std::ostringstream text, json, none;
  WriteDifferences(d, text);
  EXPECT_EQ(text.str(),
            "0002\tDescription:   \ttwo\\r\\nlines\tone\n"
            "0001\tName: \tCaf\xe9 \"A\"\\\tB\n");
  WriteDifferencesJson(d, json);
  EXPECT_EQ(json.str(),
            "[\n  {\"code\": \"0002\", \"label\": \"Description:   \", \"a\": \"two\\u000d\\u000alines\", "
            "\"b\": \"one\"},\n"
            "  {\"code\": \"0001\", \"label\": \"Name: \", \"a\": \"Caf\xc3\xa9 \\\"A\\\"\\\\\", \"b\": "
            "\"B\"}\n]\n");
  WriteDifferencesJson({}, none);
  EXPECT_EQ(none.str(), "[]\n");
}

class DiffCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::TypicalFs98().writeTo(fs98_);
    testing_support::MinimalFs95().writeTo(fs95_);
  }
  testing_support::TempDir dir_;
  std::string fs98_ = dir_.file("typical.air");
  std::string fs95_ = dir_.file("minimal.air");
};

TEST_F(DiffCommand, AFileAgainstItselfDiffersNowhere) {
  for (const std::string& file : {fs98_, fs95_}) {
    const CliRun r = Cli({"--diff", file, file});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Cli({"--diff", "--json", file, file}).out, "[]\n");
  }
}

TEST_F(DiffCommand, AnEditedCopyDiffersInExactlyTheEditedParameters) {
  const std::string edited = dir_.file("edited.air");
  ASSERT_EQ(Cli({"--edit", fs98_, edited, "txtCraftName=Piper Cub", "txtRegNum=N3PC"}).status, 0);
  const CliRun r = Cli({"--diff", fs98_, edited});
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.out,
            "0001\tAircraft Name: \tCessna 182\tPiper Cub\n"
            "0004\tRegistration:  \tN182RG\tN3PC\n");
  const CliRun json = Cli({"--diff", edited, fs98_, "--json"});
  EXPECT_EQ(json.status, 1);
  EXPECT_EQ(
      json.out,
      "[\n  {\"code\": \"0001\", \"label\": \"Aircraft Name: \", \"a\": \"Piper Cub\", \"b\": \"Cessna "
      "182\"},\n"
      "  {\"code\": \"0004\", \"label\": \"Registration:  \", \"a\": \"N3PC\", \"b\": \"N182RG\"}\n]\n");
}

TEST_F(DiffCommand, AcrossVersionsALineOneSideLacksIsNotThere) {
  const CliRun r = Cli({"--diff", fs95_, fs98_});
  EXPECT_EQ(r.status, 1) << r.err;
  // A table only FS95 files list, and a line of a record the FS95 file lacks.
  EXPECT_NE(r.out.find("\n0400-01\tA01-00: \t0\t#na#\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\n0104\tSource Name?:  \t#na#\tcessna182\n"), std::string::npos);
  EXPECT_EQ(r.out.rfind("0001\tAircraft Name: \tTest Plane\tCessna 182\n", 0), 0u);
  EXPECT_EQ(r.out.find("Model File"), std::string::npos);
  EXPECT_EQ(r.out.find("End of"), std::string::npos);
}

TEST_F(DiffCommand, RefusesAFileWithItsRefusalLineAndMisuseAsUsage) {
  const std::string bad = dir_.file("bad.air");
  dir_.put("bad.air", {'n', 'o'});
  const CliRun r = Cli({"--diff", fs98_, bad});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, Cli({"--check", bad}).out);
  EXPECT_EQ(Cli({"--diff", fs98_}).status, 2);
  EXPECT_EQ(Cli({"--diff", fs98_, fs95_, bad}).status, 2);
}

}  // namespace
}  // namespace report
