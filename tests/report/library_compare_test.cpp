// Many aircraft compared through their reports, and the report's texts as UTF-8.
#include "report/library_compare.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "report/utf8_text.h"
#include "support/command_line_run.h"
#include "support/fs6_file.h"
#include "support/library_fixture.h"
#include "support/temp_dir.h"

namespace report {
namespace {

using testing_support::Cli;
using testing_support::CliRun;

TEST(LibraryCompare, KeepsTheLinesThatDifferInReportOrderWithNaWhereAFileLacksOne) {
  const std::vector<std::vector<ReportLine>> files = {
      {{"0001", "Name: ", "Cub"}, {"0500", "Only 1: ", "5"}, {"1401", "?: ", "7"}, {"1401", "?: ", "7"}},
      {{"0001", "Name: ", "Cub"}, {"0450", "Only 2: ", "x"}, {"1401", "?: ", "7"}, {"1401", "?: ", "8"}},
      {{"0001", "Name: ", "Cub"}, {"1401", "?: ", "7"}, {"0700", "Only 3: ", "#na#"}},
  };
  const std::vector<ComparedLine> rows = CompareLibrary(files);
  ASSERT_EQ(rows.size(), 3u);
  // A line that earlier files lack comes right after the line before it that they have, as --diff
  // places it; a line that is "#na#" where it stands says what a missing line says.
  EXPECT_EQ(rows[0].code, "0450");
  EXPECT_EQ(rows[0].label, "Only 2: ");
  EXPECT_EQ(rows[0].values, (std::vector<std::string>{"#na#", "x", "#na#"}));
  EXPECT_EQ(rows[1].code, "0500");
  EXPECT_EQ(rows[1].values, (std::vector<std::string>{"5", "#na#", "#na#"}));
  EXPECT_EQ(rows[2].code, "1401");  // the second 1401 of each file
  EXPECT_EQ(rows[2].values, (std::vector<std::string>{"7", "8", "#na#"}));
  EXPECT_TRUE(CompareLibrary({files[0], files[0]}).empty());
}

TEST(LibraryCompare, TextAndCsvAreUtf8AndJsonKeepsEveryByte) {
  EXPECT_EQ(Utf8From1252("Caf\xe9 \x80\x81"), "Caf\xc3\xa9 \xe2\x82\xac\xc2\x81");
  EXPECT_EQ(Utf8LineText(std::string("a\r\nb\tc\x01\x7f\x9d\xe9", 10)),
            "a\\r\\nb\\tc\\x01\\x7F\\x9D\xc3\xa9");
  const std::vector<std::string> names = {"a.air", "b,c.air"};
  const std::vector<ComparedLine> rows = {{"0002", "Description:   ", {"two\r\nlines", "Caf\xe9 \"A\""}}};
  std::ostringstream text, csv, json;
  WriteComparisonText(names, rows, text);
  EXPECT_EQ(text.str(),
            "code\tlabel\ta.air\tb,c.air\n0002\tDescription:   \ttwo\\r\\nlines\tCaf\xc3\xa9 \"A\"\n");
  WriteComparisonCsv(names, rows, csv);
  EXPECT_EQ(
      csv.str(),
      "code,label,a.air,\"b,c.air\"\r\n0002,Description:   ,\"two\r\nlines\",\"Caf\xc3\xa9 \"\"A\"\"\"\r\n");
  WriteComparisonJson(names, rows, json);
  EXPECT_EQ(
      json.str(),
      "{\"files\": [\"a.air\", \"b,c.air\"],\n\"lines\": [\n  {\"code\": \"0002\", \"label\": "
      "\"Description:   \", \"values\": [\"two\\u000d\\u000alines\", \"Caf\xc3\xa9 \\\"A\\\"\"]}\n]}\n");
}

class CompareCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::TypicalFs98().writeTo(fs98_);
    ASSERT_EQ(Cli({"--edit", fs98_, cub_, "txtCraftName=Caf\xe9 Cub"}).status, 0);
    ASSERT_EQ(Cli({"--edit", fs98_, reg_, "txtCraftName=Piper", "txtRegNum=N3PC"}).status, 0);
  }
  testing_support::TempDir dir_;
  std::string fs98_ = dir_.file("c182.air"), cub_ = dir_.file("cub.air"), reg_ = dir_.file("reg.air");
};

