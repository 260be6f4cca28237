#include "report/print_command.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "air/flow/messages.h"
#include "report/report.h"
#include "support/report_fixture.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"

namespace report {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

std::vector<uint8_t> Bytes(const std::string& s) {
  return {s.begin(), s.end()};
}

class PrintCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session_.doc = testing_support::ReportAircraft(air::kVersionFs95);
    session_.state.FileLoaded = true;
    session_.state.AirFileTitle = "CESSNA.AIR";
    session_.state.AirFilePath = dir_.put("CESSNA.AIR", Bytes("the aircraft"));
  }

  // The report as the command must have written it.
  std::vector<uint8_t> Expected() {
    std::string text;
    EXPECT_TRUE(Report(session_.doc, session_.state, boxes_.registry, host_).Write(text));
    return Bytes(text);
  }
  void Choose(const std::string& name) {
    host_.saveAnswers.push_back(air::ChosenFile{dir_.file(name), name});
  }
  void Cancel() { host_.saveAnswers.push_back(std::nullopt); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& s : host_.shown) t.push_back(s.text);
    return t;
  }

  TempDir dir_;
  testing_support::ScriptedHost host_;
  air::AirSession session_{host_};
  testing_support::ReportBoxes boxes_;
  int fills_ = 0;
  PrintCommand print_{session_, boxes_.registry, [this] { ++fills_; }};
};

TEST_F(PrintCommandTest, WritesWhereTheDialogSaysAndSaysSo) {
  Choose("CESSNA.txt");
  print_.Print();
  ASSERT_EQ(host_.dialogs.size(), 1u);
  EXPECT_EQ(host_.dialogs[0].presetName, "CESSNA");
  EXPECT_EQ(host_.dialogs[0].filter, "Text File (*.txt)|*.txt|All files (*.*)|*.*");
  EXPECT_EQ(host_.dialogs[0].filterIndex, 1);
  EXPECT_EQ(host_.dialogs[0].defaultExt, "txt");

  const auto written = TempDir::read(dir_.file("CESSNA.txt"));
  EXPECT_EQ(written, Expected());
  const std::string text(written.begin(), written.end());
  EXPECT_EQ(text.substr(0, text.find("\r\n")),
            "Printed by Kelvaro98 Version 1.3.0c  on Wednesday, 23 December 2026 at 06:43:40");
  EXPECT_NE(text.find("\r\n\t\tModel File: \tCESSNA.AIR\r\n\t\tFS Version: \t[txtSimVer]\r\n \r\n"),
            std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 27), "\r\nEnd of CESSNA.AIR file.\r\n");

  ASSERT_EQ(host_.shown.size(), 1u);
  EXPECT_EQ(host_.shown[0].title, "Kelvaro Status");
  EXPECT_EQ(host_.shown[0].style, air::kStyleInformationOk);
  EXPECT_EQ(host_.shown[0].text, "CESSNA.AIR parameters printed to text file: CESSNA.txt !!");
  EXPECT_EQ(print_.state.ReportTitle, "CESSNA.txt");
  EXPECT_EQ(print_.state.ReportPath, dir_.file("CESSNA.txt"));
  EXPECT_EQ(print_.state.ReportFileNo, 1);
  EXPECT_EQ(fills_, 1);
}

TEST_F(PrintCommandTest, CancelShowsTheDialogFailureThenTheWarning) {
  Cancel();
  Choose("r.txt");
  Cancel();
  print_.Print();
  print_.Print();
  print_.Print();
  EXPECT_EQ(fills_, 3);  // the record 1100 window is refreshed whether or not a report follows
  const auto failure = [](const char* fileNo) {
    return std::string("FilePrintAs Error: ") + fileNo +
           "\r\rFileTitle: CESSNA.AIR\rFileName: CESSNA\rTrace:  5\r";
  };
  EXPECT_EQ(Texts(), (std::vector<std::string>{failure(" 0"), kNotSaved,
                                               "CESSNA.AIR parameters printed to text file: r.txt !!",
                                               failure(" 1"), kNotSaved}));
  EXPECT_EQ(host_.shown[0].title, "Kelvaro Status");
  EXPECT_EQ(host_.shown[1].title, "Kelvaro: Kelvaro Warning");
}

