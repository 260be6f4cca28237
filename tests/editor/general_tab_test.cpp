#include "editor/general_tab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "air/flow/session.h"
#include "editor/tabs.h"
#include "support/pages_test.h"
#include "support/scripted_host.h"

namespace editor {
namespace {

using air::kVersionFs51;
using air::kVersionFs95;
using air::kVersionFs98;
using air::kVersionWexo;

constexpr const char* kFs5Fs95Limit = "Max Fuel Capacity of 65,535 gals PER TANK in FS5 and FS95.";
constexpr const char* kWexoLimit = "Max Fuel Capacity of 32,767 gals PER TANK in WEXO.";
constexpr const char* kWeightWarning =
    "Note: Total Weight (Fuel + ZFW) exceeds Maximum Gross Takeoff Weight !        (this is just a friendly "
    "warning :-)";

class GeneralTabTest : public testing_support::PagesTest {
 protected:
  // The starting aircraft is within its weight limit: 300 gallons at 6 lb are 1800 lb, and with a
  // ZFW of 6000 that makes 7800, below the MGTOW of 10000.
  GeneralTabTest() {
    doc.PnlCode = 48;
    doc.Rec1133[2] = -109;
    doc.NumEngines = 1;
    // The field holds pounds per gallon times 256, so 6 x 256 = 1536.
    doc.FuelDen = 1536;  // 6 lb per gallon
    doc.MGTOW = 10000;
    doc.ZFW = 6000;
    SetTanks(100, 100, 50, 50);
  }
  // Writes the capacities past the page's rules, so the totals have to be recomputed here or
  // FuelTotal would still describe the previous tanks.
  void SetTanks(int16_t ml, int16_t mr, int16_t al, int16_t ar) {
    doc.TankCap = {ml, mr, al, ar};
    doc.RecomputeFuelTotals(true);
  }
  // Fills the six pages as the open flow does, then enables editing; the messages left are the
  // fill's.
  void Open(int version) {
    host.shown.clear();
    FillPages(version);
  }
  // An unknown name is reported and then counts as hidden. A fatal ASSERT is not possible here,
  // because googletest allows those only in functions that return void.
  bool Shown(const std::string& name) {
    const Control* c = tabs.registry().find(name);
    EXPECT_NE(c, nullptr) << name;
    return c != nullptr && c->visible();
  }

  GeneralTab& g = tabs.general();
};

TEST_F(GeneralTabTest, ColourSlotsShowTheirEntryOrHideOrReportAnInvalidColour) {
  // A colour is stored as hex F000 plus its number in a signed 16-bit field, so adding 4096 gives
  // the number back: -4093 is colour 3 and -5000 is -904. A plain 0 hides the slot and must not be
  // read as colour 4096. A slot with an invalid colour stays visible with no row chosen.
  doc.Col.fill(0);
  doc.Col[0] = static_cast<int16_t>(0xF040);  // colour 64
  doc.Col[1] = -4093;                         // 61443 as a word: colour 3
  doc.Col[2] = -4096 + 53;
  doc.Col[3] = -4097;  // -1: no entry, no message
  doc.Col[4] = -5000;  // -904
  Open(kVersionFs51);
  // The messages count slots from 1, so Col[0] is No 1 and Col[4] is No 5.
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                "Kelvaro: Data Error: Invalid Colour No 1: value is 64, max allowed in Kelvaro is 54! It "
                "is recommended that you select a valid colour in Kelvaro then save the file !",
                "Kelvaro: Data Error: Invalid Colour No 5: value is -904, max allowed in Kelvaro is 54! "
                "It is recommended that you select a valid colour in Kelvaro then save the file !"}));
  struct Slot {
    std::size_t i;
    bool shown;
    int entry;
  };
  for (const Slot& s : {Slot{0, true, -1}, Slot{1, true, 3}, Slot{2, true, 53}, Slot{3, true, -1},
                        Slot{4, true, -1}, Slot{5, false, -1}, Slot{15, false, -1}}) {
    EXPECT_EQ(g.cboCol[s.i].visible(), s.shown) << s.i;
    EXPECT_EQ(g.lblCol[s.i].visible(), s.shown) << s.i;
    if (s.shown) {
      EXPECT_EQ(g.cboCol[s.i].listIndex(), s.entry) << s.i;
    }
  }
  EXPECT_EQ(g.cboCol[1].text(), "3 Silver");
  EXPECT_FALSE(g.cboCol[1].hasTextPart);

  // The lists are built once: another fill keeps the 54 entries; a choice stores F000 + n.
  Open(kVersionFs51);
  EXPECT_EQ(g.cboCol[15].items().size(), 54u);
  EXPECT_EQ(g.cboCol[15].items()[53], "53 Nite.Black!");
  // Row 21 has no name but still takes its place, which keeps row index and colour number equal.
  EXPECT_EQ(g.cboCol[15].items()[21], "21");
  g.cboCol[1].setListIndex(53);
  EXPECT_EQ(doc.Col[1], -4043);

  // Col[0] and Col[4] still hold invalid colours, so the empty message list below shows that an
  // FS98 fill skips them.
  Open(kVersionFs98);
  EXPECT_FALSE(g.frameColours.visible());
  EXPECT_TRUE(g.lblColFs98.visible());
  EXPECT_TRUE(host.shown.empty());  // no colour is looked at
}

