// The Airframe page: the wing, the tail surfaces, the control-surface scalars and moments of inertia,
// the weights, the drag coefficients, the speed and stress limits and the secondary controls, in
// engineering units.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "air/format/convert.h"
#include "air/format/fs6_records.h"
#include "editor/group_panel.h"
#include "editor/tab_calls.h"
#include "editor/tab_page.h"

namespace editor {

namespace airframe {

// The design scalars of an FS5 or FS95 aircraft: the ratios, in thousandths, of its stored dihedral,
// roll, pitch and yaw stability to the values its geometry gives with a scalar of 1.
struct DesignScalars {
  int16_t dihedral, roll, pitch, yaw;
};
DesignScalars DeriveDesignScalars(const air::Aircraft& a);

}  // namespace airframe

class AirframeTab : public TabPage {
 public:
  AirframeTab(EditorContext ctx, ControlRegistry& registry, TabCalls& calls);

  // The rows below, in their order.
  void FillTab2(int srcFormat) { FillRows(srcFormat); }
  // The gear moment and gear drag boxes follow the gear type the General page's options chose.
  void EnableGearBoxes(bool enabled) {
    txtMomGear.setEnabled(enabled);
    txtCdGear.setEnabled(enabled);
  }

  // The control surfaces group.
  std::vector<GroupPanel> surfacePanels() { return {{&frameFixed}, {&framePrimary}}; }

  TextBox txtFileTitle{MemberName("txtFileTitle", 2)};
  Frame frameWeights{MemberName("Frame1", 9)};
  Frame frameDrag{MemberName("Frame1", 10)};
  Frame frameStress{MemberName("Frame1", 11)};
  Frame frameWing{MemberName("Frame1", 12)};
  Frame frameFixed{MemberName("Frame1", 13)};
  Frame framePrimary{MemberName("Frame1", 14)};
  Frame frameSecondary{MemberName("Frame1", 15)};
  // Members of the label group that spans the pages, with the Description page's "Engines".
  Label lblZFW{MemberName("lblTab3", 1)};
  Label lblVmo{MemberName("lblTab3", 2)};
  // The headings of the surface panels' grids; the FS98 and WEXO ones show and hide with their rows.
  Label lblMainWing{"lblMainWing"}, lblHorizTail{"lblHorizTail"}, lblVertTail{"lblVertTail"};
  Label lblArea{"lblArea"}, lblLocation{"lblLocation"}, lblSpan{"lblSpan"}, lblMChord{"lblMChord"};
  Label lblEfficiency{"lblEfficiency"};
  Label lblAreaUnit{"lblAreaUnit"}, lblLocationUnit{"lblLocationUnit"}, lblSpanUnit{"lblSpanUnit"};
  Label lblMChordUnit{"lblMChordUnit"};
  Label lblRoll{"lblRoll"}, lblPitch{"lblPitch"}, lblYaw{"lblYaw"};
  Label lblMoI{"lblMoI"}, lblSurfaceScalar{"lblSurfaceScalar"}, lblStabilityScalar{"lblStabilityScalar"};
  Label lblDamping{"lblDamping"};
  Label lblWexoTemplate{"lblWexoTemplate"};

  // The rows, in the order of the fill. The fill sets every box, also those it hides.
  FillStep documentChanges{*this, [this] { return changeDocument(); }};

