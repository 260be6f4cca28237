// One window, one file after another: each file is shown as a fresh window shows it, and a refused
// file leaves the open one as it was, to be saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "app/frm_kelvaro.h"
#include "app/json_dump.h"
#include "editor/number_format.h"
#include "report/tables.h"
#include "support/container_file.h"
#include "support/fs5_fixture.h"
#include "support/fs6_file.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"
#include "support/wexo_file.h"
#include "support/window_properties.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using editor::Control;
using editor::ControlProperties;
using testing_support::Bytes;
using testing_support::ScriptedHost;

struct VersionFile {
  const char* name;
  int version;
  Bytes bytes;
};

std::vector<VersionFile> OneFileOfEachVersion() {
  return {{"FS5.0", air::kVersionFs50, testing_support::Fs5Fixture(49, 48).bytes()},
          {"FS5.0a", air::kVersionFs50a, testing_support::Fs5Fixture(50, 50).bytes()},
          {"FS5.1", air::kVersionFs51, testing_support::Fs5Fixture(51, 49).bytes()},
          {"WEXO", air::kVersionWexo, testing_support::WexoFile().bytes()},
          {"FS95", air::kVersionFs95, testing_support::MinimalFs95(50).i16(0x0311, 2).bytes()},
          {"FS98", air::kVersionFs98, testing_support::TypicalFs98().bytes()}};
}

// Every number of the document set to one of its own, and every optional record present: the pages
// then show (nearly) every row with a value no other file of the tests has.
void MakeBusy(air::Aircraft& a) {
  std::size_t seed = 0;
  const auto next = [&seed] { return static_cast<int>(++seed * 7919 % 97) + 3; };
  const auto visit = [&](const char* name, auto& field) {
    using F = std::decay_t<decltype(field)>;
    const std::string n = name;
    if (n == "EngineType" || n == "PnlCode" || n == "Fs5DescriptionLen" || n == "WexoTplFlag") return;
    if constexpr (std::is_integral_v<F>) {
      field = static_cast<F>(next());
    } else if constexpr (std::is_same_v<F, air::Text>) {
      field = "busy " + n;
    } else if constexpr (requires {
                           field.size();
                           field[0] = 0;
                         }) {
      if constexpr (std::is_integral_v<std::decay_t<decltype(field[0])>>)
        for (auto& v : field) v = static_cast<std::decay_t<decltype(v)>>(next());
    }
  };
  air::VisitFields(a, visit, [&](const char*, bool& flag) { flag = a.Version > air::kVersionWexo; });
  a.NumEngines = 4;
  a.PnlCode = 48 + 17;
}

using testing_support::AllProperties;
using testing_support::Differences;
using testing_support::Json;

class OpenAfterOpen : public ::testing::Test {
 protected:
  Control& C(frmKelvaro& w, const std::string& name) {
    Control* c = w.registry().find(name);
    EXPECT_NE(c, nullptr) << name;
    static editor::Label none{"none"};
    return c != nullptr ? *c : none;
  }
  void OpenFromPage(frmKelvaro& w, ScriptedHost& host, const std::string& path) {
    host.openAnswers.push_back(air::ChosenFile{path, fs::path(path).filename().string()});
    C(w, "cmdOpen2").click();
  }
  // What a user can show: every group whose Show button or prompt is in sight.
  void ShowEveryGroup(frmKelvaro& w) {
    for (const char* name : {"cmdShowLocn", "cmdShowSurfaces", "cmdShowEng", "cmdShowScal", "lblShowLocn",
                             "lblShowSurfaces", "lblShowEng(0)", "lblShowEng(1)", "lblShowScal"})
      if (C(w, name).visible()) C(w, name).click();
  }
  std::string Report(frmKelvaro& w) {
    std::string bytes, problem;
    EXPECT_TRUE(w.MakeReport(bytes, problem)) << problem;
    return bytes;
  }
  static std::vector<std::string> Tables(const air::Aircraft& a) {
    std::vector<std::string> tables;
    for (const report::TableChart& t : report::FileTables(a)) {
      std::ostringstream line;
      line << t.title;
      for (std::size_t i = 0; i < t.y.size(); ++i) line << " " << t.x[i] << ":" << t.y[i];
      tables.push_back(line.str());
    }
    return tables;
  }

  testing_support::TempDir dir_;
};

