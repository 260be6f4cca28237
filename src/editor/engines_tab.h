// The Engines page: for reciprocating engines the power, propeller, RPM, oil, mixture and EGT values
// and the values of record 0500 of unknown use; for jets the fan, turbine and oil values and those of
// record 0600; for both the engine locations, the total thrust (or power) and the power loading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "air/format/convert.h"
#include "editor/group_panel.h"
#include "editor/tab_page.h"

namespace editor {

namespace engines {

// The bounds the thrust's range message shows, below those it tests.
inline constexpr Range kThrustMessage{1, 89500};

// What the page shows: the reciprocating panel, the jet panel, or neither (no engine record).
enum class Kind { kNone, kReciprocating, kJet };
Kind KindOf(const air::Aircraft& a);

// FS5 and FS6 files hold the high RPM as (RPM - 1400) x 4; the RPM shows rounded, halves to even.
struct RpmQuarters {
  double value(int64_t stored) const {
    return static_cast<double>(air::RoundHalfEven<int64_t>(static_cast<double>(stored) / 4 + 1400));
  }
  template <class S>
  S stored(double rpm) const {
    return air::RoundHalfEven<S>((rpm - 1400) * 4);
  }
};

// A number shown as the stored form times `times` over `per`; `single`: worked out in floats and
// shown at the float's seven significant digits (1.05, not 1.0499999523). A number is stored as itself over
// `times` times `per`, rounded, halves to even.
struct Ratio {
  double times = 1;
  double per = 1;
  bool single = false;
  double value(int64_t stored) const;
  template <class S>
  S stored(double x) const {
    return air::RoundHalfEven<S>(x / times * per);
  }
};

// The flameout altitude is held in metres and shown in feet to the nearest hundred.
struct FlameoutFeet {
  double value(int64_t metres) const {
    return static_cast<double>(air::RoundHalfEven<int64_t>(static_cast<double>(metres) * 3.281 / 100) * 100);
  }
  template <class S>
  S stored(double feet) const {
    return air::RoundHalfEven<S>(feet / 3.28084);
  }
};

// The option a stored value chooses where one option stands for all values but one: option 1 for any
// propeller type but 0 (`NotZero`), for the mixture type 1 only (`IsOne`).
struct NotZero {
  double value(int64_t stored) const { return stored != 0 ? 1 : 0; }
  template <class S>
  S stored(double option) const {
    return air::RoundHalfEven<S>(option);
  }
};
struct IsOne {
  double value(int64_t stored) const { return stored == 1 ? 1 : 0; }
  template <class S>
  S stored(double option) const {
    return air::RoundHalfEven<S>(option);
  }
};

}  // namespace engines

class EnginesTab : public TabPage {
 public:
  EnginesTab(EditorContext ctx, ControlRegistry& registry);

  // The rows below, in their order. The Description page runs it again after a new number of engines,
  // while editing is enabled: then every row it fills stores its shown value back through its rule.
  void FillTab3(int srcFormat) { FillRows(srcFormat, editing() ? FillMode::kStoreBack : FillMode::kShow); }
  // The total thrust (or power) of all engines, then the power loading.
  void RefreshThrustTotal();
  // The landing weight over the total thrust; without engines the box keeps its text.
  void RefreshPowerLoad();

  // The engine statistics group: the values of unknown use (not in WEXO files) and the RPM panel (FS6
  // files).
  std::vector<GroupPanel> statisticsPanels() {
    return {{&framUnknownProp, kNotWexo}, {&framUnknownJet, kNotWexo}, {&framPropRPM, kFs6}};
  }

