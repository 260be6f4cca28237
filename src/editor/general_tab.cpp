#include "editor/general_tab.h"

#include <cmath>
#include <string>

#include "air/flow/messages.h"

namespace editor {
namespace general {
namespace {

// Entries 0 to 13, then 14 to 53.
const std::vector<std::string> kFirstPart = {
    "0 Black",  "1 Charcoal", "2 Grey",   "3 Silver", "4 White",  "5 Red",     "6 L.Green",
    "7 L.Blue", "8 Orange",   "9 Yellow", "10 Brown", "11 Beige", "12 Dk.Red", "13 OliveGreen"};
const std::vector<std::string> kSecondPart = {"14 --",
                                              "15 Nite.Red",
                                              "16 Nite.Green",
                                              "17 Nite.Blue",
                                              "18 Nite.Cyan",
                                              "19 Nite.Orange",
                                              "20 Nite.Yellow",
                                              "21",
                                              "22",
                                              "23",
                                              "24",
                                              "25",
                                              "26",
                                              "27",
                                              "28",
                                              "29",
                                              "30",
                                              "31",
                                              "32 V.Dk.Red",
                                              "33 Green",
                                              "34 Navy",
                                              "35 Dk.Red",
                                              "36 Olive",
                                              "37 Chocolate",
                                              "38 Coffee",
                                              "39 Dk.Red",
                                              "40 Dk.Green",
                                              "41 Mid.Red",
                                              "42 Mid.Green",
                                              "43 Mid.Blue",
                                              "44 Dk.Orange",
                                              "45 Dk.Yellow",
                                              "46 Dk.Brown",
                                              "47 Stone",
                                              "48 Dk.Red",
                                              "49 Dk.Green",
                                              "50 Nite.Silver",
                                              "51 Nite.Grey",
                                              "52 Nite.White",
                                              "53 Nite.Black!"};

struct PanelCaptions {
  int pnlIndex;
  std::array<const char*, 11> slots;  // null: the default caption
};
const PanelCaptions kPanelCaptions[] = {
    {0, {" Upper Body:", "  Main Wing:", "L.Body,Tail:"}},
    {1, {"U.Body,Wing:", " Lower Body:"}},
    {2, {"       Body:", "Horiz Wings:", "  Nose Cone:", "  Pinstripe:", "  Tank Fins:"}},
    {3, {"Body, Wings:", " Upper Cowl:", "L.Cowl,Hubs:"}},
    {5,
     {"       Body:", "      Wings:", "  Nose Cone:", "         ? :", "  Wing Fins:", "WheelStruts:",
      "     Wheels:", "       Tail:", "    Engines:", "         ? :", "         ? :"}},
    {9,
     {"       Body:", "Engine Cowl:", "  Wing,Elev:", "Hstab,Ruddr:", "WheelCovers:", "         ? :",
      "  Propeller:", "         ? :", "         ? :", "         ? :", "     Canopy:"}},
};

// "Colour n:", padded in front with blanks to 12 characters.
std::string DefaultCaption(int slot) {
  const std::string caption = "Colour " + std::to_string(slot) + ":";
  return std::string(12 - caption.size(), ' ') + caption;
}

}  // namespace

const std::vector<std::string>& ColourNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all = kFirstPart;
    all.insert(all.end(), kSecondPart.begin(), kSecondPart.end());
    return all;
  }();
  return names;
}

std::array<std::string, 11> ColourCaptions(int pnlIndex) {
  std::array<std::string, 11> captions;
  for (std::size_t i = 0; i < captions.size(); ++i) captions[i] = DefaultCaption(static_cast<int>(i) + 1);
  for (const PanelCaptions& p : kPanelCaptions) {
    if (p.pnlIndex != pnlIndex) continue;
    for (std::size_t i = 0; i < captions.size(); ++i)
      if (p.slots[i] != nullptr) captions[i] = p.slots[i];
  }
  return captions;
}

}  // namespace general

namespace {

constexpr const char* kDensityWarning = "Typical fuel densities are 6.0 (prop fuel) and 6.6 (jet fuel).";
constexpr const char* kWeightWarning =
    "Note: Total Weight (Fuel + ZFW) exceeds Maximum Gross Takeoff Weight !"
    "        (this is just a friendly warning :-)";

}  // namespace