  // "Main Wing Design"
  NumberField txtDihedral{*this,
                          "txtDihedral",
                          {.at = {&frameWing, {0, 1}},
                           .caption = "Dihedral",
                           .unit = "deg.",
                           .field = &air::Aircraft::Dihedral,
                           .codec = air::codec::Scaled{182},
                           .mask = "0.00",
                           .range = {-180, 179},
                           .record = kInWing,
                           .role = Role::kRecalcInput}};
  NumberField txtDihedScalar{*this,
                             "txtDihedScalar",
                             {.at = {&frameWing, {1, 1}},
                              .caption = "scalar",
                              .field = &air::Aircraft::DihedScalar,
                              .codec = air::codec::UnsignedWord{1000},
                              .mask = "0.0#",
                              .range = {0, 10},
                              .versions = kNotFs98,
                              .fillHidden = true,
                              .role = Role::kRecalcInput}};
  NumberField txtWingAspect{*this,
                            "txtWingAspect",
                            {.at = {&frameWing, {2, 1}},
                             .caption = "AspectRatio",
                             .field = &air::Aircraft::WingAspect,
                             .codec = air::codec::Scaled{100},
                             .mask = "0.00",
                             .range = {0, 327},
                             .role = Role::kRecalcInput,
                             .after = [this] { chordAndArea(); }}};
  CheckField chkWinglets{*this,
                         "chkWinglets",
                         {.at = {&frameWing, {2, 3, 1, 2}},
                          .caption = "Winglets",
                          .field = &air::Aircraft::Winglets,
                          .versions = kNotFs98,
                          .fillHidden = true,
                          .record = In1000(&air::Aircraft::WingAspect)}};
  NumberField txtWingSweep{*this,
                           "txtWingSweep",
                           {.at = {&frameWing, {0, 4}},
                            .caption = "CoL (u/d)",
                            .unit = "in.",
                            .field = &air::Aircraft::WingSweep,
                            .range = {-32768, 32767},
                            .versions = kNotWexo,
                            .fillHidden = true,
                            .record = kInWing,
                            .role = Role::kRecalcInput}};
  NumberField txtWingOther{*this,
                           "txtWingOther",
                           {.at = {&frameWing, {1, 4}},
                            .caption = "Other",
                            .field = &air::Aircraft::WingOther,
                            .range = {-32768, 32767},
                            .versions = kNotWexo,
                            .fillHidden = true,
                            .record = kInWing}};

  // "Fixed Surfaces": columns Main Wing, HorizTail, VertTail.
  NumberField txtWingArea{*this,
                          "txtWingArea",
                          {.at = {&frameFixed, {1, 1}},
                           .field = &air::Aircraft::WingArea,
                           .mask = "#,##0",
                           .readOnly = kAnyVersion,
                           .record = kInWing,
                           .role = Role::kDerived}};
  NumberField txtWingLocn{*this,
                          "txtWingLocn",
                          {.at = {&frameFixed, {2, 1}},
                           .field = &air::Aircraft::WingLocn,
                           .range = {-32768, 32767},
                           .record = kInWing,
                           .role = Role::kRecalcInput}};
  NumberField txtWingSpan{*this,
                          "txtWingSpan",
                          {.at = {&frameFixed, {3, 1}},
                           .field = &air::Aircraft::WingSpan,
                           .mask = "#,##0",
                           .range = {0, 32767},
                           .record = kInWing,
                           .role = Role::kRecalcInput,
                           .after = [this] { chordAndArea(); }}};
  NumberField txtWingMChord{*this,
                            "txtWingMChord",
                            {.at = {&frameFixed, {4, 1}},
                             .field = &air::Aircraft::WingMChord,
                             .readOnly = kAnyVersion,
                             .record = kInWing,
                             .role = Role::kDerived}};
  NumberField txtStabArea{*this, "txtStabArea",
                          Surface({1, 2}, &air::Aircraft::StabArea, "#,##0", 0, kInStab)};
  NumberField txtStabLocn{*this, "txtStabLocn",
                          Surface({2, 2}, &air::Aircraft::StabLocn, "#,##0", -32768, kInStab)};
  NumberField txtStabSpan{*this, "txtStabSpan",
                          Surface({3, 2}, &air::Aircraft::StabSpan, "#,##0", 0, kInStab)};
  NumberField txtStabMOI{*this, "txtStabMOI",
                         Efficiency(2, &air::Aircraft::StabMOI, &lblEfficiency, kInStab)};
  NumberField txtTailArea{*this, "txtTailArea",
                          Surface({1, 3}, &air::Aircraft::TailArea, "#,##0", 0, kInTail)};
  NumberField txtTailLocn{*this, "txtTailLocn",
                          Surface({2, 3}, &air::Aircraft::TailLocn, "#,##0", -32768, kInTail)};
  NumberField txtTailMOI{*this, "txtTailMOI", Efficiency(3, &air::Aircraft::TailMOI, nullptr, kInTail)};
  CheckField chkCanard{*this,
                       "chkCanard",
                       {.at = {&frameFixed, {6, 1, 1, 3}},
                        .caption = "Canard Config",
                        .field = &air::Aircraft::Canard,
                        .versions = kNotFs98,
                        .fillHidden = true,
                        .record = In1000(&air::Aircraft::Canard),
                        .role = Role::kRecalcInput}};

