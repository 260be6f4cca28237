#include "recalc/frm_calc.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

#include "air/flow/messages.h"
#include "air/flow/session.h"
#include "air/format/fs6_records.h"

namespace recalc {

using air::Aircraft;
using editor::DocNumber;
using editor::NumberField;
using editor::NumberParams;
using editor::Range;
using editor::Role;

namespace {

// The frames, in the order of their numbers framCalc(0) .. framCalc(6).
enum CalcFrame { kLiftDrag, kOverall, kRoll, kScalars, kConstants, kPitch, kYaw };

constexpr const char* kFrameCaptions[] = {"Lift/Drag (1100)",
                                          "Overall Stability (1100)",
                                          "Roll Stability (1100)",
                                          "Unknown Scalars (1100)",
                                          "Unknown Constants (1100)",
                                          "Pitch Stability Components (1100)",
                                          "Yaw Stability Components (1100)"};

// Which files show a box: every file, all but FS98 files (filled for every version), or FS95 and FS98
// files only.
enum Shown { kAll, kNotForFs98, kFs6Only };

// One row per box of the window, frame by frame and top to bottom, in the order of the fill; the
// lift boxes, which have names of their own, last. The number names the record's field through its
// declaration, which also gives its width.
struct BoxRow {
  int number;
  CalcFrame frame;
  Shown shown;
  Role role;  // red for what the recalculation overwrites, purple for its inputs, blue for the rest
};
// clang-format off
constexpr BoxRow kBoxRows[] = {
    {1101, kOverall, kNotForFs98, Role::kRecalcInput},
    {1108, kOverall, kAll, Role::kRecalculated},
    {1109, kOverall, kNotForFs98, Role::kIndependent},
    {1110, kOverall, kAll, Role::kRecalcInput},
    {1116, kRoll, kAll, Role::kRecalculated},
    {1117, kRoll, kNotForFs98, Role::kRecalcInput},
    {1118, kRoll, kNotForFs98, Role::kRecalcInput},
    {1152, kRoll, kAll, Role::kRecalculated},
    {1173, kScalars, kAll, Role::kIndependent},
    {1174, kScalars, kAll, Role::kIndependent},
    {1175, kScalars, kAll, Role::kIndependent},
    {1176, kScalars, kAll, Role::kIndependent},
    {1115, kConstants, kNotForFs98, Role::kIndependent},
    {1128, kConstants, kFs6Only, Role::kIndependent},
    {1129, kConstants, kFs6Only, Role::kIndependent},
    {1134, kConstants, kNotForFs98, Role::kIndependent},
    {1135, kConstants, kNotForFs98, Role::kIndependent},
    {1136, kConstants, kNotForFs98, Role::kIndependent},
    {1138, kConstants, kFs6Only, Role::kIndependent},
    {1139, kConstants, kFs6Only, Role::kIndependent},
    {1140, kConstants, kNotForFs98, Role::kIndependent},
    {1141, kConstants, kNotForFs98, Role::kIndependent},
    {1146, kConstants, kFs6Only, Role::kIndependent},
    {1147, kConstants, kFs6Only, Role::kIndependent},
    {1154, kConstants, kFs6Only, Role::kIndependent},
    {1155, kConstants, kFs6Only, Role::kIndependent},
    {1102, kPitch, kAll, Role::kRecalculated},
    {1103, kPitch, kNotForFs98, Role::kRecalcInput},
    {1104, kPitch, kAll, Role::kRecalculated},
    {1105, kPitch, kAll, Role::kRecalculated},
    {1121, kPitch, kAll, Role::kRecalculated},
    {1122, kPitch, kNotForFs98, Role::kRecalcInput},
    {1123, kPitch, kAll, Role::kRecalculated},
    {1124, kPitch, kAll, Role::kRecalculated},
    {1125, kPitch, kAll, Role::kRecalculated},
    {1126, kPitch, kNotForFs98, Role::kRecalculated},
    {1127, kPitch, kAll, Role::kRecalculated},
    {1112, kYaw, kAll, Role::kRecalculated},
    {1113, kYaw, kNotForFs98, Role::kIndependent},
    {1119, kYaw, kAll, Role::kRecalculated},
    {1120, kYaw, kNotForFs98, Role::kRecalcInput},
    {1132, kYaw, kAll, Role::kRecalculated},
    {1133, kYaw, kAll, Role::kRecalcInput},
    {1137, kYaw, kNotForFs98, Role::kRecalculated},
    {1142, kYaw, kAll, Role::kRecalculated},
    {1143, kYaw, kNotForFs98, Role::kRecalcInput},
    {1144, kYaw, kAll, Role::kRecalculated},
    {1145, kYaw, kNotForFs98, Role::kRecalcInput},
    {1148, kYaw, kAll, Role::kRecalculated},
    {1149, kYaw, kNotForFs98, Role::kIndependent},
    {1150, kYaw, kAll, Role::kRecalculated},
    {1151, kYaw, kNotForFs98, Role::kIndependent},
    {1153, kYaw, kAll, Role::kRecalculated},
    {1114, kLiftDrag, kNotForFs98, Role::kRecalculated},
    {1107, kLiftDrag, kNotForFs98, Role::kRecalculated},
    {1106, kLiftDrag, kAll, Role::kRecalculated},
    {1111, kLiftDrag, kAll, Role::kIndependent},
};
// clang-format on

const BoxRow& RowOf(int number) {
  for (const BoxRow& row : kBoxRows)
    if (row.number == number) return row;
  throw std::logic_error("record 1100 field " + std::to_string(number) + " has no box");
}

int BoxesIn(CalcFrame frame) {
  return static_cast<int>(std::count_if(std::begin(kBoxRows), std::end(kBoxRows),
                                        [&](const BoxRow& r) { return r.frame == frame; }));
}

bool HasBox(int number) {
  return std::any_of(std::begin(kBoxRows), std::end(kBoxRows),
                     [&](const BoxRow& r) { return r.number == number; });
}

// Record 1100 keeps every field of the window; FS98 files keep some of them in record 1101 as well.
editor::InRecord RecordOf(const Aircraft& doc, int number) {
  if (air::Rec1101Keeps(doc, Field1100(number)->address(doc))) return {{0x1100}, {0x1101}};
  return {0x1100};
}

constexpr Range k16Bit{-32768, 32767};
constexpr Range k32Bit{-2100000000, 2100000000};

constexpr const char* kPitchNote =
    "Note:  The above variables have some impact on Pitch stability and may also cause other effects.";
constexpr const char* kYawNote =
    "Note:  The above variables have some impact on Yaw stability and may also cause other effects. ALL "
    "stability components should be changed with care.";
constexpr const char* kWarning =
    "WARNING!!!!  Change these values with care.  Most are calculated from other parameters.  Changes can "
    "cause erratic behaviour (particularly under AutoPilot). Some changes will cause simulator freezes.";

}  // namespace

std::optional<DocNumber> Field1100(int number) {
  if (!HasBox(number)) return std::nullopt;
  if (Is32Bit1100(number))
    return DocNumber(std::function<int32_t&(Aircraft&)>(
        [number](Aircraft& a) -> int32_t& { return *std::get<int32_t*>(air::Rec1100Field(a, number)); }));
  return DocNumber(std::function<int16_t&(Aircraft&)>(
      [number](Aircraft& a) -> int16_t& { return *std::get<int16_t*>(air::Rec1100Field(a, number)); }));
}

bool Is32Bit1100(int number) {
  static Aircraft probe;
  return std::holds_alternative<int32_t*>(air::Rec1100Field(probe, number));
}

frmCalc::frmCalc(editor::EditorContext ctx) : TabPage(ctx, registry, "frmCalc", "") {
  page_.setVisible(false);
  layOut();
  addBoxes();
}

NumberParams frmCalc::LiftBox(int row, std::string caption, int number) {
  NumberParams params{.at = {&framCalc[kLiftDrag], {row, 1}},
                      .caption = std::move(caption),
                      .labelsStay = true,
                      .field = *Field1100(number),
                      .mask = "#,##0",
                      .range = k16Bit,
                      .versions = RowOf(number).shown == kNotForFs98 ? editor::kNotFs98 : editor::kAnyVersion,
                      .fillHidden = true,
                      .record = RecordOf(ctx_.doc, number),
                      .role = RowOf(number).role};
  if (number == 1114) {
    params.codec = air::codec::UnsignedWord{};
    params.range = {0, 65535};
  }
  return params;
}

NumberParams frmCalc::NumberedBox(editor::Place at, std::string caption, int number) {
  const int box = number - 1100;
  const bool wide = Is32Bit1100(number);
  const DocNumber field = *Field1100(number);
  const BoxRow& row = RowOf(number);
  NumberParams params{.at = at,
                      .caption = std::move(caption),
                      .labelsStay = true,
                      .field = field,
                      .mask = "#,##0",
                      .range = wide ? k32Bit : k16Bit,
                      .versions = row.shown == kFs6Only      ? editor::kFs6
                                  : row.shown == kNotForFs98 ? editor::kNotFs98
                                                             : editor::kAnyVersion,
                      .fillHidden = row.shown == kNotForFs98,
                      .record = RecordOf(ctx_.doc, number),
                      .role = row.role,
                      .store = [this, box](double x) { Store1100(box, x); }};
  // An FS5 file keeps these in 16 bits: a number beyond them would be cut on saving.
  if (wide) params.forms = {{.versions = editor::kFs5, .field = field, .range = k16Bit}};
  return params;
}

void frmCalc::layOut() {
  // Four columns of frames, each column a cell of its own: a frame spans no rows, so that a note
  // that wraps gets the height it needs.
  struct FramePlace {
    std::size_t column;
    int row;
  };
  static constexpr FramePlace kFramePlaces[] = {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {3, 0}, {1, 0}, {2, 0}};
  for (std::size_t i = 0; i < pnlCalcColumn.size(); ++i)
    page_.place(pnlCalcColumn[i], {1, static_cast<int>(i)});
  for (std::size_t i = 0; i < framCalc.size(); ++i)
    frame(pnlCalcColumn[kFramePlaces[i].column], framCalc[i], kFrameCaptions[i], {kFramePlaces[i].row, 0});
  label(framCalc[kScalars], lblMax, "Max", {0, 1});
  label(framCalc[kScalars], lblMin, "Min", {0, 2});
  addNote(lblPitchNote, "lblPitchNote", framCalc[kPitch], BoxesIn(kPitch), kPitchNote);
  addNote(lblYawNote, "lblYawNote", framCalc[kYaw], BoxesIn(kYaw), kYawNote);
  label(page_, lblWarning, kWarning, {2, 0, 1, 4});
  lblWarning.setForeColor(editor::colors::kRed);
  lblWarning.alignment = editor::Align::kCenter;
  lblWarning.bold = true;

  // At the top right: the title box and the commands.
  put(page_, pnlCalcCommands, {0, 2, 1, 2});
  put(pnlCalcCommands, txtFileTitle, {0, 0});
  txtFileTitle.readOnly = true;
  txtFileTitle.alignment = editor::Align::kCenter;
  txtFileTitle.setBackColor(editor::colors::kLightGrey);
  const std::pair<editor::Button*, const char*> commands[] = {
      {&cmdBack, "&Back"}, {&cmdExitC, "&EXIT"}, {&cmdHelpC, "&Help"}, {&cmdRecalcS, "Re&calc"}};
  int column = 1;
  for (const auto& [button, caption] : commands) {
    button->setCaption(caption);
    put(pnlCalcCommands, *button, {0, column++});
  }
}

void frmCalc::addNote(std::deque<editor::Label>& lines, const std::string& name, editor::Frame& frame,
                      int row, std::string_view text) {
  // A label of one line keeps to its text's width, where a longer one would wrap to the width of a
  // frame whose height was set for fewer lines.
  constexpr std::size_t kLine = 40;
  while (!text.empty()) {
    std::size_t end = text.size();
    if (end > kLine) {
      end = text.rfind(' ', kLine);
      if (end == std::string_view::npos || end == 0) end = kLine;
    }
    editor::Label& line = lines.emplace_back(editor::MemberName(name, lines.size()));
    label(frame, line, std::string(text.substr(0, end)), {row++, 0, 1, 2});
    text.remove_prefix(std::min(text.size(), end + 1));
  }
}

void frmCalc::addBoxes() {
  const auto add = [this](CalcFrame frame, editor::Cell cell, std::string caption, int number) {
    NumberField& box = boxes_.emplace_back(*this, editor::MemberName("txt1100", number - 1100),
                                           NumberedBox({&framCalc[frame], cell}, std::move(caption), number));
    byBox_[static_cast<std::size_t>(number - 1100)] = &box;
  };
  // The frames with one column take their boxes top to bottom; the scalars are two rows of a maximum
  // and a minimum, captioned by the pair.
  std::array<int, std::size(kFrameCaptions)> rows{};
  for (const BoxRow& box : kBoxRows) {
    if (box.frame == kLiftDrag) continue;
    if (box.frame != kScalars) {
      add(box.frame, {rows[box.frame]++, 1}, std::to_string(box.number) + ":", box.number);
      continue;
    }
    const int pair = (box.number - 1173) / 2;
    const bool max = (box.number - 1173) % 2 == 0;
    const std::string caption = std::to_string(box.number) + "/" + std::to_string(box.number % 10 + 1) + ":";
    add(kScalars, {pair + 1, max ? 1 : 2}, max ? caption : "", box.number);
  }
}

NumberField* frmCalc::txt1100(int box) {
  return box >= 0 && box < kBoxes ? byBox_[static_cast<std::size_t>(box)] : nullptr;
}

void frmCalc::Store1100(int box, double x) {
  const std::optional<DocNumber> field = Field1100(1100 + box);
  if (field && txt1100(box) != nullptr) {
    field->store(ctx_.doc, air::codec::Whole{}, x);
    return;
  }
  char number[16];
  std::snprintf(number, sizeof number, "%02d", box);
  ctx_.state.MessageText = std::string("Internal Error in Kelvaro. Error Number ") +
                           (Is32Bit1100(1100 + box) ? "0111" : "0211") + number;
  air::ShowErrorReport(ctx_.host, ctx_.state.MessageText);
}

bool frmCalc::fillTitleAndCaption() {
  const Aircraft& a = ctx_.doc;
  txtFileTitle.setText(
      editor::ShownText(a.Version > air::kVersionWexo ? a.CraftName.str() : a.Fs5CraftName.str()));
  page_.setCaption("Kelvaro - Calculated Values for: " + air::UpperCase(ctx_.state.AirFileTitle));
  return true;
}

void frmCalc::FillCalcValues() {
  FillRows(ctx_.doc.Version);
}

void frmCalc::Load() {
  if (loaded_) return;
  loaded_ = true;
  FillCalcValues();
}

void frmCalc::Unload() {
  loaded_ = false;
  for (NumberField* box : {&txtWingLift, &txtFlapsLift, &txtHStabLift, &txtAileronLift}) box->setText("");
  for (NumberField& box : boxes_) box.setText("");
  txtFileTitle.setText("");
  page_.setCaption("");
}

}  // namespace recalc
