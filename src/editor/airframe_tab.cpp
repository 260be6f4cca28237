#include "editor/airframe_tab.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "air/flow/messages.h"
#include "air/format/aerodynamics.h"
#include "air/format/single_precision.h"

namespace editor {
namespace airframe {
namespace {

// A scalar word from a ratio: thousandths, rounded as 32 bits, held at -32768..65535, through
// UnsignedToWord. Without a ratio (a denominator of 0) the neutral scalar 1.000: these scalars are
// stored in no FS5 or FS95 file, so keeping the field would keep the last aircraft's.
int16_t ScalarWord(std::optional<double> thousandths) {
  if (!thousandths) return 1000;
  const int64_t r = air::RoundHalfEven<int64_t>(*thousandths);
  return air::UnsignedToWord(std::clamp<int64_t>(r, -32768, 65535));
}

std::optional<double> Ratio(double numerator, double denominator) {
  if (denominator == 0) return std::nullopt;
  return numerator / denominator * 1000;
}

}  // namespace

DesignScalars DeriveDesignScalars(const air::Aircraft& a) {
  using air::Single;
  namespace aero = air::aero;
  DesignScalars s{};

  // The dihedral in single precision throughout, the others in double precision over their terms.
  std::optional<double> dihedral;
  if (a.WingSpan != 0) {
    const Single term = aero::DihedralTerm(a);
    if (term.wide() != 0) dihedral = (Single(a.Rec1108[0]) / term * 1000).wide();
  }
  s.dihedral = ScalarWord(dihedral);

  std::optional<double> roll;
  if (a.WingSpan != 0 && a.WingArea != 0) roll = Ratio(a.Rec1116, aero::RollTerm(a));
  s.roll = ScalarWord(roll);

  std::optional<double> pitch;
  if (a.WingMChord != 0) pitch = Ratio(a.Rec1123[4], aero::PitchArmLift(a) * aero::kPitchGain);
  s.pitch = ScalarWord(pitch);

  std::optional<double> yaw;
  if (a.WingSpan != 0) yaw = Ratio(a.Rec1143[1], aero::YawTerm(a));
  s.yaw = ScalarWord(yaw);
  return s;
}

}  // namespace airframe

namespace {

constexpr const char* kWingAreaNote =
    "Change the Span (below) or the Aspect Ratio (above) to effect a change in the Wing Area. "
    "[Area = Span^2/Aspect]";
constexpr const char* kMeanChordNote =
    "Change the Span or the Aspect Ratio (above) to effect a change of the Mean Chord. "
    "[Mean Chord = Span/Aspect]";

}  // namespace

AirframeTab::AirframeTab(EditorContext ctx, ControlRegistry& registry, TabCalls& calls)
    : TabPage(ctx, registry, "tabAirframe", "&Airframe"), calls_(calls) {
  layOut();
  attachRules();
}

void AirframeTab::layOut() {
  titleCopy(txtFileTitle, {0, 0, 1, 2});
  frame(page_, frameWing, "Main Wing Design", {1, 0});
  frame(page_, frameWeights, "Weights", {1, 1});
  // The control surfaces group, one above the other.
  frame(page_, frameFixed, "Fixed Surfaces", {2, 0});
  frame(page_, frameStress, "Stress", {2, 1});
  frame(page_, framePrimary, "Primary Control Surfaces", {3, 0});
  frame(page_, frameDrag, "Drag Coefficients", {3, 1});
  frame(page_, frameSecondary, "Secondary Controls", {4, 0, 1, 2});

  const auto heading = [this](Frame& in, Label& l, const char* caption, Cell cell, Align align) {
    label(in, l, caption, cell).alignment = align;
  };
  heading(frameFixed, lblMainWing, "Main Wing", {0, 1}, Align::kCenter);
  heading(frameFixed, lblHorizTail, "HorizTail", {0, 2}, Align::kCenter);
  heading(frameFixed, lblVertTail, "VertTail", {0, 3}, Align::kCenter);
  heading(frameFixed, lblArea, "Area:", {1, 0}, Align::kLeft);
  heading(frameFixed, lblLocation, "Location:", {2, 0}, Align::kLeft);
  heading(frameFixed, lblSpan, "Span:", {3, 0}, Align::kLeft);
  heading(frameFixed, lblMChord, "M.Chord:", {4, 0}, Align::kLeft);
  heading(frameFixed, lblEfficiency, "Efficiency:", {5, 0}, Align::kLeft);
  heading(frameFixed, lblAreaUnit, "sq.ft.", {1, 4}, Align::kLeft);
  heading(frameFixed, lblLocationUnit, "in. F/A CoG", {2, 4}, Align::kLeft);
  heading(frameFixed, lblSpanUnit, "in.", {3, 4}, Align::kLeft);
  heading(frameFixed, lblMChordUnit, "in.", {4, 4}, Align::kLeft);

  // Each column caption shows one ampersand.
  heading(framePrimary, lblRoll, "Ailerons && Roll  ", {0, 1}, Align::kCenter);
  heading(framePrimary, lblPitch, "Elevator && Pitch  ", {0, 2}, Align::kCenter);
  heading(framePrimary, lblYaw, "Rudder && Yaw  ", {0, 3}, Align::kCenter);
  heading(framePrimary, lblMoI, "MoI:", {1, 0}, Align::kLeft);
  heading(framePrimary, lblSurfaceScalar, "Surface Scalar:", {2, 0}, Align::kLeft);
  heading(framePrimary, lblStabilityScalar, "Stability Scalar:", {3, 0}, Align::kLeft);
  heading(framePrimary, lblDamping, "Damping:", {4, 0}, Align::kLeft);
  // In the place of the three moments of inertia, which a WEXO template design does not show.
  heading(framePrimary, lblWexoTemplate, "This design usesWEXO Template values", {1, 1, 1, 3},
          Align::kCenter);
}

void AirframeTab::attachRules() {
  clickWhileEditing(txtWingArea, [this] {
    ctx_.state.MessageText = kWingAreaNote;
    air::ShowStatus(ctx_.host, ctx_.state.MessageText);
  });
  clickWhileEditing(txtWingMChord, [this] {
    ctx_.state.MessageText = kMeanChordNote;
    air::ShowStatus(ctx_.host, ctx_.state.MessageText);
  });
  lblZFW.onDblClick = [this] { zfwFromWeights(); };
  lblVmo.onDblClick = [this] { vmoFromMmo(); };
}

NumberParams AirframeTab::Surface(Cell cell, int16_t air::Aircraft::*field, Mask mask, double lo,
                                  InRecord record) {
  return {.at = {&frameFixed, cell},
          .field = field,
          .mask = mask,
          .range = {lo, 32767},
          .record = std::move(record),
          .role = Role::kRecalcInput};
}

NumberParams AirframeTab::Efficiency(int column, int16_t air::Aircraft::*field, Label* heading,
                                     InRecord record) {
  return {.at = {&frameFixed, {5, column}},
          .shownWith = heading,
          .field = field,
          .mask = "#,##0",
          .range = {-32768, 32767},
          .versions = kNotWexo,
          .fillHidden = true,
          .record = std::move(record),
          .role = Role::kRecalcInput};
}

NumberParams AirframeTab::MomentOfInertia(int column, int32_t air::Aircraft::*field) {
  return {.at = {&framePrimary, {1, column}},
          .field = field,
          .mask = "#,##0",
          .range = {0, 2100000000},
          // A WEXO design built on a standard template takes its moments from the template.
          .when = [this] { return !(ctx_.doc.Version == air::kVersionWexo && ctx_.doc.WexoTplFlag == -1); },
          .fillHidden = true,
          .record = kIn1000Or1001,
          .role = Role::kRecalculated};
}

NumberParams AirframeTab::SurfaceScalar(int column, int16_t air::Aircraft::*field,
                                        int16_t air::Aircraft::*wexoField, Label* heading) {
  // At scale 6000 a word holds at most 10.9225; the fit test refuses more.
  return {.at = {&framePrimary, {2, column}},
          .shownWith = heading,
          .field = field,
          .codec = air::codec::UnsignedWord{6000},
          .mask = "0.0#",
          .range = {0, 65},
          .forms = {{.versions = kWexo, .field = wexoField, .codec = air::codec::UnsignedWord{1000}}},
          .versions = kNotFs98,
          .fillHidden = true,
          .record = In1000(field)};
}

NumberParams AirframeTab::StabilityScalar(int column, int16_t air::Aircraft::*field, Label* heading) {
  return {.at = {&framePrimary, {3, column}},
          .shownWith = heading,
          .field = field,
          .codec = air::codec::UnsignedWord{1000},
          .mask = "0.0#",
          .range = {0, 65},
          .versions = kNotFs98,
          .fillHidden = true,
          .role = Role::kRecalcInput};
}

NumberParams AirframeTab::Drag(int row, const char* caption, int16_t air::Aircraft::*field,
                               std::function<bool()> enabledWhen) {
  return {.at = {&frameDrag, {row, 1}},
          .caption = caption,
          .field = field,
          .codec = air::codec::Scaled{2048},
          .mask = "0.0##",
          .range = {0, 15.9},
          .enabledWhen = std::move(enabledWhen),
          .record = In1000(field)};
}

NumberParams AirframeTab::Moment(int row, const char* caption, int16_t air::Aircraft::*field,
                                 std::function<bool()> enabledWhen) {
  // FS95 holds the moments as coefficient times -2048, the others times 1000.
  return {.at = {&frameSecondary, {row + 1, 3}},
          .caption = caption,
          .field = field,
          .codec = air::codec::Scaled{1000},
          .mask = "0.0##",
          .range = {-16, 15.99},
          .forms = {{.versions = kFs95, .field = field, .codec = air::codec::Scaled{-2048}}},
          .versions = kNotFs98,
          .fillHidden = true,
          .enabledWhen = std::move(enabledWhen),
          .record = {0x1100}};
}

bool AirframeTab::changeDocument() {
  air::Aircraft& a = doc();
  if (kFs5OrFs95.has(a.Version)) {
    const airframe::DesignScalars s = airframe::DeriveDesignScalars(a);
    a.DihedScalar = s.dihedral;
    a.FSRollStab = s.roll;
    a.FSPitchStab = s.pitch;
    a.FSYawStab = s.yaw;
  }
  // FS5 and WEXO aircraft always have flaps and spoilers; their boxes are hidden.
  if (kFs5OrWexo.has(a.Version)) {
    a.SpoilerFit = 1;
    a.FlapFit = 1;
  }
  return true;
}

void AirframeTab::chordAndArea() {
  air::Aircraft& a = doc();
  // Without an aspect ratio there is no chord or area: both keep their values and boxes.
  if (a.WingAspect == 0) return;
  a.WingMChord = air::aero::MeanChord<air::Single>(a.WingSpan, a.WingAspect);
  a.WingArea = air::aero::WingArea(a.WingSpan, a.WingAspect, air::aero::AreaSteps::kHundredthsFirst);
  txtWingMChord.setText(format(a.WingMChord, kPlain));
  txtWingArea.setText(format(a.WingArea, kPlain));
}

double AirframeTab::InducedDragShown() const {
  const air::Aircraft& a = ctx_.doc;
  return air::aero::InducedDragFactor{a.WingAspect}.value(a.Rec1000g);
}

void AirframeTab::inducedDragFactor() {
  air::Aircraft& a = doc();
  // Without an aspect ratio the factor keeps its value.
  if (a.WingAspect == 0) return;
  a.Rec1000g = air::aero::InducedDragFactor{a.WingAspect}.stored<int32_t>(a.CdInduced / 8192.0);
  calls_.ShowInducedDragFactor(format(a.Rec1000g, "#,##0"));
}

void AirframeTab::flapsFitted() {
  const bool fitted = chkFlapFit.value() == CheckBox::kChecked;
  txtMomFlap.setEnabled(fitted);
  txtFlapNotches.setEnabled(fitted);
  txtCdFlaps.setEnabled(fitted);
}

void AirframeTab::spoilerFitted() {
  const bool fitted = chkSpoilerFit.value() == CheckBox::kChecked;
  txtCdSpoiler.setEnabled(fitted);
  chkOpt0337.setEnabled(fitted);
}

void AirframeTab::zfwFromWeights() {
  if (!editing()) return;
  const std::optional<double> mgtow = ParseNumber(txtMGTOW.text(), separators());
  const std::optional<double> fuel = ParseNumber(calls_.FuelWeightText(), separators());
  if (!mgtow || !fuel) return;
  txtZFW.setText(format(*mgtow - *fuel, "#,##0"));
}

void AirframeTab::vmoFromMmo() {
  if (!editing()) return;
  txtOSpeed.setText(format(doc().MMO / 2048.0 * 661.9, "#,##0"));
}

}  // namespace editor