  // "Primary Control Surfaces": columns roll, pitch, yaw.
  NumberField txtRollMOI{*this, "txtRollMOI", MomentOfInertia(1, &air::Aircraft::RollMOI)};
  NumberField txtPitchMOI{*this, "txtPitchMOI", MomentOfInertia(2, &air::Aircraft::PitchMOI)};
  NumberField txtYawMOI{*this, "txtYawMOI", MomentOfInertia(3, &air::Aircraft::YawMOI)};
  FillStep wexoTemplateNote{*this, [this] {
                              lblWexoTemplate.setVisible(!txtRollMOI.visible());
                              return true;
                            }};
  NumberField txtIMroll{
      *this, "txtIMroll",
      SurfaceScalar(1, &air::Aircraft::IMroll, &air::Aircraft::WexoIMroll, &lblSurfaceScalar)};
  NumberField txtIMpitch{*this, "txtIMpitch",
                         SurfaceScalar(2, &air::Aircraft::IMpitch, &air::Aircraft::WexoIMpitch, nullptr)};
  NumberField txtIMyaw{*this, "txtIMyaw",
                       SurfaceScalar(3, &air::Aircraft::IMyaw, &air::Aircraft::WexoIMyaw, nullptr)};
  NumberField txtFSRollStab{*this, "txtFSRollStab",
                            StabilityScalar(1, &air::Aircraft::FSRollStab, &lblStabilityScalar)};
  NumberField txtFSPitchStab{*this, "txtFSPitchStab",
                             StabilityScalar(2, &air::Aircraft::FSPitchStab, nullptr)};
  NumberField txtFSYawStab{*this, "txtFSYawStab", StabilityScalar(3, &air::Aircraft::FSYawStab, nullptr)};
  NumberField txtRollDamper{*this,
                            "txtRollDamper",
                            {.at = {&framePrimary, {4, 1}},
                             .shownWith = &lblDamping,
                             .field = &air::Aircraft::RollDamper,
                             .mask = "#,##0",
                             .range = {-32768, 32767},
                             .versions = kNotWexo,
                             .fillHidden = true,
                             .record = kIn1000Or1001}};
  NumberField txtYawDamper{*this,
                           "txtYawDamper",
                           {.at = {&framePrimary, {4, 3}},
                            .field = &air::Aircraft::YawDamper,
                            .mask = "#,##0",
                            .range = {0, 2100000000},
                            .versions = kFs6,
                            .fillHidden = true,
                            .record = {0x1202}}};

  // "Weights"
  // In FS98 only the box goes: its caption and unit stay, and the ZFW label still reads its text.
  NumberField txtMGTOW{*this,
                       "txtMGTOW",
                       {.at = {&frameWeights, {0, 1}},
                        .caption = "MGTOW:",
                        .unit = "lbs",
                        .labelsStay = true,
                        .field = &air::Aircraft::MGTOW,
                        .mask = "#,##0",
                        .range = {0, 4200000000},
                        .versions = kNotFs98,
                        .fillHidden = true,
                        .record = In1000(&air::Aircraft::MGTOW),
                        .role = Role::kRecalcInput,
                        .after = [this] { calls_.RefreshFuelWeight(); }}};
  NumberField txtMGLW{*this,
                      "txtMGLW",
                      {.at = {&frameWeights, {1, 1}},
                       .caption = "MGLW:",
                       .unit = "lbs",
                       .field = &air::Aircraft::MGLW,
                       .mask = "#,##0",
                       .range = {0, 4200000000},
                       .readOnly = kFs98,
                       .record = In1000(&air::Aircraft::MGLW),
                       .role = Role::kRecalcInput,
                       .after = [this] { calls_.RefreshThrustTotal(); }}};
  NumberField txtZFW{*this,
                     "txtZFW",
                     {.at = {&frameWeights, {2, 1}},
                      .caption = "ZFW:",
                      .label = &lblZFW,
                      .unit = "lbs",
                      .field = &air::Aircraft::ZFW,
                      .mask = "#,##0",
                      .range = {0, 4200000000},
                      .record = In1000(&air::Aircraft::ZFW),
                      .role = Role::kRecalcInput,
                      .after = [this] { calls_.RefreshFuelWeight(); }}};