GeneralTab::GeneralTab(EditorContext ctx, ControlRegistry& registry, TabCalls& calls)
    : TabPage(ctx, registry, "tabGeneral", "&General"), calls_(calls) {
  layOut();
  for (std::size_t i = 0; i < cboCol.size(); ++i)
    list(cboCol[i], [this, i](int entry) { colourChosen(i, entry); });
  txtFuelTGals.onDblClick = [this] {
    if (editing()) RefreshFuelTotal();
  };
  txtFuelTWeight.onDblClick = [this] {
    if (editing()) RefreshFuelWeight();
  };
}

void GeneralTab::layOut() {
  titleCopy(txtFileTitle, {0, 0, 1, 2});
  // The FS98 note lies under the colour panel and shows when the panel is hidden.
  frame(page_, frameColours, "Colours", {1, 0});
  label(page_, lblColFs98, "In FS98, default colours are set in the Model.CFG file.", {1, 0});
  frame(page_, frameFuel, "Fuel Capacity", {1, 1});
  frame(page_, frameGearLoc, "Gear Locations (Footprint)", {2, 0});
  frame(page_, frameGearType, "Gear Type", {2, 1});
  // The locations group.
  frame(page_, frameScrape, "Scrape Points", {3, 0, 1, 2});
  frame(page_, framFuelLoc[0], "Fuel Tank Locations", {4, 0});
  frame(page_, framFuelLoc[1], "Fuel Tank Locations", {4, 0});
  frame(page_, framePilot, "Pilot's ViewPoint", {4, 1});

  label(frameColours, lblColNote, "(click here for notes)", {0, 0, 1, 4}).setForeColor(colors::kRed);
  lblColNote.alignment = Align::kCenter;
  for (std::size_t i = 0; i < cboCol.size(); ++i) {
    // Slots 1 to 8 in the left half, 9 to 16 in the right.
    const int row = 1 + static_cast<int>(i % 8);
    const int column = i < 8 ? 0 : 2;
    label(frameColours, lblCol[i],
          i < 11 ? general::DefaultCaption(static_cast<int>(i) + 1) : "Colour " + std::to_string(i + 1) + ":",
          {row, column})
        .alignment = Align::kRight;
    put(frameColours, cboCol[i], {row, column + 1}).setForeColor(colors::kBlue);
  }

  label(frameFuel, lblFuelDenWexo, "Fuel Density/Weight info not available for WEXO aircraft.", {6, 0, 3, 3});

  label(frameGearLoc, lblGearCentre, "Tricycle (Centre)", {0, 1}).alignment = Align::kCenter;
  label(frameGearLoc, lblGearMain, "Main (Right)", {0, 2}).alignment = Align::kCenter;

  const std::pair<Label*, const char*> scrapeHeadings[] = {{&lblScrapeFront, "Front"},
                                                           {&lblScrapeSide, "R.Side"},
                                                           {&lblScrapeRear, "Rear"},
                                                           {&lblScrapeOver, "Over"},
                                                           {&lblScrapeUnder, "Under"}};
  int column = 1;
  for (const auto& [l, caption] : scrapeHeadings)
    label(frameScrape, *l, caption, {0, column++}).alignment = Align::kCenter;

  label(framFuelLoc[0], lblFuelMain, "Main", {0, 1}).alignment = Align::kCenter;
  label(framFuelLoc[0], lblFuelAux, "Aux", {0, 2}).alignment = Align::kCenter;
  label(framFuelLoc[0], lblFuelCentre, "Centre", {0, 3}).alignment = Align::kCenter;
  label(framFuelLoc[1], lblFuelLocWexo, "Fuel Tank locations not available for WEXO aircraft.", {0, 0});
}

NumberParams GeneralTab::Location(Place at, DocNumber field, Role role) {
  return {.at = at, .field = field, .mask = "#,##0", .range = {-32768, 32767}, .role = role};
}

NumberParams GeneralTab::PilotBox(std::size_t i) {
  static const char* const kCaptions[] = {"R(+)/L(-):", "Up(+)/Dn:", "Fore(+)/Aft:"};
  return {.at = {&framePilot, {static_cast<int>(i), 1}},
          .caption = kCaptions[i],
          .unit = "(in)",
          .field = {&air::Aircraft::PilotLoc, i},
          .codec = air::codec::Scaled{6.5},
          .mask = "#,##0",
          .range = {-5040, 5040}};
}

