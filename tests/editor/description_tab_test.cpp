#include "editor/description_tab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "air/flow/session.h"
#include "editor/tabs.h"
#include "support/fs5_fixture.h"
#include "support/fs6_file.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"
#include "support/wexo_file.h"

namespace editor {
namespace {

using air::kVersionFs50;
using air::kVersionFs50a;
using air::kVersionFs51;
using air::kVersionFs95;
using air::kVersionFs98;
using air::kVersionWexo;

std::string Zero(const std::string& s) {
  return s + '\0';
}

class DescriptionTabTest : public ::testing::Test {
 protected:
  DescriptionTabTest() {
    // One aircraft that carries both the FS6 and the FS5 forms of its texts.
    doc.CraftName = Zero("Bonanza F33");
    doc.Fs5CraftName = Zero("Piper Cub");
    doc.SimName = Zero("Sim1");
    doc.Fs5SimName = Zero("SIM002.FSO");
    doc.Description = Zero("A six-seater");
    doc.Fs5Description = Zero("A taildragger");
    doc.F6PerfSpec = Zero("Cruise 172 kts");
    doc.PerfSpec[0] = "Cruise 70 mph";
    doc.PnlCode = 48;
    doc.NumEngines = 1;
    doc.Rec1133[2] = -109;  // no refinement of a panel index 0
    state.AirFilePath = "C:\\FLTSIM\\AIRCRAFT\\TEST.AIR";
    doc.AirFileLength = 12345;
  }

  // Fills the six pages as the open flow does, then enables editing.
  void Open(int version) {
    doc.Version = version;
    state.EditingEnabled = false;
    for (int tab = 0; tab < Tabs::kPageCount; ++tab) tabs.FillTab(tab, version);
    state.EditingEnabled = true;
    host.shown.clear();
  }
  std::vector<std::string> TitleCopies() {
    std::vector<std::string> t;
    for (int i = 1; i <= 5; ++i) t.push_back(Box(MemberName("txtFileTitle", i)).text());
    return t;
  }
  TextBox& Box(const std::string& name) {
    Control* c = tabs.registry().find(name);
    EXPECT_NE(c, nullptr) << name;
    return *static_cast<TextBox*>(c);
  }
  std::string ListChoice() {
    const int i = d.cboPnlName.listIndex();
    return i < 0 ? "(none)" : d.cboPnlName.items()[static_cast<std::size_t>(i)];
  }

