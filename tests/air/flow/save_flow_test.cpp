#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <type_traits>

#include "air/flow/session.h"
#include "air/format/fs6_stream.h"
#include "support/fs6_file.h"
#include "support/panel_index_frontend.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"

namespace air {
namespace {

namespace fs = std::filesystem;
using testing_support::MinimalFs95;
using testing_support::ScriptedHost;

std::string Contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class SaveFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    session.SetFrontend(&frontend);
    source_ = dir_.path() / "cessna.air";
    MinimalFs95().writeTo(source_.string());
    session.state.CommandLine = source_.string();
    session.state.UseCommandLine = true;
    ASSERT_EQ(session.OpenAirFile().outcome, OpenOutcome::kOpened);
  }

  void Answer(const fs::path& p) {
    host.saveAnswers.push_back(ChosenFile{p.string(), p.filename().string()});
  }

  testing_support::TempDir dir_;
  fs::path source_;
  ScriptedHost host;
  AirSession session{host};
  testing_support::PanelIndexFrontend frontend{session};
};

TEST_F(SaveFlow, SavingUnderANewNameMakesItTheCurrentFile) {
  const fs::path copy = dir_.path() / "Copy.air";
  session.doc.CraftName = session.doc.CraftName.str() + " with a longer name";
  Answer(copy);
  session.SaveAirFile();
  ASSERT_EQ(host.dialogs.size(), 1u);
  EXPECT_EQ(host.dialogs[0].filter, "AIR File (*.air)|*.air|All files (*.*)|*.*");
  EXPECT_EQ(host.dialogs[0].presetName, "cessna.air");
  EXPECT_EQ(host.dialogs[0].defaultExt, "air");
  ASSERT_TRUE(fs::exists(copy));
  std::vector<uint8_t> expected = WriteFs6Records(session.doc);
  EXPECT_EQ(Contents(copy), std::string(expected.begin(), expected.end()));
  EXPECT_EQ(frontend.caption, "Kelvaro - Editing: Copy.air");
  EXPECT_EQ(session.state.AirFilePath, copy.string());
  EXPECT_EQ(session.state.AirFileTitle, "Copy.air");
  EXPECT_EQ(frontend.shownPath, copy.string());
  // The size box shows the saved file's length.
  EXPECT_NE(fs::file_size(copy), fs::file_size(source_));
  EXPECT_EQ(session.doc.AirFileLength, static_cast<int32_t>(fs::file_size(copy)));
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0].title, "Kelvaro Status");
  EXPECT_EQ(host.shown[0].style, 64);
  EXPECT_EQ(host.shown[0].text, "Modified .AIR file saved as Copy.air !!");
  EXPECT_EQ(host.dialogs.size(), 1u);

  session.SaveAirFile();  // the next dialog proposes the new title
  EXPECT_EQ(host.dialogs.back().presetName, "Copy.air");
}

TEST_F(SaveFlow, AnExistingFileIsReplacedOnlyAfterYes) {
  const std::string before = Contents(source_);
  Answer(source_);
  host.questionAnswers.push_back(7);
  session.SaveAirFile();
  ASSERT_EQ(host.shown.size(), 2u);
  EXPECT_EQ(host.shown[0].title, "Kelvaro");
  EXPECT_EQ(host.shown[0].style, 52);
  EXPECT_EQ(
      host.shown[0].text,
      source_.string() + "\r\rThis file already exists!\r\rAre you REALLY sure you want to overwrite it ?");
  EXPECT_EQ(host.shown[1].title, "Kelvaro: Kelvaro Warning");
  EXPECT_EQ(host.shown[1].style, 48);
  EXPECT_EQ(host.shown[1].text, "Changes not saved !");
  EXPECT_EQ(Contents(source_), before);

  session.doc.CraftName = "Renamed";
  Answer(source_);
  host.questionAnswers.push_back(6);
  session.SaveAirFile();
  EXPECT_NE(Contents(source_), before);
  EXPECT_EQ(host.shown.back().text, "Modified .AIR file saved as cessna.air !!");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1)
      << "no temporary left";
}

