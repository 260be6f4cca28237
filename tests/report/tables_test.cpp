// The tables --plot draws: which ones a file holds, and what they are drawn against.
#include "report/tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

#include "app/command_line.h"
#include "recalc/recalculation.h"
#include "support/fs6_file.h"
#include "support/pages_test.h"
#include "support/report_fixture.h"
#include "support/temp_dir.h"

namespace report {
namespace {

std::vector<std::string> Names(const std::vector<TableChart>& charts) {
  std::vector<std::string> names;
  for (const TableChart& c : charts) names.push_back(c.name);
  return names;
}

bool Holds(const std::vector<TableChart>& charts, const std::string& name) {
  const std::vector<std::string> names = Names(charts);
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(FileTables, FollowThePresenceFlagsOfFs6FilesOnlyAndWexoFilesHoldNone) {
  struct Case {
    int version;
    bool everyFlag;
    bool liftProfile, a01, r02, j01;
    std::size_t count;
  };
  // FS5 files keep whatever flags the last FS6 file left: they mean nothing there.
  const Case cases[] = {
      {air::kVersionFs51, false, true, true, true, false, 37},
      {air::kVersionFs50, true, true, true, true, false, 37},
      {air::kVersionWexo, true, false, false, false, false, 0},
      {air::kVersionFs95, false, false, true, false, false, 23},
      {air::kVersionFs95, true, true, true, true, true, 43},
      {air::kVersionFs98, true, true, false, true, true, 38},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "version " << c.version << (c.everyFlag ? " every flag" : " no flag"));
    air::Aircraft a = testing_support::ReportAircraft(c.version);
    if (c.everyFlag) testing_support::SetEveryFlag(a);
    const std::vector<TableChart> charts = FileTables(a);
    EXPECT_EQ(Holds(charts, "TableA03"), c.liftProfile);
    EXPECT_EQ(Holds(charts, "TableA01"), c.a01);
    EXPECT_EQ(Holds(charts, "TableR02"), c.r02);
    EXPECT_EQ(Holds(charts, "TableJ01"), c.j01);
    EXPECT_EQ(charts.size(), c.count) << testing::PrintToString(Names(charts));
  }
}

class RecalculatedLiftProfile : public testing_support::PagesTest {
 protected:
  recalc::frmCalc calc{tabs.context()};
};

TEST_F(RecalculatedLiftProfile, PeaksAtTheWingLiftOneDegreeAboveTheMaximumAngleOfAttack) {
  doc.Has0402 = doc.Has1000 = doc.Has1100 = true;
  doc.Rec1101 = 1200, doc.Rec1103 = 9000, doc.HStabLift = 667, doc.WingLift = 3088;
  FillPages(air::kVersionFs95);
  recalc::RecalcOptions wingOnly;
  wingOnly.moments = wingOnly.dihedral = wingOnly.roll = wingOnly.pitch = wingOnly.yaw = false;
  wingOnly.lift = wingOnly.drag = wingOnly.gear = false;
  recalc::RunRecalculation(wingOnly, tabs, calc);

  const std::vector<TableChart> charts = FileTables(doc);
  const auto lift =
      std::find_if(charts.begin(), charts.end(), [](const auto& c) { return c.name == "TableA03"; });
  ASSERT_NE(lift, charts.end());
  const auto peak = std::max_element(lift->y.begin(), lift->y.end()) - lift->y.begin();
  EXPECT_EQ(lift->y[static_cast<std::size_t>(peak)], 3088);
  EXPECT_DOUBLE_EQ(lift->x[static_cast<std::size_t>(peak)], doc.WingLoad / 182.0 + 1);
  // Up from the base at 0 degrees to the peak, down to about 2048 at the top end and -2048 at the
  // bottom.
  EXPECT_EQ(lift->y[16], 1200);
  EXPECT_TRUE(std::is_sorted(lift->y.begin(), lift->y.begin() + peak + 1));
  EXPECT_TRUE(std::is_sorted(lift->y.begin() + peak, lift->y.end(), std::greater<>()));
  EXPECT_NEAR(lift->y.back(), 2048, 16);
  EXPECT_EQ(lift->y.front(), -2048);
}

TEST(FileTables, DrawTheLiftProfileAgainstTheAngleOfAttackAndTheRestAgainstTheEntry) {
  air::Aircraft a = testing_support::ReportAircraft(air::kVersionFs98);
  testing_support::SetEveryFlag(a);
  a.TableR02[3] = -2;
  const std::vector<TableChart> charts = FileTables(a);
  const auto lift =
      std::find_if(charts.begin(), charts.end(), [](const auto& c) { return c.name == "TableA03"; });
  ASSERT_NE(lift, charts.end());
  ASSERT_EQ(lift->x.size(), 33u);
  EXPECT_EQ(lift->x[16], 0.0);
  EXPECT_DOUBLE_EQ(lift->x[17], 256.0 / 182.0);
  EXPECT_DOUBLE_EQ(lift->x[0], -16 * 256.0 / 182.0);
  EXPECT_EQ(lift->y[5], a.TableA03[5]);
  EXPECT_EQ(lift->xAxis, "angle of attack (degrees)");

  const auto r02 =
      std::find_if(charts.begin(), charts.end(), [](const auto& c) { return c.name == "TableR02"; });
  ASSERT_NE(r02, charts.end());
  EXPECT_EQ(r02->x[3], 3.0);
  EXPECT_EQ(r02->y[3], 65534.0);  // as the report shows it
  EXPECT_NE(r02->xAxis.find("entry"), std::string::npos);
  EXPECT_TRUE(IsTableName("TableA25a"));
  EXPECT_FALSE(IsTableName("Table02"));
}

struct CliRun {
  int status;
  std::string err;
};

class PlotCommand : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::TypicalFs98().writeTo(in_); }
  CliRun Plot(const std::vector<std::string>& args, const app::PlotDrawer& draw) {
    std::ostringstream out, err;
    const int status = app::RunCommandLine(args, app::Locale{}, out, err, draw);
    EXPECT_EQ(out.str(), "");
    return {status, err.str()};
  }
  testing_support::TempDir dir_;
  std::string in_ = dir_.file("typical.air");
  std::string png_ = dir_.file("tables.png");
  std::vector<std::string> drawn_;
  app::PlotDrawer fake_ = [this](const std::vector<TableChart>& charts, const std::string& heading) {
    drawn_ = Names(charts);
    drawn_.push_back(heading);
    return std::vector<uint8_t>{'p', 'n', 'g'};
  };
};