  TextBox txtFileTitle{MemberName("txtFileTitle", 3)};
  Frame framProp{"framProp"};
  Frame framePower{MemberName("Frame1", 20)};
  Frame framePropeller{MemberName("Frame1", 16)};
  Frame framePropOil{MemberName("Frame1", 23)};
  Frame frameMixture{MemberName("Frame1", 21)};
  Frame frameEGT{MemberName("Frame1", 22)};
  Frame framPropRPM{"framPropRPM"};
  Frame framUnknownProp{"framUnknownProp"};
  Frame framJet{"framJet"};
  Frame frameFan{MemberName("Frame1", 19)};
  Frame frameTurbine{MemberName("Frame1", 18)};
  Frame frameJetOil{MemberName("Frame1", 17)};
  Frame framUnknownJet{"framUnknownJet"};
  Frame framEngLoc{"framEngLoc"};
  Frame framEngStats{"framEngStats"};
  ControlGroup<Label, 4> lblEngLocHead{"lblEngLocHead"};  // "Eng1" .. "Eng4"
  ControlGroup<Label, 3> lblEngLocRow{"lblEngLocRow"};    // "R/L:", "Up/Dn:", "Fore/Aft:"
  ControlGroup<Label, 3> lblEngLocUnit{"lblEngLocUnit"};
  Label lblTPower{"lblTPower"};
  Label lblPLoad{"lblPLoad"};

  // The rows, in the order of the fill.
  FillStep engineKind{*this, [this] { return chooseEngineKind(); }};

  // "RECIPROCATING ENGINES"
  NumberField txtShaftHP{*this, "txtShaftHP",
                         Reciprocating({.at = {&framePower, {0, 1}},
                                        .caption = "Shaft HP:",
                                        .field = &air::Aircraft::ShaftHP,
                                        .mask = "#,##0",
                                        .range = {1, 32767},
                                        .role = Role::kRecalcInput,
                                        .after = [this] { shaftPower(); }})};
  // WEXO files hold the RPM itself and have no RPM scalars.
  NumberField txtHighRPM{*this, "txtHighRPM",
                         Reciprocating({.at = {&framePower, {1, 1}},
                                        .caption = "High RPM:",
                                        .field = &air::Aircraft::HighRPM,
                                        .mask = "#,##0",
                                        .range = {0, 9590},
                                        .forms = {{.versions = kNotWexo,
                                                   .field = &air::Aircraft::HighRPM,
                                                   .codec = engines::RpmQuarters{},
                                                   .after = [this] { rpmScalars(); }}},
                                        .role = Role::kRecalcInput})};
  NumberField txtPropDiam{*this, "txtPropDiam",
                          Reciprocating({.at = {&framePropeller, {0, 1}},
                                         .caption = "Diameter:",
                                         .unit = "in.",
                                         .field = &air::Aircraft::PropDiam,
                                         .range = {0, 32767},
                                         // FS5 files hold feet.
                                         .forms = {{.versions = kFs5,
                                                    .field = &air::Aircraft::PropDiam,
                                                    .codec = air::codec::Divided{12}}}})};
  // Fixed Pitch, Constant Speed.
  ControlGroup<OptionField, 2> optPropType{"optPropType", [this](std::size_t i, std::string name) {
                                             return OptionField(*this, std::move(name), PropTypeOption(i));
                                           }};
  // FS5 and WEXO files have no auto pitch option: the box is hidden, and what its rule computes there
  // is never saved. An FS6 file holds it in an optional record.
  CheckField chkPropAuto{
      *this,
      "chkPropAuto",
      {.at = {&framePropeller, {3, 0, 1, 3}},
       .caption = "Auto Pitch Option",
       .field = &air::Aircraft::PropAuto,
       .versions = kFs6,
       .when = [this] { return reciprocating(); },
       .record = {0x0330},
       .shows = [this] { return doc().PropAuto == 3 ? CheckBox::kChecked : CheckBox::kUnchecked; },
       .store = [this](int state) { propAuto(state); }}};
  // Max and Min Pitch (propeller), then five of unknown use.
  ControlGroup<NumberField, 7> txtRs0500_9{"txtRs0500_9", [this](std::size_t i, std::string name) {
                                             return NumberField(*this, std::move(name), Rs0500_9Box(i));
                                           }};
  // "RPM"
  NumberField txtRs0500_28{*this, "txtRs0500_28",
                           RpmScalar(0, "RPM scalar (min):", &air::Aircraft::Rs0500_28)};
  NumberField txtRs0500_29{*this, "txtRs0500_29",
                           RpmScalar(1, "RPM scalar (max):", &air::Aircraft::Rs0500_29)};
  // The power scalar (RPM), then six of unknown use.
  ControlGroup<NumberField, 7> txtRs0500_21{"txtRs0500_21", [this](std::size_t i, std::string name) {
                                              return NumberField(*this, std::move(name), Rs0500_21Box(i));
                                            }};
  // "Oil"
  NumberField txtROPressScal{
      *this, "txtROPressScal",
      Reciprocating({.at = {&framePropOil, {0, 1}},
                     .caption = "Pressure Scalar:",
                     .field = &air::Aircraft::ROPressScal,
                     .codec = engines::Ratio{.per = 3, .single = true},
                     .mask = "0.0##",
                     .range = {0, 9.9},
                     .forms = {{.versions = kWexo,
                                .field = &air::Aircraft::ROPressScal,
                                .codec = engines::Ratio{.per = 1000, .single = true}}}})};
  // The pressure gauge adjustment (oil), then four of unknown use.
  ControlGroup<NumberField, 5> txtRs0500_3{"txtRs0500_3", [this](std::size_t i, std::string name) {
                                             return NumberField(*this, std::move(name), Rs0500_3Box(i));
                                           }};
  NumberField txtROTempScal{
      *this, "txtROTempScal",
      Reciprocating({.at = {&framePropOil, {2, 1}},
                     .caption = "Warmup Rate:",
                     .field = &air::Aircraft::ROTempScal,
                     .codec = engines::Ratio{.per = 4096, .single = true},
                     .mask = "0.0##",
                     .range = {0, 7.99},
                     .forms = {{.versions = kWexo,
                                .field = &air::Aircraft::ROTempScal,
                                .codec = engines::Ratio{.per = 1000, .single = true}}}})};
  // Manual, Auto/Man.
  ControlGroup<OptionField, 2> optMixType{"optMixType", [this](std::size_t i, std::string name) {
                                            return OptionField(*this, std::move(name), MixTypeOption(i));
                                          }};
  NumberField txtEGTscalar{
      *this, "txtEGTscalar",
      Reciprocating({.at = {&frameEGT, {0, 1}},
                     .caption = "EGT Scalar:",
                     .field = &air::Aircraft::EGTscalar,
                     .codec = engines::Ratio{.per = 5120, .single = true},
                     .mask = "0.0",
                     .range = {0, 6.399},
                     .message = Range{0, 6.3},
                     .forms = {{.versions = kWexo,
                                .field = &air::Aircraft::EGTscalar,
                                .codec = engines::Ratio{.per = 1000, .single = true}}}})};
  NumberField txtRs0500_17{*this, "txtRs0500_17", UnknownPropBox(9, "(17):", &air::Aircraft::Rs0500_17)};