TEST_F(SaveFlow, ACancelledDialogSavesNothing) {
  session.SaveAirFile();
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0].text, "Changes not saved !");
  EXPECT_EQ(frontend.caption, "Kelvaro - Editing: CESSNA.AIR");
}

TEST_F(SaveFlow, AFailedWriteKeepsTheOldFileAndTheState) {
  const fs::path nowhere = dir_.path() / "no-such-folder" / "x.air";
  Answer(nowhere);
  session.SaveAirFile();
  ASSERT_EQ(host.shown.size(), 2u);
  EXPECT_EQ(host.shown[0].title, "Kelvaro 98 Error");
  EXPECT_EQ(host.shown[0].text.rfind("The .AIR file could not be written to " + nowhere.string() + ": ", 0),
            0u);
  EXPECT_EQ(host.shown[1].text, "Changes not saved !");
  EXPECT_EQ(session.state.AirFilePath, source_.string());
  EXPECT_EQ(session.state.AirFileTitle, "cessna.air");
  EXPECT_EQ(frontend.caption, "Kelvaro - Editing: CESSNA.AIR");

  // A directory where the file should go is not replaced either.
  fs::create_directories(dir_.path() / "sub.air");
  Answer(dir_.path() / "sub.air");
  host.questionAnswers.push_back(6);
  session.SaveAirFile();
  EXPECT_TRUE(fs::is_directory(dir_.path() / "sub.air"));
  EXPECT_EQ(host.shown.back().text, "Changes not saved !");
}

TEST_F(SaveFlow, ALinkIsAskedAboutAndWhereItPointsIsWritten) {
  const fs::path target = dir_.path() / "target.air";
  std::ofstream(target) << "old";
  const std::vector<uint8_t> saved = WriteFs6Records(session.doc);
  // First a link to a file, then one that points nowhere.
  for (const char* name : {"link.air", "dangling.air"}) {
    fs::create_symlink(target.filename(), dir_.path() / name);
    host.shown.clear();
    Answer(dir_.path() / name);
    host.questionAnswers.push_back(6);
    session.SaveAirFile();
    ASSERT_EQ(host.shown.size(), 2u) << name;
    EXPECT_EQ(host.shown[0].title, "Kelvaro") << name << ": no question";
    EXPECT_EQ(host.shown[1].text, "Modified .AIR file saved as " + std::string(name) + " !!");
    EXPECT_TRUE(fs::is_symlink(dir_.path() / name));
    EXPECT_EQ(Contents(target), std::string(saved.begin(), saved.end()));
    fs::remove(dir_.path() / name);
    fs::remove(target);
  }
}

TEST_F(SaveFlow, ARefusedFileLeavesTheOpenOneToSaveAndWithoutOneNothingIsWritten) {
  const fs::path bad = dir_.path() / "bad.air";
  std::ofstream(bad) << "not an aircraft";
  session.doc.CraftName = "Edited";
  Aircraft edited = session.doc;
  host.openAnswers.push_back(ChosenFile{bad.string(), "bad.air"});
  ASSERT_EQ(session.OpenAirFile().outcome, OpenOutcome::kRefused);
  EXPECT_TRUE(session.state.FileLoaded);
  EXPECT_EQ(session.state.AirFilePath, source_.string());
  EXPECT_EQ(session.state.AirFileTitle, "cessna.air");
  EXPECT_EQ(session.doc.AirFileLength, edited.AirFileLength);
  const fs::path out = dir_.path() / "out.air";
  Answer(out);
  session.SaveAirFile();
  const std::vector<uint8_t> expected = WriteFs6Records(edited);
  EXPECT_EQ(Contents(out), std::string(expected.begin(), expected.end()));

  AirSession none(host);
  none.state.CommandLine = bad.string();
  none.state.UseCommandLine = true;
  ASSERT_EQ(none.OpenAirFile().outcome, OpenOutcome::kRefused);
  EXPECT_FALSE(none.state.FileLoaded);
  host.shown.clear();
  Answer(dir_.path() / "none.air");
  none.SaveAirFile();
  EXPECT_FALSE(fs::exists(dir_.path() / "none.air"));
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0].title, "Kelvaro: Kelvaro Warning");
}

