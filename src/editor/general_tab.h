// The General page: colours, gear type, steering and brakes, the fuel capacity with its totals,
// density, weight and ratio, the pilot's view point and the locations of the fuel tanks, the gear and
// the scrape points.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "editor/fuel_tanks.h"
#include "editor/group_panel.h"
#include "editor/tab_calls.h"
#include "editor/tab_page.h"

namespace editor {

namespace general {
// The 54 entries of every colour list, entry n naming colour number n.
const std::vector<std::string>& ColourNames();
// The captions of colour slots 1 to 11 for a panel index.
std::array<std::string, 11> ColourCaptions(int pnlIndex);
// The fuel ratio shown outside the typical band for its take-off weight.
inline constexpr Rgb kRatioOutsideBand{255, 0, 0};
}  // namespace general

class GeneralTab : public TabPage {
 public:
  GeneralTab(EditorContext ctx, ControlRegistry& registry, TabCalls& calls);

  // The rows below, in their order.
  void FillTab1(int srcFormat) { FillRows(srcFormat); }
  // The total fuel box, then the fuel weight.
  void RefreshFuelTotal();
  // The fuel weight and ratio boxes (the ratio keeps the colour of the fill) and the weight warning.
  void RefreshFuelWeight();

  // The locations group: scrape points, the pilot's view point and the fuel tanks (for WEXO files
  // the note that they have none).
  std::vector<GroupPanel> locationPanels() {
    return {{&frameScrape}, {&framePilot}, {&framFuelLoc[0], kNotWexo}, {&framFuelLoc[1], kWexo}};
  }

  TextBox txtFileTitle{MemberName("txtFileTitle", 1)};
  Frame frameColours{MemberName("Frame1", 3)};
  Frame frameScrape{MemberName("Frame1", 4)};
  Frame framePilot{MemberName("Frame1", 5)};
  Frame frameGearLoc{MemberName("Frame1", 6)};
  Frame frameGearType{MemberName("Frame1", 7)};
  Frame frameFuel{MemberName("Frame1", 8)};
  ControlGroup<Frame, 2> framFuelLoc{"framFuelLoc"};  // editable; the WEXO note
  Label lblColNote{"lblColNote"};
  Label lblColFs98{"lblColFs98"};
  Label lblFuelDenWexo{"lblFuelDenWexo"};
  Label lblFuelLocWexo{"lblFuelLocWexo"};
  ControlGroup<Label, 16> lblCol{"lblCol"};
  ControlGroup<ComboBox, 16> cboCol{"cboCol"};
  // Column headings of the location panels; the FS98-only ones show and hide with their column.
  Label lblFuelMain{"lblFuelMain"}, lblFuelAux{"lblFuelAux"}, lblFuelCentre{"lblFuelCentre"};
  Label lblGearCentre{"lblGearCentre"}, lblGearMain{"lblGearMain"};
  Label lblScrapeFront{"lblScrapeFront"}, lblScrapeSide{"lblScrapeSide"}, lblScrapeRear{"lblScrapeRear"};
  Label lblScrapeOver{"lblScrapeOver"}, lblScrapeUnder{"lblScrapeUnder"};

  // The rows, in the order of the fill.
  FillStep colours{*this, [this] { return fillColours(); }};
  ControlGroup<NumberField, 3> txtPilotLoc{"txtPilotLoc", [this](std::size_t i, std::string name) {
                                             return NumberField(*this, std::move(name), PilotBox(i));
                                           }};
  ControlGroup<OptionField, 3> optGearType{"optGearType", [this](std::size_t i, std::string name) {
                                             return OptionField(*this, std::move(name), GearOption(i));
                                           }};
  FillStep steering{*this, [this] { return fillSteeringCaptions(); }};
  CheckField chkWheelSteer{*this,
                           "chkWheelSteer",
                           {.at = {&frameGearType, {0, 1}},
                            .caption = "Steerable",
                            .field = &air::Aircraft::WheelSteer,
                            .inverted = true,
                            .versions = kNotFs95}};
  // Shown by the steering step, set by the Reference page's fill.
  CheckField chkOpt1004{*this,
                        "chkOpt1004",
                        {.at = {&frameGearType, {1, 1}},
                         .caption = "Castor",
                         .field = &air::Aircraft::Opt1004,
                         .versions = kByPage,
                         .record = {0x1004}}};
  CheckField chkWheelBrake{*this,
                           "chkWheelBrake",
                           {.at = {&frameGearType, {2, 1}},
                            .caption = "Brakes",
                            .field = &air::Aircraft::WheelBrake,
                            .versions = kNotFs95}};
  // Main Left, Main Right, Aux Left, Aux Right.
  ControlGroup<NumberField, 4> txtTankCap{"txtTankCap", [this](std::size_t i, std::string name) {
                                            return NumberField(*this, std::move(name), TankBox(i));
                                          }};
  NumberField txtTankCapCentre{*this,
                               MemberName("txtTankCap", 6),
                               {.at = {&frameFuel, {4, 1}},
                                .caption = "Centre:",
                                .field = &air::Aircraft::TankCapCentre,
                                .mask = "#,##0",
                                .range = kAnyNumber,
                                .versions = kFs98,
                                .role = Role::kRecalcInput,
                                .store = [this](double x) {
                                  if (!StoreTankCapacity(ctx_, calls_, 6, x))
                                    refuseStoring(ctx_.state.MessageText);
                                }}};
  NumberField txtFuelTGals{*this,
                           "txtFuelTGals",
                           {.at = {&frameFuel, {5, 1}},
                            .caption = "Total Fuel",
                            .unit = "(US gals)",
                            .field = &air::Aircraft::FuelTotal,
                            .mask = "#,##0",
                            .readOnly = kAnyVersion,
                            .role = Role::kPlain}};
  NumberField txtFuelDen{*this,
                         "txtFuelDen",
                         {.at = {&frameFuel, {6, 1}},
                          .caption = "Fuel Density:",
                          .unit = "(lbs/gal)",
                          .field = &air::Aircraft::FuelDen,
                          .codec = air::codec::Scaled{256},
                          .mask = "#,##0.0#",
                          .range = {0, 256},
                          .versions = kNotWexo,
                          .role = Role::kRecalcInput,
                          .warn = [this](double x) { densityWarning(x); },
                          .after = [this] { RefreshFuelWeight(); }}};
  // A WEXO file's boxes are hidden but filled, at 6 lb per gallon: the ZFW label of the Airframe
  // page reads the weight.
  TextField txtFuelTWeight{*this,
                           "txtFuelTWeight",
                           {.at = {&frameFuel, {7, 1}},
                            .unit = "(lbs)",
                            .versions = kNotWexo,
                            .fillHidden = true,
                            .readOnly = true,
                            .align = Align::kRight,
                            .shows = [this] { return format(FuelWeight(), "#,##0"); }}};
  TextField txtFuelRatio{*this,
                         "txtFuelRatio",
                         {.at = {&frameFuel, {8, 1}},
                          .unit = "of MGTOW",
                          .versions = kNotWexo,
                          .fillHidden = true,
                          .readOnly = true,
                          .align = Align::kRight,
                          .shows = [this] { return ratioText(); }}};
  FillStep fuelNotes{*this, [this] { return fillRatioColourAndNote(); }};
  FillStep fuelTankPanels{*this, [this] { return chooseFuelTankPanel(); }};