OptionParams GeneralTab::GearOption(std::size_t i) {
  static const char* const kCaptions[] = {"Fixed", "Retractable", "Skids"};
  // All three are cleared and one chosen at every fill, "Skids" also while it is hidden.
  return {.at = {&frameGearType, {static_cast<int>(i), 0}},
          .caption = kCaptions[i],
          .group = "GearType",
          .field = &air::Aircraft::GearType,
          .codec = air::codec::Scaled{256},
          .number = static_cast<int>(i),
          .versions = i == 2 ? kFs98 : kAnyVersion,
          .fillHidden = true,
          .record = {{0x1000}, {0x1004}},
          .after = [this, i] { gearTypeChosen(i); }};
}

NumberParams GeneralTab::TankBox(std::size_t i) {
  static const char* const kCaptions[] = {"Main Left:", "Main Right:", "Aux Left:", "Aux Right:"};
  return {.at = {&frameFuel, {static_cast<int>(i), 1}},
          .caption = kCaptions[i],
          .field = {&air::Aircraft::TankCap, i},
          .codec = air::codec::UnsignedWord{},
          .mask = "#,##0",
          .range = kAnyNumber,
          .role = Role::kRecalcInput,
          .store = [this, i](double x) {
            if (!StoreTankCapacity(ctx_, calls_, i, x)) refuseStoring(ctx_.state.MessageText);
          }};
}

NumberParams GeneralTab::FuelMainBox(std::size_t i) {
  static const char* const kCaptions[] = {"R/L:", "U/D:", "F/A:"};
  if (i < 3) {
    NumberParams params =
        Location({&framFuelLoc[0], {Row(i), 1}}, {&air::Aircraft::FuelMainLoc, i}, Role::kIndependent);
    params.caption = kCaptions[i];
    params.record = kIn1100Or1003;
    return params;
  }
  NumberParams params = Location({&framFuelLoc[0], {Row(i - 3), 3}}, {&air::Aircraft::FuelCentreLoc, i - 3},
                                 Role::kIndependent);
  params.shownWith = i == 3 ? &lblFuelCentre : nullptr;
  params.versions = kFs98;
  params.record = {0x1003};
  params.fillHidden = true;
  return params;
}

NumberParams GeneralTab::GearBox(std::size_t i, bool centre) {
  static const char* const kCaptions[] = {"R/L:", "Up/Dn:", "Fore/Aft:"};
  // The up/down and fore/aft positions feed the recalculation.
  const Role role = i == 0 ? Role::kIndependent : Role::kRecalcInput;
  const InRecord record = {{0x1100}, {0x1004}};
  if (centre) {
    NumberParams params = Location({&frameGearLoc, {Row(i), 1}}, {&air::Aircraft::CGear, i}, role);
    params.caption = kCaptions[i];
    params.record = record;
    return params;
  }
  NumberParams params = Location({&frameGearLoc, {Row(i), 2}}, {&air::Aircraft::RGear, i}, role);
  params.unit = "(in)";
  params.record = record;
  return params;
}

NumberParams GeneralTab::NoseScrapeBox(std::size_t i) {
  static const char* const kCaptions[] = {"R/L:of CoG:", "U/D fr CoG:", "F/A of CoG:"};
  if (i < 3) {
    NumberParams params =
        Location({&frameScrape, {Row(i), 1}}, {&air::Aircraft::NoseScrape, i}, Role::kIndependent);
    params.caption = kCaptions[i];
    params.record = kIn1100Or1005;
    return params;
  }
  const bool over = i < 6;
  const std::size_t e = i % 3;
  NumberParams params =
      Location({&frameScrape, {Row(e), over ? 4 : 5}},
               over ? DocNumber(&air::Aircraft::UpperScrape, e) : DocNumber(&air::Aircraft::LowerScrape, e),
               Role::kIndependent);
  if (e == 0) params.shownWith = over ? &lblScrapeOver : &lblScrapeUnder;
  params.versions = kFs98;
  params.record = {0x1005};
  params.fillHidden = true;
  return params;
}