  // "JET ENGINES". FS5 files hide three boxes but keep their labels.
  NumberField txtN1thrustMax{*this, "txtN1thrustMax",
                             Jet({.at = {&frameFan, {0, 1}},
                                  .caption = "Thrust:",
                                  .unit = "lbs",
                                  .labelsStay = true,
                                  .field = &air::Aircraft::N1thrustTotal,
                                  .mask = "#,000",
                                  .range = {1, 89597},
                                  .message = engines::kThrustMessage,
                                  .versions = kNotFs5,
                                  .store = [this](double x) { thrust(x); }})};
  NumberField txtRevThrust{*this, "txtRevThrust",
                           Jet({.at = {&frameFan, {1, 1}},
                                .caption = "Reverse Thrust:",
                                .unit = "%",
                                .field = &air::Aircraft::RevThrust,
                                .codec = air::codec::Scaled{163.84},
                                .mask = "0.#",
                                .range = {-100, 0},
                                .versions = kNotWexo},
                               {})};
  NumberField txt0600d{*this, "txt0600d",
                       Jet({.at = {&frameFan, {2, 1}},
                            .caption = "Thrust Angle:",
                            .unit = "deg",
                            .field = &air::Aircraft::Rec0600d,
                            .codec = air::codec::Scaled{182},
                            .mask = "0.#",
                            .range = {-180, 180},
                            .versions = kNotWexo})};
  // Temp Gauge Base (turbine), Thrust Scalar (fan), two of unknown use, Idle and Max N1% Adjust (fan).
  ControlGroup<NumberField, 6> txt0600m{"txt0600m", [this](std::size_t i, std::string name) {
                                          return NumberField(*this, std::move(name), Rec0600mBox(i));
                                        }};
  NumberField txtN1spool{*this, "txtN1spool",
                         SpoolTime({&frameFan, {6, 1}}, "Spool Time:", &air::Aircraft::N1spool)};
  NumberField txtN1SpecFC{*this, "txtN1SpecFC",
                          Jet({.at = {&frameTurbine, {0, 1}},
                               .caption = "Fuel Consumpt Scalar:",
                               .labelsStay = true,
                               .field = &air::Aircraft::N1SpecFC,
                               .codec = engines::Ratio{.per = 256, .single = true},
                               .mask = "0.0#",
                               .range = {0, 255},
                               .versions = kNotFs5})};
  NumberField txtN2fuel{*this, "txtN2fuel",
                        Jet({.at = {&frameTurbine, {1, 1}},
                             .caption = "Base Consumption:",
                             .field = &air::Aircraft::N2fuel,
                             .mask = "#,##0",
                             .range = {-32768, 32767},
                             .versions = kNotWexo})};
  NumberField txtN2flameout{*this, "txtN2flameout",
                            Jet({.at = {&frameTurbine, {2, 1}},
                                 .caption = "Flameout Altitude:",
                                 .unit = "ft",
                                 .field = &air::Aircraft::N2flameout,
                                 .codec = engines::FlameoutFeet{},
                                 .mask = "#,##0",
                                 .range = {-107500, 107500},
                                 .groupedMessage = true,
                                 .versions = kNotWexo})};
  NumberField txtN2spool{*this, "txtN2spool",
                         SpoolTime({&frameTurbine, {3, 1}}, "Spool Time:", &air::Aircraft::N2spool)};
  NumberField txtN2warmup{*this, "txtN2warmup",
                          SpoolTime({&frameTurbine, {4, 1}}, "Warmup Time:", &air::Aircraft::N2warmup)};
  NumberField txtN1TempScalar{*this, "txtN1TempScalar",
                              Jet({.at = {&frameTurbine, {6, 1}},
                                   .caption = "Temp Gauge Scalar:",
                                   .labelsStay = true,
                                   .field = &air::Aircraft::N1TempScalar,
                                   .codec = engines::Ratio{.per = 256, .single = true},
                                   .mask = "0.0#",
                                   .range = {-256, 255},
                                   .versions = kNotFs5})};
  // "Oil"
  NumberField txtOilPressScal{*this, "txtOilPressScal",
                              Jet({.at = {&frameJetOil, {0, 1}},
                                   .caption = "Oil Press Scalar:",
                                   .field = &air::Aircraft::OilPressScal,
                                   .codec = engines::Ratio{.times = 6, .per = 256, .single = true},
                                   .mask = "0.0",
                                   .range = {-32768, 32767}})};
  NumberField txtOilPGaugeScale{*this, "txtOilPGaugeScale",
                                Jet({.at = {&frameJetOil, {1, 1}},
                                     .caption = "Press Gauge Scalar:",
                                     .field = &air::Aircraft::OilPGaugeScale,
                                     .mask = "#,##0",
                                     .range = {-32768, 32767},
                                     .versions = kNotWexo},
                                    kInFs95Turbine)};
  NumberField txtOilPressLimit1{
      *this, "txtOilPressLimit1",
      OilTempScalar(2, "Oil Temp Scalar:", &air::Aircraft::OilPressLimit1, kAnyVersion)};
  NumberField txtOilPressLimit2{
      *this, "txtOilPressLimit2",
      OilTempScalar(3, "Oil Temp Scalar 2:", &air::Aircraft::OilPressLimit2, kNotWexo)};
  NumberField txtOilTempUnit{*this, "txtOilTempUnit",
                             Jet({.at = {&frameJetOil, {4, 1}},
                                  .caption = "Temp Gauge Scalar:",
                                  .field = &air::Aircraft::OilTempUnit,
                                  .mask = "#,##0",
                                  .range = {-32768, 32767},
                                  .versions = kNotWexo})};
  // "Unknown (0600)"
  NumberField txt0600i{*this, "txt0600i", UnknownJetBox(0, "0600-09:", &air::Aircraft::Rec0600i)};
  NumberField txt0600k{*this, "txt0600k",
                       UnknownJetBox(1, "0600-11:", &air::Aircraft::Rec0600k, kInFs95Turbine)};