TEST_F(PrintCommandTest, ReplacesAnOlderReportWholeOnlyWhenTheUserAgrees) {
  const std::vector<uint8_t> older(200000, 'x');
  dir_.put("old.txt", older);
  Choose("old.txt");
  host_.questionAnswers.push_back(air::kAnswerNo);
  print_.Print();
  EXPECT_EQ(TempDir::read(dir_.file("old.txt")), older);
  ASSERT_EQ(host_.shown.size(), 2u);
  EXPECT_EQ(host_.shown[0].text, dir_.file("old.txt") +
                                     "\r\rThis file already exists!\r\rAre you REALLY sure you want to "
                                     "overwrite it ?");
  EXPECT_EQ(host_.shown[1].text, kNotSaved);

  Choose("old.txt");
  host_.questionAnswers.push_back(air::kAnswerYes);
  print_.Print();
  EXPECT_EQ(TempDir::read(dir_.file("old.txt")), Expected());
}

TEST_F(PrintCommandTest, NeverWritesOverTheOpenAircraft) {
  host_.saveAnswers.push_back(air::ChosenFile{(dir_.path() / "." / "CESSNA.AIR").string(), "CESSNA.AIR"});
  host_.questionAnswers.push_back(air::kAnswerYes);
  print_.Print();
  EXPECT_EQ(TempDir::read(session_.state.AirFilePath), Bytes("the aircraft"));
  ASSERT_EQ(host_.shown.size(), 2u);
  EXPECT_EQ(host_.shown[0].text.rfind("The report would replace the open aircraft file ", 0), 0u);
  EXPECT_EQ(host_.shown[1].text, kNotSaved);
}

TEST_F(PrintCommandTest, AFailedWriteSaysWhyAndLeavesWhatWasThere) {
  fs::create_directory(dir_.path() / "folder.txt");
  Choose("folder.txt");
  host_.questionAnswers.push_back(air::kAnswerYes);
  host_.saveAnswers.push_back(air::ChosenFile{dir_.file("none/r.txt"), "r.txt"});
  print_.Print();
  print_.Print();
  EXPECT_TRUE(fs::is_directory(dir_.path() / "folder.txt"));
  EXPECT_FALSE(fs::exists(dir_.path() / "none"));
  ASSERT_EQ(host_.shown.size(), 5u);  // question, error, warning, error, warning
  for (std::size_t i : {1u, 3u}) {
    EXPECT_EQ(host_.shown[i].title, "Kelvaro 98 Error");
    EXPECT_EQ(host_.shown[i].text.rfind("The report could not be written to " + dir_.file(""), 0), 0u);
    EXPECT_NE(host_.shown[i].text.find(".\r\rYou may eMail"), std::string::npos);
    EXPECT_EQ(host_.shown[i + 1].text, kNotSaved);
  }
  // The program goes on: the next report is written.
  Choose("r.txt");
  print_.Print();
  EXPECT_TRUE(fs::exists(dir_.path() / "r.txt"));
}

TEST_F(PrintCommandTest, WithoutAVersionCodeTheInternalErrorAndNoFile) {
  session_.doc.Version = air::kVersionUnknown;
  Choose("r.txt");
  print_.Print();
  EXPECT_FALSE(fs::exists(dir_.path() / "r.txt"));
  ASSERT_EQ(host_.shown.size(), 2u);
  EXPECT_EQ(host_.shown[0].title, "Kelvaro 98 Error");
  EXPECT_EQ(host_.shown[0].text,
            "Error 995. There was an internal error in Kelvaro !!  File could not be saved." +
                air::SupportRequestText());
  EXPECT_EQ(host_.shown[1].text, kNotSaved);
}

TEST_F(PrintCommandTest, NoDialogWithoutAnOpenFileOrWithBoxesMissing) {
  session_.state.FileLoaded = false;
  print_.Print();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"No .AIR file is open.", kNotSaved}));

  session_.state.FileLoaded = true;
  host_.shown.clear();
  const editor::ControlRegistry empty;
  PrintCommand blind(session_, empty, {});
  blind.Print();
  EXPECT_TRUE(host_.dialogs.empty());
  ASSERT_EQ(host_.shown.size(), 2u);
  EXPECT_EQ(
      host_.shown[0].text.rfind("Error 995. There was an internal error in Kelvaro !!  The report reads "
                                "boxes the windows do not have: frmCalc.txt1100(1), ",
                                0),
      0u);
  std::string bytes, problem;
  EXPECT_FALSE(blind.MakeReport(bytes, problem));
  EXPECT_EQ(problem + air::SupportRequestText(), host_.shown[0].text);
}

}  // namespace
}  // namespace report
