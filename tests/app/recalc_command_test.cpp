// Each recalculation group through the command line by name: the Recalc button, the options window's
// controls, Recalc Now, then the saved file.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "support/command_line_run.h"
#include "support/fs6_file.h"
#include "support/temp_dir.h"

namespace app {
namespace {

using testing_support::Cli;
using testing_support::CliRun;

// The changes that make the recalculation file an aircraft: a wing of 180 square feet (432 inches span at
// an aspect ratio of 7.2), its tail and stabiliser, weights and stall speeds.
const std::vector<std::string> kAircraft = {
    "cmdShowSurfaces=", "txtWingSpan=432",  "txtWingAspect=7.2", "txtMGTOW=2400",    "txtZFW=1500",
    "txtMGLW=2300",     "txtStallClean=50", "txtStallDirty=40",  "txtTailArea=20",   "txtTailMOI=2500",
    "txtStabArea=40",   "txtStabMOI=3000",  "txtStabLocn=-200",  "txtTailLocn=-190", "txtWingSweep=10",
    "txtDihedral=1.5",  "txtCdInduced=1.1"};

class RecalcCommand : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::RecalcFs95().writeTo(in_); }
  testing_support::TempDir dir_;
  std::string in_ = dir_.file("in.air");
};

TEST_F(RecalcCommand, EachGroupDeliversThroughTheOptionsWindowAndTheFileKeepsWhatItsFieldsStored) {
  struct Case {
    std::vector<std::string> changes;  // after the aircraft's
    std::vector<const char*> saved;    // lines of the saved file's dump
    std::string err;
  };
  const auto recalc = [](std::vector<std::string> options) {
    std::vector<std::string> changes = {"cmdRecalcP(1)=", "optSetClear(1)="};
    changes.insert(changes.end(), options.begin(), options.end());
    changes.push_back("cmdRecalcNow=");
    return changes;
  };
  const std::vector<Case> cases = {
      {recalc({"chkMOI=1", "txtMomAdjust=2"}),
       {"\"RollMOI\": 3111,", "\"PitchMOI\": 1832,", "\"YawMOI\": 4276,"},
       ""},
      {recalc({"chkDihedral=1"}), {"\"Rec1148\": [-278,0,0,0],", "\"Rec1108\": [52,0,0],"}, ""},
      {recalc({"chkRoll=1"}), {"\"Rec1152\": [13,0],"}, ""},
      // From the record 1100 window, whose Recalc button opens the options window too.
      {{"cmdSecondary=", "cmdRecalcS=", "optSetClear(1)=", "chkPitch=1", "cmdRecalcNow=", "cmdBack="},
       {"\"HStabLift\": 667,", "\"Rec1104\": -4430,", "\"Rec1123\": [0,2215,0,2215,-16243],",
        "\"CGear\": [0,10,0],"},
       ""},
      {recalc({"chkYaw=1"}),
       {"\"Rec1152\": [0,244],", "\"Rec1142\": -6,", "\"Rec1119\": -6,", "\"Rec1132\": 122,",
        "\"Rec1143\": [0,-107,0],"},
       ""},
      {recalc({"chkLift=1"}), {"\"WingLift\": 3088,", "\"FlapsLift\": 1737,"}, ""},
      // No stabiliser lift yet: the scalar's denominator is 0.
      {recalc({"chkDrag=1"}),
       {"\"Rec1000g\": 4250,", "\"Rec1000b\": [0,0,0],"},
       "Kelvaro Status: Recalc left these values unchanged:\\r\\rTemplate Scalar 1015: the sum of field 1103 "
       "and the "
       "HStab Lift share is 0\\r\n"},
      {recalc({"chkLift=1", "chkWing=1"}),
       {"\"WingLoad\": 3658,",
        "\"TableA03\": [-2048,-3088,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3088,2048],"},
       ""},
      {{"cmdShowLocn=", "txtRGear(2)=-20", "txtCGear(2)=60", "cmdRecalcP(2)=", "optSetClear(1)=", "chkGear=1",
        "txtGLoadFac=2", "cmdRecalcNow="},
       {"\"MGImpact\": [14625,1828],", "\"CGImpact\": [9750,1219],"},
       ""},
      // Cure 'Dancing' clears the nine; its factor comes from the take-off weight.
      {{"cmdShowLocn=", "txtRGear(2)=-20", "txtCGear(2)=60", "cmdRecalcP(0)=", "chkDance=1", "cmdRecalcNow="},
       {"\"MGImpact\": [3525,441],", "\"CGImpact\": [2350,294],", "\"RollMOI\": 0,"},
       ""},
      // The range message of a delivery first, the status box at the end of the run.
      {{"txtMGTOW=300000000", "txtZFW=200000000", "cmdRecalcP(1)=", "optSetClear(1)=", "chkMOI=1",
        "chkGear=1", "cmdRecalcNow="},
       {"\"CGImpact\": [0,270000000],", "\"RollMOI\": 0,"},
       "Kelvaro: Data Error: Valid range for this field is 0 to 2,100,000,000\n"
       "Kelvaro Status: Recalc left these values unchanged:\\r\\rRoll, Pitch and Yaw MoI: the zero-fuel "
       "weight is "
       "10,000,000 lbs or more\\r\n"},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string out = dir_.file("out" + std::to_string(n++) + ".air");
    std::vector<std::string> args = {"--edit", in_, out};
    args.insert(args.end(), kAircraft.begin(), kAircraft.end());
    args.insert(args.end(), c.changes.begin(), c.changes.end());
    const CliRun r = Cli(args);
    ASSERT_EQ(r.status, 0) << c.changes.front() << r.err;
    EXPECT_EQ(r.err, c.err) << c.changes.back();
    const std::string dump = Cli({"--dump", out}).out;
    for (const char* line : c.saved) EXPECT_NE(dump.find(line), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace app