TEST_F(PlotCommand, DrawsTheNamedTablesInOrderOrEveryTableTheFileHolds) {
  ASSERT_EQ(Plot({"--plot", in_, png_, "TableA05", "TableA04"}, fake_).status, 0);
  EXPECT_EQ(drawn_, (std::vector<std::string>{"TableA05", "TableA04", "typical.air"}));
  EXPECT_EQ(testing_support::TempDir::read(png_), (testing_support::Bytes{'p', 'n', 'g'}));

  EXPECT_EQ(Plot({"--plot", in_, png_}, fake_).err, png_ + ": exists; give --force to replace it\n");
  ASSERT_EQ(Plot({"--plot", "--force", in_, png_}, fake_).status, 0);
  // The airframe tables of an FS98 file that has none of the optional table records.
  ASSERT_EQ(drawn_.size(), 22u);
  EXPECT_EQ(drawn_.front(), "TableA04");
  EXPECT_EQ(drawn_[20], "TableA33");
}

TEST_F(PlotCommand, RefusesAnAbsentTableAFileItCannotOpenAndNamesThatAreNoTables) {
  const CliRun absent = Plot({"--plot", in_, png_, "TableA04", "TableA03"}, fake_);
  EXPECT_EQ(absent.status, 1);
  EXPECT_EQ(absent.err, in_ + ": TableA03 is not in this file; " + png_ + " not written\n");
  EXPECT_TRUE(drawn_.empty());
  EXPECT_EQ(Plot({"--plot", dir_.file("none.air"), png_}, fake_).status, 1);
  EXPECT_EQ(Plot({"--plot", in_, png_}, nullptr).status, 1);
  EXPECT_EQ(Plot({"--plot", in_, png_, "Colour"}, fake_).status, 2);
  EXPECT_EQ(Plot({"--plot", in_}, fake_).status, 2);
  EXPECT_FALSE(std::filesystem::exists(png_));
}

// The program itself, with no display and no platform named: it paints offscreen, and says nothing
// of its own on a system without a runtime folder.
TEST_F(PlotCommand, TheProgramDrawsWithoutADisplayAndPrintsNothing) {
  const std::string said = dir_.file("stderr");
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR '" +
                              std::string(KELVARO_CLI) + "' --plot '" + in_ + "' '" + png_ +
                              "' TableA04 2>'" + said + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(testing_support::TempDir::read(said).size(), 0u);
  const testing_support::Bytes png = testing_support::TempDir::read(png_);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
}

}  // namespace
}  // namespace report