  // "Drag Coefficients". The enabled states are those of the fill; the flap and spoiler boxes and
  // the gear type options change them afterwards.
  NumberField txtCdZeroLift{*this, "txtCdZeroLift", Drag(0, "ZeroLift:", &air::Aircraft::CdZeroLift, {})};
  NumberField txtCdInduced{*this,
                           "txtCdInduced",
                           {.at = {&frameDrag, {1, 1}},
                            .caption = "Induced:",
                            .field = &air::Aircraft::CdInduced,
                            .codec = air::codec::Scaled{8192},
                            .mask = "0.0##",
                            .range = {0, 3.9},
                            // FS98 shows the coefficient that its induced-drag factor gives.
                            .forms = {{.versions = kFs98,
                                       .field = &air::Aircraft::CdInduced,
                                       .codec = air::codec::Scaled{8192},
                                       .shows = [this] { return InducedDragShown(); },
                                       .after = [this] { inducedDragFactor(); }}},
                            .record = In1000(&air::Aircraft::CdInduced),
                            .role = Role::kRecalcInput}};
  NumberField txtCdFlaps{*this, "txtCdFlaps", Drag(2, "Flaps:", &air::Aircraft::CdFlaps, [this] {
                           return ctx_.doc.FlapFit != 0;
                         })};
  NumberField txtCdGear{*this, "txtCdGear",
                        Drag(3, "Gear:", &air::Aircraft::CdGear, [this] { return ctx_.doc.GearType != 0; })};
  NumberField txtCdSpoiler{*this, "txtCdSpoiler", Drag(4, "Spoiler:", &air::Aircraft::CdSpoiler, [this] {
                             return ctx_.doc.SpoilerFit != 0;
                           })};

  // "Stress"
  NumberField txtMMO{*this,
                     "txtMMO",
                     {.at = {&frameStress, {0, 1}},
                      .caption = "Mmo:",
                      .unit = "mach",
                      .field = &air::Aircraft::MMO,
                      .codec = air::codec::Scaled{2048},
                      .mask = "0.00",
                      .range = {0, 32},
                      .role = Role::kRecalcInput}};
  NumberField txtOSpeed{*this,
                        "txtOSpeed",
                        {.at = {&frameStress, {1, 1}},
                         .caption = "Vmo:",
                         .label = &lblVmo,
                         .unit = "kIAS",
                         .field = &air::Aircraft::OSpeed,
                         .mask = "#,##0",
                         .range = {0, 32767},
                         .forms = {{.versions = kFs98,
                                    .field = &air::Aircraft::OSpeed,
                                    .codec = air::codec::Scaled{128.4625},
                                    .range = Range{0, 2100000000}},
                                   {.versions = kFs95,
                                    .field = &air::Aircraft::OSpeed,
                                    .codec = air::codec::MachTimes85000{},
                                    .range = Range{0, 2100000000}}},
                         .versions = kNotWexo,
                         .fillHidden = true,
                         .record = In1000(&air::Aircraft::OSpeed)}};
  NumberField txtCrashResist{*this,
                             "txtCrashResist",
                             {.at = {&frameStress, {2, 1}},
                              .caption = "Crash VS:",
                              .unit = "fpm",
                              .field = &air::Aircraft::CrashResist,
                              .codec = air::codec::Divided{100},
                              .mask = "#,##0",
                              .range = {0, 3276700},
                              .versions = kNotWexo,
                              .fillHidden = true,
                              .record = {{0x1000}, {0x1004}}}};
  NumberField txtWingLoad{*this,
                          "txtWingLoad",
                          {.at = {&frameStress, {3, 1}},
                           .caption = "Max AoA:",
                           .unit = "deg.",
                           .field = &air::Aircraft::WingLoad,
                           .codec = air::codec::Scaled{182},
                           .mask = "0.0",
                           .versions = kFs5OrFs95,
                           .fillHidden = true,
                           .readOnly = kAnyVersion,
                           .record = In1000(&air::Aircraft::WingLoad),
                           .role = Role::kDerivedGrey}};