  // The locations, all in "#,##0"; the FS98-only columns are filled also while hidden.
  // Main (0 to 2) and the FS98 centre tank (3 to 5).
  ControlGroup<NumberField, 6> txtFuelMainLoc{"txtFuelMainLoc", [this](std::size_t i, std::string name) {
                                                return NumberField(*this, std::move(name), FuelMainBox(i));
                                              }};
  ControlGroup<NumberField, 3> txtFuelAuxLoc{
      "txtFuelAuxLoc", [this](std::size_t i, std::string name) {
        return NumberField(*this, std::move(name),
                           WithRecord(Location({&framFuelLoc[0], {Row(i), 2}},
                                               {&air::Aircraft::FuelAuxLoc, i}, Role::kIndependent),
                                      kIn1100Or1003));
      }};
  ControlGroup<NumberField, 3> txtCGear{"txtCGear", [this](std::size_t i, std::string name) {
                                          return NumberField(*this, std::move(name), GearBox(i, true));
                                        }};
  ControlGroup<NumberField, 3> txtRGear{"txtRGear", [this](std::size_t i, std::string name) {
                                          return NumberField(*this, std::move(name), GearBox(i, false));
                                        }};
  // Front (0 to 2), and the FS98 Over (3 to 5) and Under (6 to 8).
  ControlGroup<NumberField, 9> txtNoseScrape{"txtNoseScrape", [this](std::size_t i, std::string name) {
                                               return NumberField(*this, std::move(name), NoseScrapeBox(i));
                                             }};
  ControlGroup<NumberField, 3> txtWingScrape{
      "txtWingScrape", [this](std::size_t i, std::string name) {
        return NumberField(*this, std::move(name),
                           WithRecord(Location({&frameScrape, {Row(i), 2}}, {&air::Aircraft::WingScrape, i},
                                               Role::kIndependent),
                                      kIn1100Or1005));
      }};
  ControlGroup<NumberField, 3> txtTailScrape{
      "txtTailScrape", [this](std::size_t i, std::string name) {
        return NumberField(*this, std::move(name),
                           WithRecord(Location({&frameScrape, {Row(i), 3}}, {&air::Aircraft::TailScrape, i},
                                               Role::kIndependent),
                                      kIn1100Or1005));
      }};

 private:
  air::Aircraft& doc() { return ctx_.doc; }
  // Location rows 0, 1, 2 sit below the column headings.
  static int Row(std::size_t i) { return static_cast<int>(i) + 1; }
  static NumberParams Location(Place at, DocNumber field, Role role);
  // The locations FS98 files also keep in records of their own.
  inline static const InRecord kIn1100Or1003{{0x1100}, {0x1003}};
  inline static const InRecord kIn1100Or1005{{0x1100}, {0x1005}};
  static NumberParams WithRecord(NumberParams params, InRecord record) {
    params.record = std::move(record);
    return params;
  }
  NumberParams PilotBox(std::size_t i);
  OptionParams GearOption(std::size_t i);
  NumberParams TankBox(std::size_t i);
  NumberParams FuelMainBox(std::size_t i);
  NumberParams GearBox(std::size_t i, bool centre);
  NumberParams NoseScrapeBox(std::size_t i);

  void layOut();
  bool fillColours();
  bool fillSteeringCaptions();
  bool fillRatioColourAndNote();
  bool chooseFuelTankPanel();
  void colourChosen(std::size_t slot, int entry);
  void gearTypeChosen(std::size_t option);
  void densityWarning(double density);
  // The fuel's weight in pounds; WEXO files have no density and count 6 lb per gallon.
  double FuelWeight() const;
  std::string ratioText() const;

  TabCalls& calls_;
};

}  // namespace editor