TEST_F(GeneralTabTest, ColourCaptionsFollowThePanelIndex) {
  struct Case {
    int pnlIndex;
    std::size_t label;
    const char* caption;
  };
  // The captions of labels 0 to 10 are padded on the left to 12 characters, and the spaces count
  // in the comparison. Labels 11 and 15 have no padding.
  const std::vector<Case> cases = {
      {0, 0, " Upper Body:"},  {0, 2, "L.Body,Tail:"}, {0, 3, "   Colour 4:"},  {1, 1, " Lower Body:"},
      {2, 4, "  Tank Fins:"},  {3, 2, "L.Cowl,Hubs:"}, {5, 5, "WheelStruts:"},  {5, 10, "         ? :"},
      {9, 10, "     Canopy:"}, {4, 0, "   Colour 1:"}, {11, 9, "  Colour 10:"}, {12, 10, "  Colour 11:"},
      {9, 11, "Colour 12:"},   {0, 15, "Colour 16:"},
  };
  doc.Col.fill(-4096);
  for (const Case& c : cases) {
    doc.PnlIndex = c.pnlIndex;  // a WEXO file's panel index is the file's own
    Open(kVersionWexo);
    EXPECT_EQ(g.lblCol[c.label].caption(), c.caption) << c.pnlIndex << " " << c.label;
  }
  // After panel index 0, the defaults come back.
  doc.PnlIndex = 6;
  Open(kVersionWexo);
  EXPECT_EQ(g.lblCol[0].caption(), "   Colour 1:");
}

TEST_F(GeneralTabTest, EachVersionShowsItsSteeringTanksAndColumns) {
  struct Case {
    int version;
    bool colours, skids, steer, opt1004, brakes, centre, density, wexoNote;
    const char* steerCaption;
    const char* opt1004Caption;
  };
  // A null caption marks the version that hides the steering boxes, so their text is not checked.
  // FS51 and WEXO hide the Opt1004 box, yet its caption is still expected to change.
  const std::vector<Case> cases = {
      {kVersionFs98, false, true, true, true, true, true, true, false, "Opt0328", "Steerable"},
      {kVersionFs95, true, false, false, false, false, false, true, false, nullptr, nullptr},
      {kVersionFs51, true, false, true, false, true, false, true, false, "Steerable", "Castor"},
      {kVersionWexo, true, false, true, false, true, false, false, true, "Steerable", "Castor"},
  };
  // Steering is stored in reverse and brakes are not, so this 0 and the 1 below both show as a
  // tick.
  doc.WheelSteer = 0;
  doc.WheelBrake = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    Open(c.version);
    EXPECT_EQ(g.frameColours.visible(), c.colours);
    EXPECT_EQ(g.optGearType[2].visible(), c.skids);
    EXPECT_EQ(g.chkWheelSteer.visible(), c.steer);
    EXPECT_EQ(g.chkOpt1004.visible(), c.opt1004);
    EXPECT_EQ(g.chkWheelBrake.visible(), c.brakes);
    if (c.steerCaption != nullptr) {
      EXPECT_EQ(g.chkWheelSteer.caption(), c.steerCaption);
      EXPECT_EQ(g.chkOpt1004.caption(), c.opt1004Caption);
      EXPECT_EQ(g.chkWheelSteer.value(), CheckBox::kChecked);  // WheelSteer 0 is checked
      EXPECT_EQ(g.chkWheelBrake.value(), CheckBox::kChecked);
    }
    EXPECT_EQ(g.txtTankCapCentre.visible(), c.centre);
    for (const char* name : {"txtFuelDen", "txtFuelTWeight", "txtFuelRatio", "lblFuelDen", "lblFuelDenUnit",
                             "lblFuelTWeightUnit", "lblFuelRatioUnit"})
      EXPECT_EQ(Shown(name), c.density) << name;
    EXPECT_EQ(g.lblFuelDenWexo.visible(), c.wexoNote);
    // The centre tank's location and the over and under scrape points appear for the same version
    // as the centre tank. The first and last box of each run are checked.
    for (const char* name : {"txtFuelMainLoc(3)", "txtFuelMainLoc(5)", "txtNoseScrape(3)", "txtNoseScrape(8)",
                             "lblFuelCentre", "lblScrapeOver", "lblScrapeUnder"})
      EXPECT_EQ(Shown(name), c.centre) << name;
  }
}