// A layout that cannot hold the document makes the save fail with the field and the limit, and then
// nothing is written: no writer makes a file that its reader refuses.
TEST_F(SaveFlow, AValueTheReaderWouldRefuseIsNotSaved) {
  // FS98 takes the panel code last from record 1101, which the reader does not check.
  testing_support::Fs6File in = testing_support::TypicalFs98();
  in.record(0x1101, testing_support::Payload(250).i16(0, 7));
  source_ = dir_.put("panel7.air", in.bytes());
  session.state.CommandLine = source_.string();
  session.state.UseCommandLine = true;
  ASSERT_EQ(session.OpenAirFile().outcome, OpenOutcome::kOpened);
  ASSERT_EQ(session.doc.PnlCode, 7);
  host.shown.clear();
  const fs::path out = dir_.path() / "out.air";
  Answer(out);
  session.SaveAirFile();
  ASSERT_EQ(host.shown.size(), 2u);
  EXPECT_EQ(host.shown[0].text.substr(0, host.shown[0].text.find('\r')),
            "The .AIR file could not be written to " + out.string() +
                ": PnlCode is 7, where record 1000 can hold 48 to 72.");
  EXPECT_EQ(host.shown[1].text, "Changes not saved !");
  EXPECT_FALSE(fs::exists(out));
  EXPECT_EQ(session.state.AirFilePath, source_.string());
}

TEST(SaveLimits, EveryTextOfTheRecordStreamIsWrittenWholeOrRefusedByName) {
  ScriptedHost host;
  AirSession base(host);
  base.doc.Version = kVersionFs95;
  testing_support::TempDir dir;
  const std::string in = dir.put("in.air", testing_support::TypicalFs98().bytes());
  base.state.CommandLine = in;
  base.state.UseCommandLine = true;
  ASSERT_EQ(base.OpenAirFile().outcome, OpenOutcome::kOpened);
  // Every record that holds a text is written.
  for (bool* flag :
       {&base.doc.Has0102, &base.doc.Has0103, &base.doc.Has0104, &base.doc.Has1300, &base.doc.Has0320,
        &base.doc.Has0325, &base.doc.Has0341, &base.doc.Has0342, &base.doc.Has0343, &base.doc.Has0400,
        &base.doc.Has0401, &base.doc.Has0404, &base.doc.Has0456, &base.doc.Has0473})
    *flag = true;
  // The FS5 and WEXO layouts hold fixed-length texts only (the document cuts what is longer); every
  // text of the document is a text of the record stream.
  std::vector<std::string> texts;
  VisitFields(
      base.doc,
      [&](const char* name, auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, Text>) texts.push_back(name);
      },
      [](const char*, bool&) {});
  ASSERT_TRUE(std::count(texts.begin(), texts.end(), "CraftName") == 1 &&
              std::count(texts.begin(), texts.end(), "TableA34Text") == 1);
  const Text longText = std::string(70000, 't') + '\0';
  for (const std::string& name : texts) {
    AirSession s(host);
    s.doc = base.doc;
    s.state = base.state;
    const auto setText = [&](const char* n, auto& field) {
      if constexpr (std::is_same_v<std::decay_t<decltype(field)>, Text>)
        if (name == n) field = longText;
    };
    VisitFields(s.doc, setText, [](const char*, bool&) {});
    FileImage image;
    std::string problem;
    const bool written = s.WriteImage("x.air", image, problem);
    if (name == "CraftName") {
      // The version of a record stream is found through the low 16 bits of the first record's length.
      EXPECT_FALSE(written);
      EXPECT_EQ(problem, "CraftName is 70001 bytes long, more than the 65535 that record 0001 can hold");
      continue;
    }
    ASSERT_TRUE(written) << name << ": " << problem;
    AirSession back(host);
    back.OpenAirImage(image.flat(), {"x.air", "x.air"});
    ASSERT_EQ(back.state.FileLoaded, true) << name;
    Text read;
    VisitFields(
        back.doc,
        [&](const char* n, const auto& field) {
          if constexpr (std::is_same_v<std::decay_t<decltype(field)>, Text>)
            if (name == n) read = field;
        },
        [](const char*, const bool&) {});
    EXPECT_EQ(read, longText) << name;
  }
}

}  // namespace
}  // namespace air