  air::Aircraft doc;
  air::ProgramState state;
  testing_support::ScriptedHost host;
  Tabs tabs{{doc, state, host}};
  DescriptionTab& d = tabs.description();
};

TEST_F(DescriptionTabTest, EachVersionShowsItsTextsListAndPanels) {
  struct Case {
    int version;
    const char* simVer;
    const char* name;
    const char* simName;
    const char* description;
    std::size_t listSize;
    const char* chosen;
    bool f6Perf, wexoPerf, avionics;
  };
  const std::vector<Case> cases = {
      {kVersionFs50, "FS5.0 (non-WEXO)", "Piper Cub", "SIM002.FSO", "A taildragger", 9, "0   CESN", false,
       false, false},
      {kVersionFs50a, "FS5.0a (non-WEXO)", "Piper Cub", "SIM002.FSO", "A taildragger", 9, "0   CESN", false,
       false, false},
      {kVersionFs51, "FS5.1 (non-WEXO)", "Piper Cub", "SIM002.FSO", "A taildragger", 9, "0   CESN", false,
       false, false},
      {kVersionWexo, "Wexcraft FS5", "Piper Cub", "SIM002.FSO", "A taildragger", 9, "0   CESN", false, true,
       false},
      {kVersionFs95, "FS6.0 (FS95)", "Bonanza F33", "Sim1", "A six-seater", 25, "0 (48)  CESS", true, false,
       true},
      {kVersionFs98, "FS6.1 (FS98)", "Bonanza F33", "Sim1", "A six-seater", 25, "0 (48)  C182", true, false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    doc.PnlIndex = 0;
    Open(c.version);
    EXPECT_EQ(d.txtSimVer.text(), c.simVer);
    EXPECT_EQ(d.txtCraftName.text(), c.name);
    EXPECT_EQ(TitleCopies(), std::vector<std::string>(5, c.name));
    EXPECT_EQ(d.txtSimName.text(), c.simName);
    EXPECT_EQ(d.txtDescription.text(), c.description);
    EXPECT_EQ(d.txtFileName.text(), "C:\\FLTSIM\\AIRCRAFT\\TEST.AIR");
    EXPECT_EQ(d.txtFileLen.text(), "12,345 bytes");
    EXPECT_EQ(d.txtNumEngines.text(), "1");
    EXPECT_EQ(d.cboPnlName.items().size(), c.listSize);
    EXPECT_EQ(ListChoice(), c.chosen);
    EXPECT_EQ(d.framF6Perf.visible(), c.f6Perf);
    EXPECT_EQ(d.framWEXOPerf.visible(), c.wexoPerf);
    EXPECT_EQ(d.frameAvionics.visible(), c.avionics);
    if (c.f6Perf) {
      EXPECT_EQ(d.txtF6PerfSpec.text(), "Cruise 172 kts");
    }
    if (c.wexoPerf) {
      EXPECT_EQ(d.txtPerfSpec[0].text(), "Cruise 70 mph                           ");
    }
  }
  EXPECT_TRUE(host.shown.empty());
}

TEST_F(DescriptionTabTest, TheSizeUsesTheLocalesGroupSeparator) {
  host.group = '.';
  host.decimal = ',';
  Open(kVersionFs98);
  EXPECT_EQ(d.txtFileLen.text(), "12.345 bytes");
}

TEST_F(DescriptionTabTest, PanelIndexFlightModelAndPanelNames) {
  struct Case {
    int version;
    int16_t code;
    int16_t engines;
    int16_t field1135;
    int16_t field1122;
    int16_t rec1200First;
    int wexoIndex;
    int pnlIndex;
    const char* flightModel;
    const char* panelName;
    const char* chosen;
  };
  const std::vector<Case> cases = {
      {kVersionFs98, 66, 2, -109, 0, 0, 0, 2, "SmallJet (Learjet)", "Jet.Light.2  ", "B (66)  LJet2"},
      {kVersionFs51, 52, 1, -109, 0, 0, 0, 9, "FuelInj (Extra300)", "Exper.Cessna", "4   CESN"},
      {kVersionFs98, 52, 1, -109, 0, 0, 0, 4, "Exp.SmallProp", "Extra300    ", "4 (52)  E300"},
      {kVersionFs95, 62, 1, -109, 0, 0, 0, 5, "BigJet (B-737)", "2-eng Recip", "> (62)  REC2"},
      {kVersionFs95, 64, 4, -109, 0, 0, 0, 0, "SmallProp (Cessna)", "4-eng Recip", "@ (64)  REC4"},
      {kVersionFs95, 48, 1, -30, 0, 0, 0, 6, "Exp.Glider", "Cessna182", "0 (48)  CESS"},
      {kVersionFs95, 48, 1, 5, 0, 0, 0, 4, "Exp.SmallProp", "Cessna182",
       "0 (48)  CESS"},  // not refined twice
      {kVersionFs95, 48, 1, -109, -150, 0, 0, 8, "BigProp (DC-3)", "Cessna182", "0 (48)  CESS"},
      {kVersionFs98, 48, 1, -30, -150, 0, 0, 0, "SmallProp (Cessna)", "Recip.xx.1 ", "0 (48)  C182"},
      {kVersionFs50, 50, 1, -109, 0, 200, 0, 7, "Jet Fighter (F-18)", "Learjet", "2   LEAR"},
      {kVersionFs95, 59, 1, -109, 0, 0, 0, 0, "SmallProp (Cessna)", "invalid", "  (59) ----"},
      {kVersionFs50a, 60, 1, -109, 0, 0, 0, 0, "SmallProp (Cessna)", "", "(none)"},  // beyond the 9 entries
      {kVersionWexo, 66, 2, -30, 0, 0, 3, 3, "Biplane (Camel)", "Sop.Camel", "3   SOPW"},
      {kVersionWexo, 48, 1, -30, 0, 0, 9, 9, "FuelInj (Extra300)", "", "(none)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + " code " + std::to_string(c.code));
    doc.PnlCode = c.code;
    doc.NumEngines = c.engines;
    doc.Rec1133[2] = c.field1135;
    doc.Rec1122 = c.field1122;
    doc.Rec1200[0] = c.rec1200First;
    doc.PnlIndex = c.wexoIndex;
    Open(c.version);
    EXPECT_EQ(doc.PnlIndex, c.pnlIndex);
    EXPECT_EQ(d.txtFlightModel.text(), c.flightModel);
    EXPECT_EQ(d.txtPanelName.text(), c.panelName);
    EXPECT_EQ(ListChoice(), c.chosen);
  }
}

TEST_F(DescriptionTabTest, AnFs98PanelCodeOutsideTheTableEndsTheFillEarly) {
  doc.PnlCode = 80;
  doc.EngineType = 1;
  doc.Has1200 = true;
  Open(kVersionFs98);
  EXPECT_EQ(doc.PnlIndex, 12);
  EXPECT_EQ(d.txtFlightModel.text(), "error");
  EXPECT_EQ(d.txtEngModel.text(), "");
  EXPECT_EQ(d.txtPanelName.text(), "");
  EXPECT_EQ(d.cboPnlName.items().size(), 25u);
  EXPECT_EQ(ListChoice(), "(none)");
  EXPECT_FALSE(d.frameAvionics.visible());
  EXPECT_EQ(d.txtCraftName.text(), "Bonanza F33");  // the steps before still ran
}

TEST_F(DescriptionTabTest, EngineTypeNames) {
  const std::vector<std::pair<uint8_t, const char*>> cases = {
      {0, "Reciprocating"}, {1, "Jet"}, {2, "(none)"}, {3, "Turboprop"}, {7, "??"}};
  for (const auto& [type, name] : cases) {
    doc.EngineType = type;
    Open(kVersionFs51);
    EXPECT_EQ(d.txtEngModel.text(), name);
  }
}

TEST_F(DescriptionTabTest, Fs5NameStopsAt29CharactersWithAMessageForEveryLongerText) {
  Open(kVersionFs51);
  const std::string typed = "Piper J-3 Cub with floats and skis";  // 34 characters
  for (std::size_t n = 27; n <= 31; ++n) d.txtCraftName.setText(typed.substr(0, n));
  ASSERT_EQ(host.shown.size(), 2u);  // at 30 and 31 characters
  EXPECT_EQ(host.shown[0].text, "Maximum length in FS5 and WEXO is 29 characters");
  EXPECT_EQ(host.shown[0].title, "Kelvaro: Data Error");
  EXPECT_EQ(doc.Fs5CraftName.str(), typed.substr(0, 29) + '\0');
  EXPECT_EQ(TitleCopies(), std::vector<std::string>(5, typed.substr(0, 29)));
  EXPECT_EQ(d.txtCraftName.text(), typed.substr(0, 31));

  d.txtCraftName.setText("Cub   ");
  EXPECT_EQ(doc.Fs5CraftName.str(), std::string("Cub\0", 4) + std::string(26, ' '));
}

TEST_F(DescriptionTabTest, Fs6NameAndTextsAreTrimmedAndEndedByAZeroCharacter) {
  Open(kVersionFs98);
  d.txtCraftName.setText("Baron 58   ");
  d.txtDescription.setText("Twin  ");
  d.txtF6PerfSpec.setText("Cruise 200 kts\r\nRange 900 nm ");
  EXPECT_EQ(doc.CraftName, Zero("Baron 58"));
  EXPECT_EQ(TitleCopies(), std::vector<std::string>(5, "Baron 58"));
  EXPECT_EQ(doc.Description, Zero("Twin"));
  EXPECT_EQ(doc.F6PerfSpec, Zero("Cruise 200 kts\r\nRange 900 nm"));
  EXPECT_TRUE(host.shown.empty());
}

TEST_F(DescriptionTabTest, AWexoDescriptionOf255CharactersIsRefusedAndTheLastOneKept) {
  Open(kVersionWexo);
  const std::string fits(254, 'd');
  d.txtDescription.setText(fits);
  d.txtDescription.setText(fits + "e");
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0].text, "Maximum length in FS5 and WEXO is 254 characters");
  EXPECT_EQ(doc.Fs5Description.str(), fits + '\0');
  d.txtDescription.setText("Short  ");
  EXPECT_EQ(doc.Fs5Description.str(), Zero("Short") + std::string(249, ' '));
}

TEST_F(DescriptionTabTest, WexoSpecificationLinesAreAlwaysFortyCharacters) {
  doc.PerfSpec[1] = "Range 200 miles";
  Open(kVersionWexo);
  EXPECT_EQ(d.txtPerfSpec[1].text().size(), 40u);
  EXPECT_EQ(d.txtPerfSpec[1].maxLength, 40);
  d.txtPerfSpec[1].setText("Range 250 miles");
  EXPECT_EQ(doc.PerfSpec[1].str(), "Range 250 miles" + std::string(25, ' '));
  EXPECT_EQ(doc.PerfSpec[0].str(), "Cruise 70 mph" + std::string(27, ' '));

  // A line stored as zero bytes shows up to its first zero, so it takes typing at once.
  doc.PerfSpec[2] = std::string(40, '\0');
  doc.PerfSpec[3] = "Climb" + std::string(35, '\0');
  Open(kVersionWexo);
  EXPECT_EQ(d.txtPerfSpec[2].text(), "");
  EXPECT_EQ(d.txtPerfSpec[3].text(), "Climb");
  d.txtPerfSpec[2].setText("C");
  EXPECT_EQ(doc.PerfSpec[2].str(), "C" + std::string(39, ' '));
}

TEST_F(DescriptionTabTest, TheNumberOfEnginesRefillsTheEnginesPage) {
  // A step of the Engines page's fill that records when it runs; an aircraft without an engine
  // record would end that fill before it.
  doc.Has0500 = true;
  std::vector<std::string> log;
  FillStep probe{tabs.engines(), [&] {
                   log.push_back("fill " + std::to_string(doc.NumEngines) +
                                 (state.EditingEnabled ? " editing" : " opening"));
                   return true;
                 }};
  Open(kVersionFs98);
  EXPECT_EQ(log, std::vector<std::string>{"fill 1 opening"});

  log.clear();
  d.txtNumEngines.setText("5");
  EXPECT_EQ(host.shown.at(0).text, "Valid range for this field is 0 to 4");
  EXPECT_TRUE(log.empty());
  d.txtNumEngines.setText("4");
  EXPECT_EQ(doc.NumEngines, 4);
  EXPECT_EQ(log, std::vector<std::string>{"fill 4 editing"});
}

TEST_F(DescriptionTabTest, ChoosingAPanelSetsTheCodeNameAndReferenceBoxesButNotTheFlightModel) {
  int pnlCodeRuns = 0;
  tabs.reference().txtPnlCode.onChange = [&] { ++pnlCodeRuns; };
  Open(kVersionFs98);
  pnlCodeRuns = 0;
  d.cboPnlName.setListIndex(18);
  EXPECT_EQ(doc.PnlCode, 66);
  EXPECT_EQ(d.txtPanelName.text(), "Jet.Light.2  ");
  EXPECT_EQ(tabs.reference().txtPnlCode.text(), "66");
  EXPECT_EQ(tabs.reference().txtPnlAscii.text(), "B");
  EXPECT_EQ(pnlCodeRuns, 1);  // its own rule runs
  EXPECT_EQ(d.txtFlightModel.text(), "SmallProp (Cessna)");
  EXPECT_EQ(doc.PnlIndex, 0);

  d.cboPnlName.setText("H (72)  Hjet4");  // typed into the text part: no choice
  EXPECT_EQ(doc.PnlCode, 66);

  Open(kVersionFs51);
  d.cboPnlName.setListIndex(7);
  EXPECT_EQ(doc.PnlCode, 55);
  EXPECT_EQ(d.txtPanelName.text(), "custom Jet");
  EXPECT_EQ(tabs.reference().txtPnlAscii.text(), "7");

  doc.PnlIndex = 0;
  Open(kVersionWexo);
  d.cboPnlName.setListIndex(3);
  EXPECT_EQ(doc.PnlIndex, 3);
  EXPECT_EQ(doc.PnlCode, 55);
  EXPECT_EQ(d.txtPanelName.text(), "Sop.Camel");
  EXPECT_EQ(tabs.reference().txtPnlCode.text(), "3");
}

TEST_F(DescriptionTabTest, AvionicsFollowTheVersionAndTheAutopilot) {
  struct Case {
    const char* what;
    int version;
    bool has1200, has1202;
    int32_t vsHold;
    bool enabled[3], visible[3];
    bool vsRoc, omi;
    int autopilot;
  };
  const std::vector<Case> cases = {
      {"FS98 autopilot, VS hold",
       kVersionFs98,
       true,
       false,
       1,
       {true, true, true},
       {true, true, true},
       true,
       true,
       1},
      {"FS98 autopilot",
       kVersionFs98,
       false,
       true,
       0,
       {true, true, true},
       {true, true, true},
       false,
       true,
       1},
      {"FS98 none",
       kVersionFs98,
       false,
       false,
       1,
       {false, false, false},
       {true, false, false},
       false,
       true,
       0},
      {"FS95 autopilot",
       kVersionFs95,
       true,
       false,
       1,
       {true, false, false},
       {true, false, false},
       false,
       false,
       1},
      {"FS95 none",
       kVersionFs95,
       false,
       false,
       0,
       {false, false, false},
       {true, false, false},
       false,
       false,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc.Has1200 = c.has1200;
    doc.Has1202 = c.has1202;
    doc.AutoPilot = 1;
    doc.ApVsHold = c.vsHold;
    doc.ApAutoThrottle = 1;
    doc.VS_ROC = 1500 * 65536 + 32768;
    Open(c.version);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(d.chkAutoPilot[i].enabled(), c.enabled[i]) << i;
      EXPECT_EQ(d.chkAutoPilot[i].visible(), c.visible[i]) << i;
    }
    EXPECT_EQ(d.chkAutoPilot[0].value(), c.autopilot);
    EXPECT_EQ(d.txtVS_ROC.visible(), c.vsRoc);
    EXPECT_EQ(d.lblFpm.visible(), c.vsRoc);
    if (c.vsRoc) {
      EXPECT_EQ(d.txtVS_ROC.text(), "1,501");
    }
    EXPECT_EQ(d.chkSelNav[2].visible(), c.omi);
    EXPECT_EQ(doc.AutoPilot, 1);  // the fill stores nothing
  }
}

TEST_F(DescriptionTabTest, Nav2OptionsShowOnlyWithNav2) {
  doc.SelNav = {1, 1};
  doc.Nav2 = 0;
  Open(kVersionFs95);
  EXPECT_TRUE(d.optNav2[1].visible());
  EXPECT_TRUE(d.optNav2[1].value());  // RMI/HSI
  EXPECT_FALSE(d.optNav2[0].value());
  doc.Nav2 = 3;
  Open(kVersionFs98);
  EXPECT_TRUE(d.optNav2[0].value());  // VOR/OBI
  doc.SelNav[1] = 0;
  Open(kVersionFs98);
  EXPECT_FALSE(d.optNav2[0].visible());
  EXPECT_FALSE(d.optNav2[1].visible());
}

TEST_F(DescriptionTabTest, TheReferenceFillSetsTheThreeFs98OnlyAvionicsBoxes) {
  doc.Opt0329 = {1, 0, 1};
  Open(kVersionFs98);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(d.chkOpt0329[i].visible()) << i;
    EXPECT_EQ(d.chkOpt0329[i].value(), doc.Opt0329[i]) << i;
  }
  Open(kVersionFs95);
  for (const CheckBox& c : d.chkOpt0329) EXPECT_FALSE(c.visible()) << c.name();
}

TEST_F(DescriptionTabTest, AvionicsClicksStoreTheirFields) {
  doc.Has1200 = true;
  doc.ApVsHold = 1;
  doc.SelNav = {0, 1};
  Open(kVersionFs98);
  d.chkLandMe.setValue(CheckBox::kChecked);
  d.chkAutoPilot[0].setValue(CheckBox::kChecked);
  d.chkAutoPilot[1].setValue(CheckBox::kUnchecked);
  d.chkAutoPilot[2].setValue(CheckBox::kChecked);
  d.chkSelNav[0].setValue(CheckBox::kChecked);
  d.chkSelNav[2].setValue(CheckBox::kChecked);
  for (CheckBox& c : d.chkOpt0329) c.setValue(CheckBox::kChecked);
  EXPECT_EQ(doc.LandMe, 1);
  EXPECT_EQ(doc.AutoPilot, 1);
  EXPECT_EQ(doc.ApVsHold, 0);
  EXPECT_TRUE(d.txtVS_ROC.visible());  // follows only at the next fill
  EXPECT_EQ(doc.ApAutoThrottle, 1);
  EXPECT_EQ(doc.SelNav[0], 1);
  EXPECT_EQ(doc.SelNavOmi, 1);
  EXPECT_EQ(doc.Opt0329, (air::I32s<3>{1, 1, 1}));
  d.optNav2[0].setValue(true);
  EXPECT_EQ(doc.Nav2, 1);
  d.optNav2[1].setValue(true);
  EXPECT_EQ(doc.Nav2, 0);
  d.txtVS_ROC.setText("1200.5");
  EXPECT_EQ(doc.VS_ROC, 1200 * 65536 + 32768);
  d.txtVS_ROC.setText("32768");
  EXPECT_EQ(host.shown.at(0).text, "Valid range for this field is 0 to 32767");
}

TEST_F(DescriptionTabTest, StatusTextsOfTheVersionAndSimulatorBoxes) {
  const std::string version =
      "1.  You cannot change the FS Version with Kelvaro.  Obtain the relevant free Microsoft Wexcraft "
      "Converter program to do this.\r\r     (each newer version uses a different file format, more flight "
      "parameters,\r      and different scalars for control inputs and stability).\r";
  const std::string drivers =
      "SIM001.FSO  is the driver used by FS5.0\rSIM002.FSO  is the driver used by FS5.0a and FS5.1\r"
      "Sim1        is the driver used by FS6.x (FS95 and FS98)\rSIMWEXO.FSO is the driver used by WEXO for "
      "FS5\r";
  d.txtSimVer.click();  // before any open: editing is disabled
  d.txtSimName.dblClick();
  Open(kVersionFs95);
  d.txtSimVer.click();
  d.txtSimName.dblClick();
  ASSERT_EQ(host.shown.size(), 2u);
  EXPECT_EQ(host.shown[0].text, version);
  EXPECT_EQ(host.shown[0].title, "Kelvaro Status");
  EXPECT_EQ(host.shown[0].style, 64);
  EXPECT_EQ(host.shown[1].text, drivers);
  EXPECT_EQ(state.MessageText, drivers);
}

TEST_F(DescriptionTabTest, PagesAndControlsAreFoundByTheirDocumentedNames) {
  const std::vector<std::string> captions = {"&Description", "&General",       "&Airframe",
                                             "&Engines",     "&Miscellaneous", "&Reference"};
  for (int i = 0; i < Tabs::kPageCount; ++i) {
    EXPECT_EQ(tabs.page(i).caption(), captions[static_cast<std::size_t>(i)]);
    for (const Control* c : tabs.page(i).children())
      EXPECT_LT(c->cell().row, Tabs::kFirstFreeRow) << c->name();
  }
  const std::vector<std::pair<std::string, std::string>> frames = {
      {"Frame1(0)", "Aircraft"},
      {"Frame1(1)", "Designed for:"},
      {"Frame1(2)", "Avionics Options"},
      {"framF6Perf", "Performance Specs"},
      {"framWEXOPerf", "Performance Specs"},
      {"Frame1(4)", "Scrape Points"},
      {"Frame1(5)", "Pilot's ViewPoint"},
      {"framFuelLoc(0)", "Fuel Tank Locations"},
      {"framFuelLoc(1)", "Fuel Tank Locations"},
      {"Frame1(13)", "Fixed Surfaces"},
      {"Frame1(14)", "Primary Control Surfaces"},
      {"framUnknownProp", "Unknown (0500)"},
      {"framUnknownJet", "Unknown (0600)"},
      {"framPropRPM", "RPM"},
      {"framTab4(0)", "Control Scalars"},
      {"framTab4(1)", "Base Values"},
      {"framTab4(2)", "Template Scalars"},
  };
  for (const auto& [name, caption] : frames) {
    const Control* c = tabs.registry().find(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(c->kind(), ControlKind::kFrame) << name;
    EXPECT_EQ(c->caption(), caption) << name;
  }
  for (const char* name :
       {"txtFileName",     "txtFileLen",      "txtCraftName",   "txtDescription", "txtSimVer",
        "txtSimName",      "txtFlightModel",  "txtEngModel",    "txtNumEngines",  "txtPanelName",
        "cboPnlName",      "txtF6PerfSpec",   "txtPerfSpec(0)", "txtPerfSpec(7)", "chkLandMe",
        "chkAutoPilot(0)", "chkAutoPilot(2)", "txtVS_ROC",      "chkOpt0329(0)",  "chkOpt0329(2)",
        "chkSelNav(0)",    "chkSelNav(2)",    "optNav2(0)",     "optNav2(1)",     "txtPnlCode",
        "txtPnlAscii",     "lblTab3(0)"}) {
    EXPECT_NE(tabs.registry().find(name), nullptr) << name;
  }
  for (int i = 1; i <= 5; ++i) {
    const TextBox& copy = Box(MemberName("txtFileTitle", i));
    EXPECT_TRUE(copy.readOnly);
    EXPECT_EQ(copy.alignment, Align::kCenter);
    EXPECT_EQ(copy.backColor(), colors::kLightGrey);
    EXPECT_EQ(copy.parent(), &tabs.page(i));
  }
  EXPECT_EQ(Box("txtNumEngines").foreColor(), colors::kGreen);
  EXPECT_EQ(Box("txtNumEngines").alignment, Align::kRight);
  EXPECT_TRUE(Box("txtPanelName").readOnly);
  EXPECT_EQ(tabs.registry().find("Label1"), nullptr);
}

// The open flow drives the fill through the window's front end, with editing disabled.
class Forwarder : public air::FlowFrontend {
 public:
  explicit Forwarder(Tabs& t) : tabs_(t) {}
  void FillTab(int tab, int srcFormat) override { tabs_.FillTab(tab, srcFormat); }
  void SetCaption(const std::string&) override {}

 private:
  Tabs& tabs_;
};

TEST(DescriptionTabOpen, FilesOpenedByTheFlowFillThePageWithoutStoringAnything) {
  testing_support::TempDir dir;
  testing_support::ScriptedHost host;
  air::AirSession session{host};
  Tabs tabs{{session.doc, session.state, host}};
  Forwarder forwarder(tabs);
  session.SetFrontend(&forwarder);
  const auto open = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = dir.file(name);
    testing_support::Fs6File().rawBytes(bytes).writeTo(path);
    session.state.CommandLine = path;
    session.state.UseCommandLine = true;
    return session.OpenAirFile().outcome;
  };
  DescriptionTab& d = tabs.description();

  ASSERT_EQ(open("c182.air", testing_support::TypicalFs98().bytes()), air::OpenOutcome::kOpened);
  EXPECT_EQ(d.txtSimVer.text(), "FS6.1 (FS98)");
  EXPECT_EQ(d.txtCraftName.text(), "Cessna 182");
  EXPECT_EQ(tabs.reference().txtFileTitle.text(), "Cessna 182");
  EXPECT_EQ(d.txtF6PerfSpec.text(), "Cruise 140 kts");

  testing_support::WexoFile wexo;
  wexo.perfLine(0, "Top speed 180 mph");
  ASSERT_EQ(open("wexo.air", wexo.bytes()), air::OpenOutcome::kOpened);
  EXPECT_EQ(d.txtSimVer.text(), "Wexcraft FS5");
  EXPECT_EQ(d.txtPerfSpec[0].text(), "Top speed 180 mph" + std::string(23, ' '));
  EXPECT_EQ(d.txtFlightModel.text(), "Biplane (Camel)");  // the file's panel index 3
  EXPECT_FALSE(d.frameAvionics.visible());

  testing_support::Fs5Fixture fs5(air::kVersionFs50);
  ASSERT_EQ(open("fs5.air", fs5.bytes()), air::OpenOutcome::kOpened);
  EXPECT_EQ(d.txtSimVer.text(), "FS5.0 (non-WEXO)");
  EXPECT_FALSE(d.framF6Perf.visible());
  EXPECT_FALSE(d.framWEXOPerf.visible());
  EXPECT_TRUE(session.state.EditingEnabled);
  EXPECT_TRUE(host.shown.empty());
}

}  // namespace
}  // namespace editor