TEST_F(GeneralTabTest, FillsShowStoredValuesAndTheFs98OnlyLocationsAlsoWhileHidden) {
  // The location is stored as 6.5 times the shown number: 65 / 6.5 = 10 and 8021 / 6.5 = 1234.
  doc.PilotLoc = {65, -130, 8021};
  // Capacities are signed fields read as unsigned words: -25536 + 65536 = 40000 and -1 + 65536 =
  // 65535. With the 100 they make the 105,635 expected below.
  doc.TankCap = {-25536, 100, 0, -1};
  doc.TankCapCentre = 0;
  doc.RecomputeFuelTotals(true);
  doc.FuelDen = 1690;
  doc.UpperScrape = {-40000, 5, 6};
  doc.LowerScrape = {7, 8, 100000};
  doc.FuelCentreLoc = {1, 2, 3};
  doc.CGear = {-12, 34, 1234};
  doc.GearType = 256;
  Open(kVersionFs95);
  EXPECT_EQ(g.txtPilotLoc[0].text(), "10");
  EXPECT_EQ(g.txtPilotLoc[1].text(), "-20");
  EXPECT_EQ(g.txtPilotLoc[2].text(), "1,234");
  EXPECT_EQ(g.txtTankCap[0].text(), "40,000");
  EXPECT_EQ(g.txtTankCap[3].text(), "65,535");
  EXPECT_EQ(g.txtFuelTGals.text(), "105,635");
  EXPECT_EQ(g.txtFuelDen.text(), "6.6");
  EXPECT_EQ(g.txtNoseScrape[3].text(), "-40,000");
  EXPECT_EQ(g.txtNoseScrape[8].text(), "100,000");
  EXPECT_EQ(g.txtFuelMainLoc[5].text(), "3");
  EXPECT_EQ(g.txtCGear[2].text(), "1,234");
  EXPECT_TRUE(g.optGearType[1].value());
  EXPECT_EQ(g.txtCGear[1].foreColor(), colors::kPurple);
  EXPECT_EQ(g.txtCGear[0].foreColor(), colors::kBlue);
  EXPECT_EQ(g.txtFuelTGals.foreColor(), colors::kWindowText);
  EXPECT_TRUE(g.txtFuelTGals.readOnly);
}