bool GeneralTab::fillColours() {
  const air::Aircraft& a = doc();
  const bool fs98 = a.Version == air::kVersionFs98;
  frameColours.setVisible(!fs98);
  lblColFs98.setVisible(fs98);
  if (fs98) return true;
  const std::array<std::string, 11> captions = general::ColourCaptions(a.PnlIndex);
  for (std::size_t i = 0; i < captions.size(); ++i) lblCol[i].setCaption(captions[i]);
  const std::vector<std::string>& names = general::ColourNames();
  // FS6 files keep the colours only in record 0200.
  const InRecord record{0x0200};
  const bool held = record.heldBy(a);
  const std::string whyNot = held ? std::string() : record.missing(a);
  for (std::size_t i = 0; i < cboCol.size(); ++i) {
    ComboBox& list = cboCol[i];
    // Built on the first fill and kept.
    list.addMissingItems(names);
    list.setListIndex(-1);
    list.setVisible(true);
    list.setEnabled(held);
    list.setToolTip(whyNot);
    lblCol[i].setVisible(true);
  }
  for (std::size_t i = 0; i < cboCol.size(); ++i) {
    const int c = a.Col[i];
    if (c >= 0) {
      cboCol[i].setVisible(false);
      lblCol[i].setVisible(false);
      continue;
    }
    const int n = c + 4096;
    if (n >= 0 && n < static_cast<int>(names.size())) {
      cboCol[i].setListIndex(n);
    } else if (n != -1) {
      ctx_.state.MessageText =
          "Invalid Colour No " + std::to_string(i + 1) + ": value is " + std::to_string(n) +
          ", max allowed in Kelvaro is 54! "
          "It is recommended that you select a valid colour in Kelvaro then save the file !";
      air::ShowDataError(ctx_.host, ctx_.state.MessageText);
    }
  }
  return true;
}

bool GeneralTab::fillSteeringCaptions() {
  const int version = doc().Version;
  if (version == air::kVersionFs95) {
    chkOpt1004.setVisible(false);
    return true;
  }
  const bool fs98 = version == air::kVersionFs98;
  chkWheelSteer.setCaption(fs98 ? "Opt0328" : "Steerable");
  chkOpt1004.setCaption(fs98 ? "Steerable" : "Castor");
  chkOpt1004.setVisible(fs98);
  return true;
}

double GeneralTab::FuelWeight() const {
  const air::Aircraft& a = ctx_.doc;
  const double density = a.Version == air::kVersionWexo ? 6.0 : a.FuelDen / 256.0;
  return a.FuelTotal * density;
}

std::string GeneralTab::ratioText() const {
  // Without a take-off weight there is no ratio to show.
  if (ctx_.doc.MGTOW == 0) return {};
  return format(FuelWeight() / ctx_.doc.MGTOW, "0%");
}

bool GeneralTab::fillRatioColourAndNote() {
  const air::Aircraft& a = doc();
  // The typical band of fuel to take-off weight narrows as aircraft grow: 0.025 to 0.075 times the
  // weight to the power 0.15.
  Rgb colour = colors::kWindowText;
  if (a.MGTOW != 0) {
    const double ratio = FuelWeight() / a.MGTOW;
    const double typical = 0.05 * std::pow(static_cast<double>(a.MGTOW), 0.15);
    if (ratio > typical * 1.5 || ratio < typical * 0.5) colour = general::kRatioOutsideBand;
  }
  txtFuelRatio.setForeColor(colour);
  lblFuelDenWexo.setVisible(a.Version == air::kVersionWexo);
  return true;
}

bool GeneralTab::chooseFuelTankPanel() {
  // The scrape points are on show exactly while the locations group is.
  if (frameScrape.visible()) {
    const bool wexo = doc().Version == air::kVersionWexo;
    framFuelLoc[0].setVisible(!wexo);
    framFuelLoc[1].setVisible(wexo);
  }
  return true;
}

void GeneralTab::colourChosen(std::size_t slot, int entry) {
  doc().Col[slot] = static_cast<int16_t>(entry - 4096);
}

void GeneralTab::gearTypeChosen(std::size_t option) {
  calls_.EnableGearBoxes(option == 1);
}

void GeneralTab::densityWarning(double density) {
  if (density >= 5 && density <= 7) return;
  ctx_.state.MessageText = kDensityWarning;
  air::ShowWarning(ctx_.host, ctx_.state.MessageText);
}

void GeneralTab::RefreshFuelTotal() {
  txtFuelTGals.fill();
  RefreshFuelWeight();
}

void GeneralTab::RefreshFuelWeight() {
  txtFuelTWeight.fill();
  txtFuelRatio.fill();
  const air::Aircraft& a = doc();
  if (a.Version == air::kVersionFs98 || a.ZFW + FuelWeight() <= a.MGTOW) return;
  ctx_.state.MessageText = kWeightWarning;
  air::ShowWarning(ctx_.host, ctx_.state.MessageText);
}

}  // namespace editor
