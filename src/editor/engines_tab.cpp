#include "editor/engines_tab.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "editor/number_format.h"

namespace editor {
namespace engines {

// FS6 files are judged by which engine record they hold, older ones by the engine type code. The
// piston test comes first, so an FS6 file with both 0500 and 0600 counts as reciprocating. Neither
// record, or a code other than 0 and 1, gives kNone.
Kind KindOf(const air::Aircraft& a) {
  const bool fs6 = a.Version > air::kVersionWexo;
  if (fs6 ? a.Has0500 : a.EngineType == 0) return Kind::kReciprocating;
  if (fs6 ? a.Has0600 : a.EngineType == 1) return Kind::kJet;
  return Kind::kNone;
}

double Ratio::value(int64_t stored) const {
  if (!single) return static_cast<double>(stored) * times / per;
  const float shown = static_cast<float>(stored) * static_cast<float>(times) / static_cast<float>(per);
  return SingleShown(shown);  // what the user reads of the float is what the mask rounds
}

}  // namespace engines

namespace {

constexpr const char* kUnknown = "(unknown)";

}  // namespace

// The handlers let the user recompute a figure by double-clicking it, but only while editing()
// holds. The one on the total also renews the power loading, because RefreshThrustTotal ends by
// calling RefreshPowerLoad.
EnginesTab::EnginesTab(EditorContext ctx, ControlRegistry& registry)
    : TabPage(ctx, registry, "tabEngines", "&Engines") {
  layOut();
  txtThrustTotal.onDblClick = [this] {
    if (editing()) RefreshThrustTotal();
  };
  txtPowerLoad.onDblClick = [this] {
    if (editing()) RefreshPowerLoad();
  };
}

void EnginesTab::layOut() {
  titleCopy(txtFileTitle, {0, 0, 1, 2});
  // One engine panel at a time, in the same place.
  frame(page_, framProp, "RECIPROCATING ENGINES", {1, 0, 1, 2});
  frame(page_, framJet, "JET ENGINES", {1, 0, 1, 2});
  frame(page_, framEngLoc, "Engine Locations", {2, 0});
  frame(page_, framEngStats, "", {2, 1});

  frame(framProp, framePower, "Power", {0, 0});
  frame(framProp, framePropeller, "Propeller", {0, 1, 2, 1});
  frame(framProp, framePropOil, "Oil", {0, 2});
  frame(framProp, frameMixture, "Mixture", {1, 0});
  frame(framProp, frameEGT, "EGT", {1, 2});
  // The statistics group side by side, where its prompt stands while it is hidden.
  frame(framProp, framPropRPM, "RPM", {2, 0});
  frame(framProp, framUnknownProp, "Unknown (0500)", {2, 1, 1, 2});

  frame(framJet, frameFan, "Fan (N1)", {0, 0});
  frame(framJet, frameTurbine, "Turbine (N2)", {0, 1});
  frame(framJet, frameJetOil, "Oil", {0, 2});
  frame(framJet, framUnknownJet, "Unknown (0600)", {1, 0, 1, 3});

  static const char* const kHeads[] = {"Eng1", "Eng2", "Eng3", "Eng4"};
  static const char* const kRows[] = {"R/L:", "Up/Dn:", "Fore/Aft:"};
  // Column 0 is left for the row names, so engine 1 heads column 1 and engine 4 column 4.
  // EngineLocation uses the engine number as its column and must stay in line with this.
  for (std::size_t k = 0; k < lblEngLocHead.size(); ++k)
    label(framEngLoc, lblEngLocHead[k], kHeads[k], {0, static_cast<int>(k) + 1}).alignment = Align::kCenter;
  // Row 0 holds the heads, so axis i lies in row i + 1, as in EngineLocation. The unit goes in
  // column 5, just right of the fourth engine.
  for (std::size_t i = 0; i < lblEngLocRow.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    label(framEngLoc, lblEngLocRow[i], kRows[i], {row, 0});
    label(framEngLoc, lblEngLocUnit[i], "in.", {row, 5});
  }
}

NumberParams EnginesTab::Reciprocating(NumberParams params) {
  params.when = [this] { return reciprocating(); };
  params.record = {0x0500};
  return params;
}

// The counterpart of Reciprocating for jets. The record is a parameter here because jet boxes do
// not all have to live in the same one.
NumberParams EnginesTab::Jet(NumberParams params, InRecord record) {
  params.when = [this] { return jet(); };
  params.record = std::move(record);
  return params;
}

OptionParams EnginesTab::PropTypeOption(std::size_t i) {
  const int number = static_cast<int>(i);
  // Choosing a type runs the auto pitch rule, which derives the stored pitch setting from it. FS6
  // files hold the type only in that setting; WEXO files do not hold it.
  return {.at = {&framePropeller, {number + 1, 0, 1, 3}},
          .caption = i == 0 ? "Fixed Pitch" : "Constant Speed",
          .group = "optPropType",
          .field = &air::Aircraft::PropType,
          .codec = engines::NotZero{},
          .number = number,
          .when = [this] { return reciprocating(); },
          // WEXO files do not hold the type.
          .enabledWhen = [this] { return !wexo(); },
          .record = {0x0330},
          .after = [this] { chkPropAuto.click(); }};
}

OptionParams EnginesTab::MixTypeOption(std::size_t i) {
  const int number = static_cast<int>(i);
  return {.at = {&frameMixture, {number, 0}},
          .caption = i == 0 ? "Manual" : "Auto/Man",
          .group = "optMixType",
          .field = &air::Aircraft::MixType,
          .codec = engines::IsOne{},
          .number = number,
          .when = [this] { return reciprocating(); },
          // Only FS6 files hold the mixture type.
          .enabledWhen = [this] { return fs6(); },
          .record = {0x0321}};
}

// Elements 0 and 1 are the pitch limits, in rows 4 and 5 of the propeller frame. The later ones go
// to the unknown grid at i + 2, so element 2 takes cell 4, right after the cells 0 to 3 that
// Rs0500_3Box fills.
NumberParams EnginesTab::Rs0500_9Box(std::size_t i) {
  const DocNumber field{&air::Aircraft::Rs0500_9, i};
  if (i >= 2) {
    static const char* const kCaptions[] = {"(11):", "(12):", "(13):", "(14):", "(15):"};
    return UnknownPropBox(static_cast<int>(i) + 2, kCaptions[i - 2], field);
  }
  return Reciprocating({.at = {&framePropeller, {static_cast<int>(i) + 4, 1}},
                        .caption = i == 0 ? "Max Pitch:" : "Min Pitch:",
                        .unit = i == 0 ? "deg" : "",
                        .field = field,
                        .codec = air::codec::Scaled{182},
                        .mask = "0.#",
                        .range = {0, 89},
                        .versions = kNotWexo});
}

// Element 0 is the power scalar that shaftPower recalculates. Elements 1 to 6 take cells 10 to 15
// of the unknown grid; a changed offset here must not run into the cells 4 to 8 of Rs0500_9Box.
NumberParams EnginesTab::Rs0500_21Box(std::size_t i) {
  const DocNumber field{&air::Aircraft::Rs0500_21, i};
  if (i >= 1) {
    static const char* const kCaptions[] = {"(21):", "(22):", "(23):", "(24):", "(25):", "(26):"};
    return UnknownPropBox(static_cast<int>(i) + 9, kCaptions[i - 1], field);
  }
  return Reciprocating({.at = {&framPropRPM, {2, 1}},
                        .caption = "Power Scalar:",
                        .field = field,
                        .mask = "#,##0",
                        .range = {0, 32767},
                        .role = Role::kRecalculated});
}

NumberParams EnginesTab::Rs0500_3Box(std::size_t i) {
  const DocNumber field{&air::Aircraft::Rs0500_3, i};
  if (i >= 1) {
    static const char* const kCaptions[] = {"(04):", "(05):", "(06):", "(07):"};
    return UnknownPropBox(static_cast<int>(i) - 1, kCaptions[i - 1], field);
  }
  return Reciprocating({.at = {&framePropOil, {1, 1}},
                        .caption = "P.Gauge Adjust:",
                        .field = field,
                        .codec = air::codec::UnsignedWord{},
                        .mask = "#,##0",
                        .range = {0, 65535},
                        .versions = kNotWexo});
}

NumberParams EnginesTab::RpmScalar(int row, const char* caption, int16_t air::Aircraft::*field) {
  return Reciprocating({.at = {&framPropRPM, {row, 1}},
                        .caption = caption,
                        .labelsStay = true,
                        .field = field,
                        .mask = "#,##0",
                        .range = {-32768, 32767},
                        .versions = kFs6,
                        .role = Role::kRecalculated});
}

// Cell k fills the grid downwards, four rows to a column, and each grid column takes two layout
// columns so that the box leaves room beside it. Cell 5 lands in row 1, column 3, and cell 15 in
// row 3, column 7.
NumberParams EnginesTab::UnknownPropBox(int k, const char* caption, DocNumber field) {
  return Reciprocating({.at = {&framUnknownProp, {k % 4, 2 * (k / 4) + 1}},
                        .caption = caption,
                        .field = std::move(field),
                        .mask = "#,##0",
                        .range = {-32768, 32767},
                        .role = Role::kPlain});
}

NumberParams EnginesTab::UnknownJetBox(int k, const char* caption, DocNumber field, InRecord record) {
  return Jet({.at = {&framUnknownJet, {0, 2 * k + 1}},
              .caption = caption,
              .labelsStay = true,
              .field = std::move(field),
              .mask = "#,##0",
              .range = {-32768, 32767},
              .versions = kNotWexo,
              .role = Role::kPlain},
             std::move(record));
}

NumberParams EnginesTab::Rec0600mBox(std::size_t i) {
  const DocNumber field{&air::Aircraft::Rec0600m, i};
  // These two elements belong in the unknown frame but are unsigned, so the signed codec and range
  // from UnknownJetBox are replaced together. Changing one without the other would make the
  // accepted numbers disagree with the stored form.
  if (i == 2 || i == 3) {
    NumberParams params = UnknownJetBox(static_cast<int>(i), i == 2 ? "0600-15:" : "0600-16:", field);
    params.codec = air::codec::UnsignedWord{};
    params.range = {0, 65535};
    return params;
  }
  const auto place = [&]() -> std::pair<Place, const char*> {
    switch (i) {
      case 0:
        return {{&frameTurbine, {5, 1}}, "Temp Gauge Base:"};
      case 1:
        return {{&frameFan, {5, 1}}, "Thrust Scalar:"};
      case 4:
        return {{&frameFan, {3, 1}}, "Idle N1% Adjust:"};
      default:
        return {{&frameFan, {4, 1}}, "Max N1% Adjust:"};
    }
  }();
  return Jet({.at = place.first,
              .caption = place.second,
              .field = field,
              .codec = air::codec::UnsignedWord{},
              .mask = "#,##0",
              .range = {0, 65535},
              .versions = kNotWexo});
}

// The field counts thousandths in a signed 16-bit word, so the limits are -32768 and 32767 divided
// by 1000. The message names whole numbers instead of these exact limits.
NumberParams EnginesTab::SpoolTime(Place at, const char* caption, int16_t air::Aircraft::*field) {
  return Jet({.at = at,
              .caption = caption,
              .field = field,
              .codec = engines::Ratio{.per = 1000, .single = true},
              .mask = "#,##0.0",
              .range = {-32.768, 32.767},
              .message = Range{-32, 32},
              .versions = kNotWexo});
}

// The shown figure is the stored number times 2.5 / 256, so a stored 1024 reads 10.0.
NumberParams EnginesTab::OilTempScalar(int row, const char* caption, int16_t air::Aircraft::*field,
                                       Versions versions) {
  return Jet({.at = {&frameJetOil, {row, 1}},
              .caption = caption,
              .field = field,
              .codec = engines::Ratio{.times = 2.5, .per = 256},
              .mask = "0.0",
              .range = {-640, 639},
              .versions = versions});
}

NumberParams EnginesTab::EngineLocation(int engine, std::size_t i) {
  static std::array<int16_t, 3> air::Aircraft::*const kFields[] = {
      &air::Aircraft::Eng1Loc, &air::Aircraft::Eng2Loc, &air::Aircraft::Eng3Loc, &air::Aircraft::Eng4Loc};
  return {.at = {&framEngLoc, {static_cast<int>(i) + 1, engine}},
          .field = {kFields[engine - 1], i},
          .mask = "#,##0",
          .range = {-32768, 32767},
          .when = [this, engine] { return doc().NumEngines >= engine; },
          // The file holds all four engines' locations, which the report prints too.
          .fillHidden = true,
          // FS6 files hold the locations in record 1100 and, in FS98, its copy 1002.
          .record = {{0x1100}, {0x1002}}};
}

bool EnginesTab::chooseEngineKind() {
  air::Aircraft& a = doc();
  // The kind must be set first, as the visibility of the panels and the choice of units below
  // follow from it.
  kind_ = engines::KindOf(a);
  framProp.setVisible(reciprocating());
  framJet.setVisible(jet());
  framEngLoc.setVisible(kind_ != engines::Kind::kNone);
  framEngStats.setVisible(kind_ != engines::Kind::kNone);
  switch (kind_) {
    case engines::Kind::kNone:
      return false;
    case engines::Kind::kReciprocating:
      a.N1thrustTotal = a.ShaftHP;
      lblTPower.setCaption("HP");
      lblPLoad.setCaption("lbs/HP");
      break;
    // A later file holds thrust in steps of 3500 / 256 pounds, and the total is rounded to whole
    // hundreds: a stored 1000 gives 136.72, rounded to 137, hence 13,700 lbs. A WEXO word is
    // already in pounds and is only read as unsigned.
    case engines::Kind::kJet:
      // An FS5 file does not know its thrust.
      if (a.Version == air::kVersionWexo)
        a.N1thrustTotal = air::WordToUnsigned(a.N1thrustMax);
      else if (!fs5())
        a.N1thrustTotal = air::RoundHalfEven<int32_t>(a.N1thrustMax / 256.0 * 35) * 100;
      lblTPower.setCaption("lbs");
      lblPLoad.setCaption("lbs/lb.st");
      break;
  }
  return true;
}

std::string EnginesTab::thrustTotalShown() const {
  if (jet() && fs5()) return kUnknown;
  return format(static_cast<double>(TotalThrust()), "#,##0");
}

std::string EnginesTab::powerLoadShown() const {
  if (jet() && fs5()) return kUnknown;
  // Without engines there is nothing to divide by.
  if (TotalThrust() == 0) return {};
  return format(static_cast<double>(doc().MGLW) / static_cast<double>(TotalThrust()), "0.0");
}

// Goes by the engine type code, not by kind_. With a code other than 0 or 1 the total box keeps
// its text, and the power loading is still asked to refresh, which then does nothing.
void EnginesTab::RefreshThrustTotal() {
  const air::Aircraft& a = doc();
  if (a.EngineType == 1 && fs5()) {
    txtThrustTotal.setText(kUnknown);
  } else if (a.EngineType == 0 || a.EngineType == 1) {
    txtThrustTotal.setText(format(static_cast<double>(TotalThrust()), "#,##0"));
  }
  RefreshPowerLoad();
}

void EnginesTab::RefreshPowerLoad() {
  const air::Aircraft& a = doc();
  if (!(a.EngineType == 0 || (a.EngineType == 1 && !fs5()))) return;
  // Without engines the box keeps what it shows.
  if (TotalThrust() == 0) return;
  txtPowerLoad.setText(format(static_cast<double>(a.MGLW) / static_cast<double>(TotalThrust()), "#,##0.0"));
}

void EnginesTab::shaftPower() {
  air::Aircraft& a = doc();
  // The scalar has to fit a signed 16-bit word. At 180 HP the whole-number quotient is 32638, but
  // at 179 it would be 32821, so lower powers get the maximum. The same test keeps a power of 0
  // away from the division.
  const int64_t scalar = a.ShaftHP < 180 ? 32767 : 5875000 / a.ShaftHP;
  txtRs0500_21[0].setText(format(static_cast<double>(scalar), "#,##0"));
  a.N1thrustTotal = a.ShaftHP;
  RefreshThrustTotal();
}

// Works from the text of the high RPM box and does nothing if that is not a number. An entry of
// 2700 gives 3640 and 5333, both rounded down.
void EnginesTab::rpmScalars() {
  const std::optional<double> rpm = ParseNumber(txtHighRPM.text(), separators());
  if (!rpm) return;
  // A high RPM of 0 (or one so small that the quotient is no number) has no scalars: both keep their
  // values and boxes.
  const double min = std::floor(9830400 / *rpm);
  const double max = std::floor(14400000 / *rpm);
  if (*rpm == 0 || !std::isfinite(min) || !std::isfinite(max)) return;
  txtRs0500_28.setText(format(min, "#,##0"));
  txtRs0500_29.setText(format(max, "#,##0"));
}

void EnginesTab::thrust(double x) {
  air::Aircraft& a = doc();
  const int64_t total = air::RoundHalfEven<int64_t>(x);
  // Pounds become 256ths of 3500 for FS6 files: 13,700 gives 1002.06, stored as 1002, which
  // chooseEngineKind turns back into 13,700. The limit is tested on this word and before anything
  // is assigned, so a refused entry leaves both thrust fields as they were.
  const int64_t word = a.Version > air::kVersionWexo
                           ? air::RoundHalfEven<int64_t>(static_cast<double>(total) / 3500 * 256)
                           : total;
  // A WEXO file holds the pounds in one unsigned word.
  if (word > 65535) {
    ShowRangeError(engines::kThrustMessage.lo, engines::kThrustMessage.hi);
    return;
  }
  // The total keeps the pounds as entered, while the word is coarser. In an FS6 file 13,712 is
  // stored as 1003, and the next chooseEngineKind makes 13,700 of it.
  a.N1thrustTotal = static_cast<int32_t>(total);
  a.N1thrustMax = air::UnsignedToWord(word);
  RefreshThrustTotal();
}

// Checked stores 3 whatever the propeller type. Unchecked stores the type plus one, so fixed pitch
// (0) gives 1 and constant speed (1) gives 2. PropType must therefore be up to date before this
// runs, which is why PropTypeOption clicks the box in its after step.
void EnginesTab::propAuto(int state) {
  air::Aircraft& a = doc();
  a.PropAuto = state == CheckBox::kChecked ? 3 : a.PropType + 1;
}

}  // namespace editor