TEST_F(GeneralTabTest, TankCapacitiesStoreAsWordsWithTheVersionsLimit) {
  struct Case {
    int version;
    std::size_t box;  // 0 to 3 and 6 on this page, 4 and 5 on the Reference page
    const char* typed;
    const char* message;  // null: stored
    int64_t stored;       // the field after the change
    int32_t total;
  };
  // The upper limit is tested before rounding: 65534.6 is stored as 65535, which is -1, but
  // 65535.4 is refused. At the lower end -32768.4 is still taken as -32768. A negative entry
  // counts as its unsigned word, so -100 adds 65436 gallons. -3000000000 does not fit 32 bits and
  // must still end in the message. Boxes 4 and 5 are stored but stay out of the total.
  const std::vector<Case> cases = {
      {kVersionFs95, 0, "40000", nullptr, -25536, 40000 + 200},
      {kVersionFs95, 0, "65534.6", nullptr, -1, 65535 + 200},
      {kVersionFs95, 0, "65535.4", kFs5Fs95Limit, 100, 300},
      {kVersionFs95, 0, "70000", kFs5Fs95Limit, 100, 300},
      {kVersionFs95, 2, "-100", nullptr, -100, 65436 + 250},
      {kVersionFs95, 1, "-32768.4", nullptr, -32768, 32768 + 200},
      {kVersionFs95, 1, "-32769", kFs5Fs95Limit, 100, 300},
      {kVersionWexo, 0, "40000", kWexoLimit, 100, 300},
      {kVersionWexo, 3, "32767", nullptr, 32767, 32767 + 250},
      {kVersionFs98, 6, "5000", nullptr, 5000, 5300},
      {kVersionFs98, 6, "70000", kFs5Fs95Limit, 0, 300},
      {kVersionFs98, 6, "-3000000000", kFs5Fs95Limit, 0, 300},
      {kVersionFs95, 4, "-5", nullptr, -5, 300},
      {kVersionFs95, 5, "40000", kFs5Fs95Limit, 0, 300},
      {kVersionFs95, 4, "-32769", kFs5Fs95Limit, 0, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + " box " + std::to_string(c.box) + " " + c.typed);
    // The rows share one document, so a tank stored by an earlier row would leak into the next
    // total without this reset.
    doc.TankCapOther = {0, 0};
    doc.TankCapCentre = 0;
    SetTanks(100, 100, 50, 50);
    Open(c.version);
    // Boxes 4 and 5 are on another page, so the box is found through the registry and not through
    // g.
    const std::string name = MemberName("txtTankCap", c.box);
    auto& box = static_cast<TextBox&>(*tabs.registry().find(name));
    box.setText(c.typed);
    const int64_t field = c.box < 4   ? doc.TankCap[c.box]
                          : c.box < 6 ? doc.TankCapOther[c.box - 4]
                                      : doc.TankCapCentre;
    EXPECT_EQ(field, c.stored);
    EXPECT_EQ(doc.FuelTotal, c.total);
    if (c.message != nullptr) {
      EXPECT_EQ(Messages(), std::vector<std::string>{std::string("Kelvaro: Data Error: ") + c.message});
    } else {
      EXPECT_EQ(g.txtFuelTGals.text(), g.format(c.total, "#,##0"));
      // The centre tank is in neither the main nor the aux sum and has to be added for the total
      // to agree.
      EXPECT_EQ(doc.FuelMainTotal + doc.FuelAuxTotal + (c.box == 6 ? c.stored : 0), c.total);
    }
  }
}

TEST_F(GeneralTabTest, AnFs5TankEditCountsNoCentreTankLeftByAnFs98File) {
  doc.TankCapCentre = 900;  // the last FS98 file's
  Open(kVersionFs51);
  g.txtTankCap[0].setText("200");
  // 200 + 100 + 50 + 50; counting the leftover 900 would give 1300.
  EXPECT_EQ(doc.FuelTotal, 400);
  EXPECT_EQ(g.txtFuelTGals.text(), "400");
}

TEST_F(GeneralTabTest, DensityWarnsOutsideFiveToSevenAndRefusesWhatTheFieldCannotHold) {
  Open(kVersionFs95);
  g.txtFuelDen.setText("6.6");
  EXPECT_EQ(doc.FuelDen, 1690);
  EXPECT_TRUE(host.shown.empty());
  EXPECT_EQ(g.txtFuelTWeight.text(), "1,980");  // 300 gallons
  g.txtFuelDen.setText("4");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Kelvaro: Kelvaro Warning: Typical fuel densities are 6.0 "
                                                 "(prop fuel) and 6.6 (jet fuel)."});
  // An unusual density is only warned about: 4 x 256 = 1024 is stored all the same.
  EXPECT_EQ(doc.FuelDen, 1024);
  // Besides the range in the message, a density must fit the signed 16-bit field once multiplied
  // by 256, and 128 x 256 = 32768 does not. The refusal comes alone, without the density warning.
  for (const char* typed : {"128", "256", "256.5"}) {
    host.shown.clear();
    g.txtFuelDen.setText(typed);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Kelvaro: Data Error: Valid range for this field is 0 to 256"})
        << typed;
    EXPECT_EQ(doc.FuelDen, 1024) << typed;
  }
  host.shown.clear();
  g.txtFuelDen.setText("127.99");  // 32765.44 fits
  EXPECT_EQ(doc.FuelDen, 32765);
}