  // "Engine Locations": the boxes of engine k while there are at least k engines.
  ControlGroup<NumberField, 3> txtEng1Loc{"txtEng1Loc", [this](std::size_t i, std::string name) {
                                            return NumberField(*this, std::move(name), EngineLocation(1, i));
                                          }};
  ControlGroup<NumberField, 3> txtEng2Loc{"txtEng2Loc", [this](std::size_t i, std::string name) {
                                            return NumberField(*this, std::move(name), EngineLocation(2, i));
                                          }};
  ControlGroup<NumberField, 3> txtEng3Loc{"txtEng3Loc", [this](std::size_t i, std::string name) {
                                            return NumberField(*this, std::move(name), EngineLocation(3, i));
                                          }};
  ControlGroup<NumberField, 3> txtEng4Loc{"txtEng4Loc", [this](std::size_t i, std::string name) {
                                            return NumberField(*this, std::move(name), EngineLocation(4, i));
                                          }};

  // The totals. Typing into them changes only their text; a double-click computes them again.
  TextField txtThrustTotal{*this,
                           "txtThrustTotal",
                           {.at = {&framEngStats, {0, 1}},
                            .caption = "Total Thrust:",
                            .unitLabel = &lblTPower,
                            .align = Align::kRight,
                            .shows = [this] { return thrustTotalShown(); }}};
  TextField txtPowerLoad{*this,
                         "txtPowerLoad",
                         {.at = {&framEngStats, {1, 1}},
                          .caption = "Power Loading:",
                          .unitLabel = &lblPLoad,
                          .align = Align::kRight,
                          .shows = [this] { return powerLoadShown(); }}};