TEST_F(CompareCommand, OneColumnPerFileAndExitCodesAsDiffHas) {
  const CliRun r = Cli({"--compare", fs98_, cub_, reg_});
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.out, "code\tlabel\t" + fs98_ + "\t" + cub_ + "\t" + reg_ +
                       "\n"
                       "0001\tAircraft Name: \tCessna 182\tCaf\xc3\xa9 Cub\tPiper\n"
                       "0004\tRegistration:  \tN182RG\tN182RG\tN3PC\n");
  EXPECT_EQ(Cli({"--compare", fs98_, fs98_}).status, 0);
  const CliRun csv = Cli({"--compare", fs98_, cub_, "--csv"});
  EXPECT_EQ(csv.out,
            "code,label," + fs98_ + "," + cub_ + "\r\n0001,Aircraft Name: ,Cessna 182,Caf\xc3\xa9 Cub\r\n");
  // The lossless form: the stored byte 0xE9 as U+00E9.
  EXPECT_NE(Cli({"--compare", fs98_, cub_, "--json"}).out.find("\"Caf\xc3\xa9 Cub\""), std::string::npos);

  // A refused file is named and left out; the others are compared; the trouble is exit 2.
  const std::string bad = dir_.put("bad.air", {'n', 'o'});
  const CliRun refused = Cli({"--compare", fs98_, bad, cub_});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, Cli({"--check", bad}).out);
  EXPECT_EQ(refused.out.rfind("code\tlabel\t" + fs98_ + "\t" + cub_ + "\n0001\t", 0), 0u) << refused.out;
  for (const std::vector<std::string>& usage : std::vector<std::vector<std::string>>{
           {"--compare", fs98_}, {"--compare", fs98_, cub_, "--csv", "--json"}})
    EXPECT_EQ(Cli(usage).status, 2);
}

TEST_F(CompareCommand, ALibraryOfEveryKindComparesAcrossVersions) {
  std::filesystem::create_directories(dir_.path() / "lib");
  const std::vector<std::string> files = testing_support::WriteLibrary(dir_.file("lib"));
  std::vector<std::string> args = {"--compare"};
  args.insert(args.end(), files.begin(), files.end());
  const CliRun r = Cli(args);
  EXPECT_EQ(r.status, 1) << r.err;
  std::string header = "code\tlabel";
  for (const std::string& f : files) header += "\t" + f;
  EXPECT_EQ(r.out.rfind(header + "\n0001\tAircraft Name: \t", 0), 0u) << r.out.substr(0, 400);
  // Table A01, which FS5 and FS95 files list and WEXO and FS98 files do not (FS98 holds it as points).
  const std::size_t at = r.out.find("\n0400-01\tA01-00: \t");
  ASSERT_NE(at, std::string::npos);
  const std::string line = r.out.substr(at + 1, r.out.find('\n', at + 1) - at - 1);
  EXPECT_TRUE(line.ends_with("\t#na#\t0\t#na#")) << line;
}

TEST_F(CompareCommand, DiffTextIsUtf8AndItsTroubleIsTwo) {
  const CliRun r = Cli({"--diff", fs98_, cub_});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "0001\tAircraft Name: \tCessna 182\tCaf\xc3\xa9 Cub\n");
  EXPECT_EQ(Cli({"--diff", fs98_, fs98_}).status, 0);
  EXPECT_EQ(Cli({"--diff", fs98_, dir_.file("none.air")}).status, 2);
}

}  // namespace
}  // namespace report