  // "Secondary Controls"
  CheckField chkFlapFit{*this,
                        "chkFlapFit",
                        {.at = {&frameSecondary, {0, 0, 1, 2}},
                         .caption = "Flaps Fitted",
                         .field = &air::Aircraft::FlapFit,
                         .versions = kFs6,
                         .fillHidden = true,
                         .after = [this] { flapsFitted(); }}};
  CheckField chkSpoilerFit{*this,
                           "chkSpoilerFit",
                           {.at = {&frameSecondary, {1, 0, 1, 2}},
                            .caption = "Spoiler Fitted",
                            .field = &air::Aircraft::SpoilerFit,
                            .versions = kFs6,
                            .fillHidden = true,
                            .after = [this] { spoilerFitted(); }}};
  CheckField chkOpt0337{*this,
                        "chkOpt0337",
                        {.at = {&frameSecondary, {2, 0, 1, 2}},
                         .caption = "Auto-Spoiler:",
                         .field = &air::Aircraft::Opt0337,
                         .versions = kFs98,
                         .fillHidden = true,
                         .enabledWhen = [this] { return ctx_.doc.SpoilerFit != 0; },
                         .record = {0x0337}}};
  NumberField txtFlapNotches{*this,
                             "txtFlapNotches",
                             {.at = {&frameSecondary, {0, 3}},
                              .caption = "Flap Notches",
                              .field = &air::Aircraft::FlapNotches,
                              .range = {0, 20},
                              .versions = kFs6,
                              .when = [this] { return ctx_.doc.Has0315; },
                              .fillHidden = true,
                              .enabledWhen = [this] { return ctx_.doc.FlapFit != 0; },
                              .record = {0x0315}}};
  NumberField txtMomFlap{*this, "txtMomFlap", Moment(0, "Flap Moment:", &air::Aircraft::MomFlap, [this] {
                           return ctx_.doc.FlapFit != 0;
                         })};
  NumberField txtMomGear{*this, "txtMomGear", Moment(1, "Gear Moment:", &air::Aircraft::MomGear, [this] {
                           return ctx_.doc.GearType != 0;
                         })};
  NumberField txtStallClean{*this,
                            "txtStallClean",
                            {.at = {&frameSecondary, {0, 5}},
                             .caption = "Stall Clean:",
                             .unit = "kIAS",
                             .field = &air::Aircraft::StallClean,
                             .range = {0, 32767},
                             .record = In1000(&air::Aircraft::StallClean),
                             .role = Role::kRecalcInput}};
  NumberField txtStallDirty{*this,
                            "txtStallDirty",
                            {.at = {&frameSecondary, {1, 5}},
                             .caption = "Stall Dirty:",
                             .unit = "kIAS",
                             .field = &air::Aircraft::StallDirty,
                             .range = {0, 32767},
                             .versions = kNotFs98,
                             .fillHidden = true,
                             .record = In1000(&air::Aircraft::StallDirty),
                             .role = Role::kRecalcInput}};

 private:
  air::Aircraft& doc() { return ctx_.doc; }
  // Record 1000 keeps every field of the page; FS98 files also keep parts of it in records of their
  // own, and record 1101 repeats the fields its copy list names.
  template <class T>
  InRecord In1000(T air::Aircraft::*field) const {
    if (air::Rec1101Keeps(ctx_.doc, &(ctx_.doc.*field))) return {{0x1000}, {0x1101}};
    return {0x1000};
  }
  inline static const InRecord kIn1000Or1001{{0x1000}, {0x1001}};
  inline static const InRecord kInWing{{0x1000}, {0x1204}};
  inline static const InRecord kInStab{{0x1000}, {0x1205}};
  inline static const InRecord kInTail{{0x1000}, {0x1206}};
  NumberParams Surface(Cell cell, int16_t air::Aircraft::*field, Mask mask, double lo, InRecord record);
  NumberParams Efficiency(int column, int16_t air::Aircraft::*field, Label* heading, InRecord record);
  NumberParams MomentOfInertia(int column, int32_t air::Aircraft::*field);
  NumberParams SurfaceScalar(int column, int16_t air::Aircraft::*field, int16_t air::Aircraft::*wexoField,
                             Label* heading);
  NumberParams StabilityScalar(int column, int16_t air::Aircraft::*field, Label* heading);
  NumberParams Drag(int row, const char* caption, int16_t air::Aircraft::*field,
                    std::function<bool()> enabledWhen);
  NumberParams Moment(int row, const char* caption, int16_t air::Aircraft::*field,
                      std::function<bool()> enabledWhen);

  void layOut();
  void attachRules();
  bool changeDocument();
  void chordAndArea();
  double InducedDragShown() const;
  void inducedDragFactor();
  void flapsFitted();
  void spoilerFitted();
  void zfwFromWeights();
  void vmoFromMmo();

  TabCalls& calls_;
};

}  // namespace editor
