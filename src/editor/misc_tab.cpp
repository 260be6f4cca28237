#include "editor/misc_tab.h"

#include <optional>

namespace editor {
namespace {

// Shown when WexoTplFlag is -1; any other flag value in a WEXO file gives the message below.
constexpr const char* kWexoTemplateMessage =
    "This aircraft uses a standard WEXO Template which is not available in the AIR file for editing.";
constexpr const char* kWexoNoEditMessage =
    "Primary and Secondary Aerodynamic data cannot be edited for this WEXO aircraft in Kelvaro.";
constexpr const char* kWarning =
    "You should ONLY change the values on this tab if you are prepared for a FlightSim freeze or erratic "
    "handling (particularly under AutoPilot) while experimenting for a realistic flight model.";
constexpr const char* kSecondaryNote =
    "Click below to view/edit Secondary Aerodynamics parameters.  These are usually calculated in the design "
    "front-end or by the Kelvaro 'Recalc' function. But individual values may be adjusted to fix particular "
    "problems.";

}  // namespace

MiscTab::MiscTab(EditorContext ctx, ControlRegistry& registry)
    : TabPage(ctx, registry, "tabMiscellaneous", "&Miscellaneous") {
  layOut();
  // The frames' double-click shows their help; the two frames without a caption have none to show.
  framTab4[5].onDblClick = framTab4[6].onDblClick = [] {};
}

void MiscTab::layOut() {
  titleCopy(txtFileTitle, {0, 0, 1, 2});
  // The scalars group in rows 1 and 2, where its link text stands while it is hidden.
  frame(page_, framTab4[0], "Control Scalars", {1, 0});
  frame(page_, framTab4[1], "Base Values", {1, 1});
  frame(page_, framTab4[2], "Template Scalars", {2, 0, 1, 2});
  frame(page_, framTab4[3], "Gear Loading", {3, 0});
  frame(page_, framTab4[4], "Other Locations/Offsets", {3, 1});
  // The frame indices don't follow the grid order here. Keep each index with its frame when moving
  // things, as showFramesOrMessage treats indices below 3 differently from the rest.
  frame(page_, framTab4[7], "Payload Factors", {4, 0});
  frame(page_, framTab4[6], "", {4, 1});
  frame(page_, framTab4[5], "", {5, 0, 1, 2});
  // A WEXO file shows this in the place of the other panels.
  label(page_, lblWexoMessage, "", {3, 0, 3, 2}).alignment = Align::kCenter;

  label(framTab4[5], lblWarningTitle, "*** WARNING ***", {0, 0}).setForeColor(colors::kRed);
  lblWarningTitle.alignment = Align::kCenter;
  lblWarningTitle.bold = true;
  label(framTab4[5], lblWarning, kWarning, {1, 0}).setForeColor(colors::kRed);
  lblWarning.alignment = Align::kCenter;
  // Over the record 1100 button and the Tables button beside it.
  label(framTab4[6], lblSecondary, kSecondaryNote, {0, 0, 1, 2});

  label(framTab4[0], lblCtrlMin, "Min", {0, 1}).alignment = Align::kCenter;
  label(framTab4[0], lblCtrlMax, "Max", {0, 2}).alignment = Align::kCenter;

  static const char* const kTplColumns[] = {"1015 (Drag)", "1018 (AutoP)", "1026 (Weight)", "1056 (RPY1)",
                                            "1059 (RPY2)"};
  static const char* const kTplRows[] = {"Scalar:", "Coeff 1:", "Coeff 2:"};
  // Column c goes to grid column c + 1, the same shift TemplateBox applies, so the headings stay
  // above their boxes.
  for (std::size_t c = 0; c < lblTplColumn.size(); ++c)
    label(framTab4[2], lblTplColumn[c], kTplColumns[c], {0, static_cast<int>(c) + 1}).alignment =
        Align::kCenter;
  for (std::size_t r = 0; r < lblTplRow.size(); ++r)
    label(framTab4[2], lblTplRow[r], kTplRows[r], {static_cast<int>(r) + 1, 0});

  label(framTab4[3], lblImpactMax, "Max", {0, 1}).alignment = Align::kCenter;
  label(framTab4[3], lblImpactMin, "Min", {0, 2}).alignment = Align::kCenter;

  static const char* const kLocRows[] = {"R/L:", "Up/Dn:", "Fore/Aft:"};
  label(framTab4[4], lblCoGRotation, "CoG from Rotation", {0, 1}).alignment = Align::kCenter;
  label(framTab4[4], lblOtherLocColumn, "1158 (Spoil?)", {0, 2}).alignment = Align::kCenter;
  for (std::size_t r = 0; r < lblOtherLocRow.size(); ++r)
    label(framTab4[4], lblOtherLocRow[r], kLocRows[r], {static_cast<int>(r) + 1, 0});
}

NumberParams MiscTab::TravelBox(std::size_t i) {
  static const char* const kRows[] = {"Ctrl1:", "Ctrl2:", "Ctrl3:"};
  const bool min = i % 2 == 0;
  // The message shows 3190 where 3199 is tested.
  return {.at = {&framTab4[0], {static_cast<int>(i / 2) + 1, min ? 1 : 2}},
          .caption = min ? kRows[i / 2] : "",
          .unit = min ? "" : "%",
          .field = {&air::Aircraft::CtrlEffect, i},
          .codec = misc::TravelPercent{},
          .range = {-3200, 3199},
          .message = Range{-3200, 3190},
          .record = {0x0300}};
}

NumberParams MiscTab::TemplateBox(int column, std::size_t row, DocNumber field, Versions versions) {
  return {.at = {&framTab4[2], {static_cast<int>(row) + 1, column + 1}},
          .field = std::move(field),
          .mask = "#,##0",
          .range = {-32768, 32767},
          .versions = versions,
          .record = {0x1000}};
}

NumberParams MiscTab::Rec1000bBox(std::size_t i) {
  NumberParams params = TemplateBox(0, i, {&air::Aircraft::Rec1000b, i}, i == 0 ? kAnyVersion : kNotFs98);
  if (i == 0) {
    params.record = {{0x1000}, {0x1101}};
    params.role = Role::kRecalculated;
    return params;
  }
  params.codec = air::codec::UnsignedWord{};
  params.range = {0, 65535};
  params.role = Role::kRecalcInput;
  return params;
}

NumberParams MiscTab::Rec1000cBox(std::size_t i) {
  NumberParams params = TemplateBox(1, i, {&air::Aircraft::Rec1000c, i}, kNotFs98);
  params.role = Role::kRecalcInput;
  // Member 1 stays signed as TemplateBox set it; members 0 and 2 are unsigned words and need the
  // codec and the range changed together.
  if (i != 1) {
    params.codec = air::codec::UnsignedWord{};
    params.range = {0, 65535};
  }
  return params;
}

NumberParams MiscTab::Rec1000jBox(std::size_t i) {
  // Members start one row down: member 0 lands beside "Coeff 1:" and member 1 beside "Coeff 2:",
  // under the "1059 (RPY2)" heading.
  NumberParams params = TemplateBox(4, i + 1, {&air::Aircraft::Rec1000j, i}, kNotFs98);
  // FS5.0 files have no such values.
  params.when = [this] { return ctx_.doc.Version != air::kVersionFs50; };
  return params;
}

NumberParams MiscTab::ImpactBox(std::size_t i, bool centre) {
  std::array<int32_t, 2> air::Aircraft::*field = centre ? &air::Aircraft::MGImpact : &air::Aircraft::CGImpact;
  NumberParams params{.at = {&framTab4[3], {centre ? 1 : 2, static_cast<int>(i) + 1}},
                      .caption = i != 0   ? ""
                                 : centre ? "Centre Gear:"
                                          : "Main Gear:",
                      .field = {field, i},
                      .mask = "#,##0",
                      .range = misc::kImpactRange,
                      .groupedMessage = true,
                      .record = {{0x1100}, {0x1004}},
                      .role = Role::kRecalculated,
                      .store = [this, i, centre](double x) { storeImpact(i, centre, x); }};
  if (i == 1) params.forms = {{.versions = kFs5, .field = {field, i}, .range = misc::kFs5SecondImpactRange}};
  return params;
}

NumberParams MiscTab::Rec1000aBox(std::size_t i) {
  return {.at = {&framTab4[4], {static_cast<int>(i) + 1, 1}},
          .field = {&air::Aircraft::Rec1000a, i},
          .range = {-32768, 32767},
          .versions = kNotFs98,
          .record = {0x1000},
          .role = i == 0 ? Role::kIndependent : Role::kRecalcInput};
}

bool MiscTab::showFramesOrMessage() {
  const air::Aircraft& a = ctx_.doc;
  const bool wexo = a.Version == air::kVersionWexo;
  // The scalars keep what their Show and Hide buttons made of them, except that a WEXO file hides them.
  for (std::size_t i = 0; i < framTab4.size(); ++i)
    if (i >= 3 || wexo) framTab4[i].setVisible(!wexo);
  lblWexoMessage.setVisible(wexo);
  if (wexo) lblWexoMessage.setCaption(a.WexoTplFlag == -1 ? kWexoTemplateMessage : kWexoNoEditMessage);
  return true;
}

// Relies on the numeric order of the version constants: every version below kVersionWexo gets the
// FS5 range for member 1, while member 0 has one range throughout.
Range MiscTab::ImpactRange(std::size_t member) const {
  return member == 1 && ctx_.doc.Version < air::kVersionWexo ? misc::kFs5SecondImpactRange
                                                             : misc::kImpactRange;
}

// Stores the edited value, then the partner's as it stands in its box, so a pair typed one after
// the other reaches the document together. Halves round to the even neighbour: 2.5 is stored as 2
// and 3.5 as 4.
void MiscTab::storeImpact(std::size_t member, bool centre, double x) {
  air::Aircraft& a = doc();
  std::array<int32_t, 2>& values = centre ? a.MGImpact : a.CGImpact;
  // Swaps 0 and 1; the index is unsigned, so a member above 1 would wrap to a huge value.
  const std::size_t other = 1 - member;
  values[member] = air::RoundHalfEven<int32_t>(x);
  const std::optional<double> y =
      ParseNumber((centre ? txtMGImpact : txtCGImpact)[other].text(), separators());
  const Range r = ImpactRange(other);
  // A partner text that is no number or lies out of range leaves the document's value as it was.
  // The limits are inclusive and tested before rounding: with an upper limit of 100, 100.4 would
  // be refused although it rounds to 100.
  if (y && *y >= r.lo && *y <= r.hi) values[other] = air::RoundHalfEven<int32_t>(*y);
}

}  // namespace editor