// Every version after every version (FS5.1 then FS98, WEXO then FS95, FS98 then FS5.0 and FS95,
// FS5.0 then WEXO among them), with the groups shown and hidden: the window, the report, the tables
// and the document are those of a fresh window that opened the second file.
TEST_F(OpenAfterOpen, EveryFileIsShownReportedAndDrawnAsAFreshWindowShowsIt) {
  const std::vector<VersionFile> files = OneFileOfEachVersion();
  for (const VersionFile& first : files) {
    const std::string firstPath = dir_.put(std::string("first-") + first.name + ".air", first.bytes);
    for (const VersionFile& second : files) {
      const std::string secondPath = dir_.put(std::string("second-") + second.name + ".air", second.bytes);
      for (const bool groupsShown : {true, false}) {
        SCOPED_TRACE(std::string(first.name) + " then " + second.name +
                     (groupsShown ? ", groups shown" : ", groups hidden"));
        ScriptedHost reusedHost;
        frmKelvaro reused(reusedHost);
        reused.Load(firstPath);
        ASSERT_EQ(reused.lastOpen().outcome, air::OpenOutcome::kOpened);
        // The first file as full as a file can be, shown with every group and the record 1100 window
        // made for its report.
        MakeBusy(reused.doc());
        reused.state().EditingEnabled = false;
        for (int tab = 0; tab < editor::Tabs::kPageCount; ++tab) reused.FillTab(tab, reused.doc().Version);
        reused.state().EditingEnabled = true;
        ShowEveryGroup(reused);
        Report(reused);
        if (!groupsShown)
          for (const char* hide : {"cmdHideLocn", "cmdHideSurfaces", "cmdHideEng", "cmdHideScal"})
            if (C(reused, hide).visible()) C(reused, hide).click();
        OpenFromPage(reused, reusedHost, secondPath);
        ASSERT_EQ(reused.lastOpen().outcome, air::OpenOutcome::kOpened) << reused.lastOpen().message;

        ScriptedHost freshHost;
        frmKelvaro fresh(freshHost);
        fresh.Load(secondPath);
        // The scalars' buttons stay away after a WEXO file until the prompt is clicked.
        const bool afterWexo = first.version == air::kVersionWexo && second.version != air::kVersionWexo;
        EXPECT_EQ(C(reused, "cmdShowScal").visible(),
                  !afterWexo && !groupsShown && second.version != air::kVersionWexo);
        // The reused window's groups stay as they were; the fresh one's are shown as the user would.
        if (groupsShown) ShowEveryGroup(fresh);
        if (afterWexo) {
          C(reused, "lblShowScal").click();
          if (!groupsShown) C(reused, "cmdHideScal").click();
        }

        EXPECT_EQ(Differences(reused, fresh), std::vector<std::string>{});
        // The FS5.1 and FS95 files have no engines: no location of the busy file's stays in their boxes.
        if (!reused.tabs().engines().framEngLoc.visible()) {
          for (const char* box : {"txtEng1Loc(0)", "txtEng4Loc(2)"}) {
            EXPECT_EQ(static_cast<editor::TextBox&>(C(reused, box)).text(), "") << box;
          }
        }
        EXPECT_EQ(Json(reused.doc()), Json(fresh.doc()));
        EXPECT_EQ(Tables(reused.doc()), Tables(fresh.doc()));
        EXPECT_EQ(Report(reused), Report(fresh));
        EXPECT_EQ(Differences(reused, fresh), std::vector<std::string>{}) << "after the reports";
      }
    }
  }
}

// Refused at each step of the open: the window, the document and its name stay as they were (only the
// inputs are locked), and Save writes the open file with its edits; Save As then shows the new size.
TEST_F(OpenAfterOpen, ARefusedFileLeavesTheOpenOneWithItsEditsToBeSaved) {
  testing_support::ContainerFile shortFs5(5, 1);
  const struct {
    const char* what;
    Bytes bytes;
  } refused[] = {
      {"text", Bytes(2000, 'x')},
      {"short FS5 header", shortFs5.bytes()},
      {"record error", testing_support::MinimalFs95().i16(0x0311, 9).bytes()},
      {"WEXO panel index", testing_support::WexoFile().word(40, 10).bytes()},
  };
  const std::string path = dir_.put("cessna.air", testing_support::TypicalFs98().bytes());
  for (const auto& r : refused) {
    SCOPED_TRACE(r.what);
    ScriptedHost host;
    frmKelvaro w(host);
    w.Load(path);
    C(w, "cmdShowSurfaces").click();
    std::string problem;
    ASSERT_EQ(w.ChangeControl("txtCraftName", "Edited and renamed", problem), ChangeOutcome::kDone)
        << problem;
    ASSERT_EQ(w.ChangeControl("txtWingSpan", "401", problem), ChangeOutcome::kDone) << problem;
    const auto before = AllProperties(w);
    const std::string doc = Json(w.doc());
    const std::string caption = w.form().caption();

    OpenFromPage(w, host, dir_.put(std::string("refused-") + r.what + ".air", r.bytes));
    ASSERT_EQ(w.lastOpen().outcome, air::OpenOutcome::kRefused);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].title, "Kelvaro 98 Error");
    auto after = AllProperties(w);
    for (auto& [key, p] : after) p.locked = before.at(key).locked;
    EXPECT_EQ(after, before);
    EXPECT_EQ(Json(w.doc()), doc);
    EXPECT_EQ(w.form().caption(), caption);
    EXPECT_EQ(w.state().AirFilePath, path);
    EXPECT_TRUE(C(w, "txtCraftName").locked());

    const std::string saved = dir_.file(std::string("saved-") + r.what + ".air");
    host.saveAnswers.push_back(air::ChosenFile{saved, fs::path(saved).filename().string()});
    C(w, "cmdSave4").click();
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_EQ(host.shown.back().text,
              "Modified .AIR file saved as " + fs::path(saved).filename().string() + " !!");
    EXPECT_NE(fs::file_size(saved), fs::file_size(path));
    EXPECT_EQ(static_cast<editor::TextBox&>(C(w, "txtFileLen")).text(),
              editor::FormatMasked(static_cast<double>(fs::file_size(saved)), "#,##0", {}) + " bytes");
    EXPECT_EQ(static_cast<editor::TextBox&>(C(w, "txtFileName")).text(), saved);

    ScriptedHost againHost;
    frmKelvaro again(againHost);
    again.Load(saved);
    C(again, "cmdShowSurfaces").click();
    EXPECT_EQ(static_cast<editor::TextBox&>(C(again, "txtCraftName")).text(), "Edited and renamed");
    EXPECT_EQ(static_cast<editor::TextBox&>(C(again, "txtWingSpan")).text(), "401");
  }
}

}  // namespace
}  // namespace app