TEST_F(GeneralTabTest, PilotAndLocationBoxesStoreRoundedWholeNumbers) {
  Open(kVersionFs98);
  g.txtPilotLoc[2].setText("1234");
  EXPECT_EQ(doc.PilotLoc[2], 8021);
  g.txtPilotLoc[0].setText("5041");
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"Kelvaro: Data Error: Valid range for this field is -5040 to 5040"});
  host.shown.clear();
  // Scrape boxes 6 to 8 belong to LowerScrape, so box 7 is its element 1. The half goes to the
  // even -12.
  g.txtNoseScrape[7].setText("-12.5");
  EXPECT_EQ(doc.LowerScrape[1], -12);
  g.txtFuelMainLoc[4].setText("32767");
  EXPECT_EQ(doc.FuelCentreLoc[1], 32767);
  g.txtTailScrape[0].setText("32768");
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"Kelvaro: Data Error: Valid range for this field is -32768 to 32767"});
  g.txtRGear[2].setText("-7");
  EXPECT_EQ(doc.RGear[2], -7);
  Open(kVersionFs98);
  EXPECT_EQ(g.txtPilotLoc[2].text(), "1,234");
}

TEST_F(GeneralTabTest, TheRatioIsRedOutsideItsBandAtTheFillOnly) {
  struct Case {
    int32_t mgtow;
    int16_t gallons;  // at 6 lb per gallon
    const char* ratio;
    bool red;
  };
  // The ratio is fuel weight over MGTOW: 583 x 6 = 3498 of 10000 gives 35%, and 150 x 6 = 900
  // gives 9%. An MGTOW of 0 cannot be divided by, so the box stays empty and uncoloured.
  const std::vector<Case> cases = {
      {10000, 583, "35%", true},   // the band is about 10 % to 30 %
      {10000, 333, "20%", false},  //
      {10000, 150, "9%", true},    //
      {0, 100, "", false},         // no take-off weight, no ratio
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mgtow);
    doc.MGTOW = c.mgtow;
    doc.ZFW = 0;
    SetTanks(c.gallons, 0, 0, 0);
    Open(kVersionFs95);
    EXPECT_EQ(g.txtFuelRatio.text(), c.ratio);
    EXPECT_EQ(g.txtFuelRatio.foreColor(), c.red ? general::kRatioOutsideBand : colors::kWindowText);
  }
  // An edit that moves the ratio out of the band leaves its colour.
  doc.MGTOW = 10000;
  SetTanks(333, 0, 0, 0);
  Open(kVersionFs95);
  // 333 + 1000 gallons weigh 7998 lb, hence 80%. The edit refreshes the text, while the colour
  // waits for the next fill.
  g.txtTankCap[1].setText("1000");
  EXPECT_EQ(g.txtFuelRatio.text(), "80%");
  EXPECT_EQ(g.txtFuelRatio.foreColor(), colors::kWindowText);
}

TEST_F(GeneralTabTest, TheWeightWarningAtEveryRefreshExceptForFs98) {
  doc.MGTOW = 7000;
  doc.ZFW = 5500;  // 5500 + 6 x 300 = 7300
  struct Case {
    int version;
    int16_t density;
    bool warned;
  };
  // FS51 at 1024 counts 4 lb per gallon: 5500 + 1200 = 6700, under 7000. WEXO holds the same 1024
  // but counts 6 lb and reaches 7300. FS98 also reaches 7300 and stays silent.
  for (const Case& c : {Case{kVersionFs95, 1536, true}, Case{kVersionFs51, 1024, false},
                        Case{kVersionWexo, 1024, true},  // 6 lb per gallon, whatever the field holds
                        Case{kVersionFs98, 1536, false}}) {
    SCOPED_TRACE(c.version);
    doc.FuelDen = c.density;
    Open(c.version);
    EXPECT_TRUE(host.shown.empty());  // not at the fill
    g.txtFuelTGals.dblClick();
    g.txtFuelTWeight.dblClick();
    // Two double-clicks give two warnings. A count of 0 builds an empty list, so the same line
    // checks for silence.
    EXPECT_EQ(Messages(), std::vector<std::string>(
                              c.warned ? 2 : 0, std::string("Kelvaro: Kelvaro Warning: ") + kWeightWarning));
  }
  // The double-clicks do nothing while a file is being opened.
  doc.FuelDen = 1536;
  Open(kVersionFs95);
  // Has to follow Open, which turns editing on.
  state.EditingEnabled = false;
  g.txtFuelTGals.dblClick();
  EXPECT_TRUE(host.shown.empty());
}