 private:
  air::Aircraft& doc() { return ctx_.doc; }
  const air::Aircraft& doc() const { return ctx_.doc; }
  // The FS95 form of record 0600 keeps two values that the FS98 form has no cell for.
  inline static const InRecord kInFs95Turbine{{0x0600, kFs95}};
  bool reciprocating() const { return kind_ == engines::Kind::kReciprocating; }
  bool jet() const { return kind_ == engines::Kind::kJet; }
  bool fs5() const { return doc().Version < air::kVersionWexo; }
  bool fs6() const { return doc().Version > air::kVersionWexo; }
  bool wexo() const { return doc().Version == air::kVersionWexo; }
  // A row of the reciprocating or of the jet panel: shown and filled for that kind of engine only.
  // FS6 files keep a row's field in the engine's record, 0500 or 0600, unless `record` says otherwise.
  NumberParams Reciprocating(NumberParams params);
  NumberParams Jet(NumberParams params, InRecord record = {0x0600});
  OptionParams PropTypeOption(std::size_t i);
  OptionParams MixTypeOption(std::size_t i);
  NumberParams Rs0500_9Box(std::size_t i);
  NumberParams Rs0500_21Box(std::size_t i);
  NumberParams Rs0500_3Box(std::size_t i);
  NumberParams RpmScalar(int row, const char* caption, int16_t air::Aircraft::*field);
  // Box k of the 16 of "Unknown (0500)", four to a column.
  NumberParams UnknownPropBox(int k, const char* caption, DocNumber field);
  NumberParams UnknownJetBox(int k, const char* caption, DocNumber field, InRecord record = {0x0600});
  NumberParams Rec0600mBox(std::size_t i);
  NumberParams SpoolTime(Place at, const char* caption, int16_t air::Aircraft::*field);
  NumberParams OilTempScalar(int row, const char* caption, int16_t air::Aircraft::*field, Versions versions);
  NumberParams EngineLocation(int engine, std::size_t i);

  void layOut();
  bool chooseEngineKind();
  void shaftPower();
  void rpmScalars();
  void thrust(double x);
  void propAuto(int state);
  // The total as the fill shows it: "(unknown)" for an FS5 jet.
  std::string thrustTotalShown() const;
  std::string powerLoadShown() const;
  int64_t TotalThrust() const { return int64_t{doc().N1thrustTotal} * doc().NumEngines; }

  engines::Kind kind_ = engines::Kind::kNone;
};

}  // namespace editor