TEST_F(GeneralTabTest, AWexoFuelWeightIsFilledAtSixPoundsAGallonThoughHidden) {
  // Taken at face value, 9999 / 256 is about 39 lb per gallon, and the 300 gallons would show as
  // 11,718.
  doc.FuelDen = 9999;  // no WEXO file has a density: this is the last file's
  Open(kVersionWexo);
  EXPECT_FALSE(g.txtFuelTWeight.visible());
  EXPECT_EQ(g.txtFuelTWeight.text(), "1,800");
}

TEST_F(GeneralTabTest, AShownLocationsGroupTakesTheFuelTankPanelOfTheVersion) {
  for (const GroupPanel& p : g.locationPanels()) p.panel->setVisible(false);
  Open(kVersionFs95);
  EXPECT_FALSE(g.framFuelLoc[0].visible());  // the group is hidden: the fill shows nothing
  g.frameScrape.setVisible(true);
  g.framFuelLoc[0].setVisible(true);
  // WEXO uses panel 1 and FS98 goes back to panel 0, so a fill has to hide one panel as well as
  // show the other.
  Open(kVersionWexo);
  EXPECT_FALSE(g.framFuelLoc[0].visible());
  EXPECT_TRUE(g.framFuelLoc[1].visible());
  Open(kVersionFs98);
  EXPECT_TRUE(g.framFuelLoc[0].visible());
  EXPECT_FALSE(g.framFuelLoc[1].visible());
}

TEST_F(GeneralTabTest, GearOptionsAndChecksStoreAndDriveTheAirframeGearBoxes) {
  doc.Has1000 = doc.Has1101 = doc.Has1100 = doc.Has1004 = true;  // the records the gear boxes are saved in
  doc.GearType = 0;
  // FS98 is the version that shows the third gear option, which is chosen below.
  Open(kVersionFs98);
  AirframeTab& a = tabs.airframe();
  EXPECT_FALSE(a.txtCdGear.enabled());
  // Of the three gear types just 256 enables the Airframe page's gear boxes; 0 and 512 leave them
  // disabled.
  g.optGearType[1].setValue(true);
  EXPECT_EQ(doc.GearType, 256);
  EXPECT_TRUE(a.txtCdGear.enabled());
  EXPECT_TRUE(a.txtMomGear.enabled());
  g.optGearType[2].setValue(true);
  EXPECT_EQ(doc.GearType, 512);
  EXPECT_FALSE(a.txtCdGear.enabled());
  EXPECT_FALSE(a.txtMomGear.enabled());

  // Steering is stored in reverse, so clearing the tick writes 1, whereas clearing the brakes
  // below writes 0.
  g.chkWheelSteer.setValue(CheckBox::kUnchecked);
  EXPECT_EQ(doc.WheelSteer, 1);
  g.chkOpt1004.setValue(CheckBox::kChecked);
  EXPECT_EQ(doc.Opt1004, 1);
  g.chkWheelBrake.setValue(CheckBox::kUnchecked);
  EXPECT_EQ(doc.WheelBrake, 0);
}

TEST_F(GeneralTabTest, TheReferenceFillSetsTheFs98SteeringBox) {
  doc.Opt1004 = 1;
  Open(kVersionFs98);
  EXPECT_EQ(g.chkOpt1004.value(), CheckBox::kChecked);
  // The second fill has to clear the tick of the first, so a box that merely kept its state would
  // fail.
  doc.Opt1004 = 0;
  Open(kVersionFs98);
  EXPECT_EQ(g.chkOpt1004.value(), CheckBox::kUnchecked);
}

}  // namespace
}  // namespace editor
