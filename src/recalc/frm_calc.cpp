#include "recalc/frm_calc.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

#include "air/fs6_records.h"
#include "air/messages.h"
#include "air/session.h"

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

// The numbered boxes of the frames with one column, top to bottom.
constexpr int kOverallBoxes[] = {1101, 1108, 1109, 1110};
constexpr int kRollBoxes[] = {1116, 1117, 1118, 1152};
constexpr int kConstantBoxes[] = {1115, 1128, 1129, 1134, 1135, 1136, 1138,
                                  1139, 1140, 1141, 1146, 1147, 1154, 1155};
constexpr int kPitchBoxes[] = {1102, 1103, 1104, 1105, 1121, 1122, 1123, 1124, 1125, 1126, 1127};
constexpr int kYawBoxes[] = {1112, 1113, 1119, 1120, 1132, 1133, 1137, 1142,
                             1143, 1144, 1145, 1148, 1149, 1150, 1151, 1153};

constexpr int k32BitFields[] = {1102, 1104, 1112, 1116, 1119, 1121, 1123, 1124,
                                1125, 1126, 1127, 1132, 1137, 1142, 1152, 1153};
// Hidden for FS98 files, filled for every version.
constexpr int kHiddenForFs98[] = {1114, 1107, 1101, 1103, 1109, 1113, 1115, 1117, 1118, 1120, 1122,
                                  1126, 1134, 1135, 1136, 1137, 1140, 1141, 1143, 1145, 1149, 1151};
// Shown and filled for FS95 and FS98 files only.
constexpr int kFs6Only[] = {1128, 1129, 1138, 1139, 1146, 1147, 1154, 1155};
// The colours: red for what the recalculation overwrites, purple for its inputs, blue for the rest.
constexpr int kRecalculated[] = {1114, 1107, 1106, 1102, 1104, 1105, 1108, 1112, 1116, 1119, 1121, 1123,
                                 1124, 1125, 1126, 1127, 1132, 1137, 1142, 1144, 1148, 1150, 1152, 1153};
constexpr int kRecalcInputs[] = {1101, 1103, 1110, 1117, 1118, 1120, 1122, 1133, 1143, 1145};

template <std::size_t N>
bool In(const int (&numbers)[N], int number) {
  return std::find(std::begin(numbers), std::end(numbers), number) != std::end(numbers);
}

Role RoleOf(int number) {
  if (In(kRecalculated, number)) return Role::kRecalculated;
  if (In(kRecalcInputs, number)) return Role::kRecalcInput;
  return Role::kIndependent;
}

// Record 1100 keeps every field of the window; FS98 files keep some of them in record 1101 as well.
editor::InRecord RecordOf(const Aircraft& doc, int number) {
  if (air::Rec1101Keeps(doc, Field1100(number)->address(doc)))
    return {{&Aircraft::Has1100, "1100"}, {&Aircraft::Has1101, "1101"}};
  return {&Aircraft::Has1100, "1100"};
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
  switch (number) {
    case 1101:
      return DocNumber(&Aircraft::Rec1101);
    case 1102:
      return DocNumber(&Aircraft::Rec1102);
    case 1103:
      return DocNumber(&Aircraft::Rec1103);
    case 1104:
      return DocNumber(&Aircraft::Rec1104);
    case 1105:
      return DocNumber(&Aircraft::Rec1105);
    case 1106:
      return DocNumber(&Aircraft::HStabLift);
    case 1107:
      return DocNumber(&Aircraft::FlapsLift);
    case 1108:
    case 1109:
    case 1110:
      return DocNumber(&Aircraft::Rec1108, static_cast<std::size_t>(number - 1108));
    case 1111:
      return DocNumber(&Aircraft::AileronLift);
    case 1112:
      return DocNumber(&Aircraft::Rec1112);
    case 1113:
      return DocNumber(&Aircraft::Rec1113);
    case 1114:
      return DocNumber(&Aircraft::WingLift);
    case 1115:
      return DocNumber(&Aircraft::Rec1115);
    case 1116:
      return DocNumber(&Aircraft::Rec1116);
    case 1117:
    case 1118:
      return DocNumber(&Aircraft::Rec1117, static_cast<std::size_t>(number - 1117));
    case 1119:
      return DocNumber(&Aircraft::Rec1119);
    case 1120:
      return DocNumber(&Aircraft::Rec1120);
    case 1121:
      return DocNumber(&Aircraft::Rec1121);
    case 1122:
      return DocNumber(&Aircraft::Rec1122);
    case 1123:
    case 1124:
    case 1125:
    case 1126:
    case 1127:
      return DocNumber(&Aircraft::Rec1123, static_cast<std::size_t>(number - 1123));
    case 1128:
    case 1129:
      return DocNumber(&Aircraft::Rec1128, static_cast<std::size_t>(number - 1128));
    case 1132:
      return DocNumber(&Aircraft::Rec1132);
    case 1133:
    case 1134:
    case 1135:
    case 1136:
      return DocNumber(&Aircraft::Rec1133, static_cast<std::size_t>(number - 1133));
    case 1137:
      return DocNumber(&Aircraft::Rec1137);
    case 1138:
    case 1139:
      return DocNumber(&Aircraft::Rec1138, static_cast<std::size_t>(number - 1138));
    case 1140:
    case 1141:
      return DocNumber(&Aircraft::Rec1140, static_cast<std::size_t>(number - 1140));
    case 1142:
      return DocNumber(&Aircraft::Rec1142);
    case 1143:
    case 1144:
    case 1145:
      return DocNumber(&Aircraft::Rec1143, static_cast<std::size_t>(number - 1143));
    case 1146:
    case 1147:
      return DocNumber(&Aircraft::Rec1146, static_cast<std::size_t>(number - 1146));
    case 1148:
    case 1149:
    case 1150:
    case 1151:
      return DocNumber(&Aircraft::Rec1148, static_cast<std::size_t>(number - 1148));
    case 1152:
    case 1153:
      return DocNumber(&Aircraft::Rec1152, static_cast<std::size_t>(number - 1152));
    case 1154:
    case 1155:
      return DocNumber(&Aircraft::Rec1154, static_cast<std::size_t>(number - 1154));
    case 1173:
    case 1174:
    case 1175:
    case 1176:
      return DocNumber(&Aircraft::Rec1173, static_cast<std::size_t>(number - 1173));
    default:
      return std::nullopt;
  }
}

bool Is32Bit1100(int number) {
  return In(k32BitFields, number);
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
                      .versions = In(kHiddenForFs98, number) ? editor::kNotFs98 : editor::kAnyVersion,
                      .fillHidden = true,
                      .record = RecordOf(ctx_.doc, number),
                      .role = RoleOf(number)};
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
  NumberParams params{.at = at,
                      .caption = std::move(caption),
                      .labelsStay = true,
                      .field = field,
                      .mask = "#,##0",
                      .range = wide ? k32Bit : k16Bit,
                      .versions = In(kFs6Only, number)         ? editor::kFs6
                                  : In(kHiddenForFs98, number) ? editor::kNotFs98
                                                               : editor::kAnyVersion,
                      .fillHidden = In(kHiddenForFs98, number),
                      .record = RecordOf(ctx_.doc, number),
                      .role = RoleOf(number),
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
  addNote(lblPitchNote, "lblPitchNote", framCalc[kPitch], static_cast<int>(std::size(kPitchBoxes)),
          kPitchNote);
  addNote(lblYawNote, "lblYawNote", framCalc[kYaw], static_cast<int>(std::size(kYawBoxes)), kYawNote);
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
  const auto column = [&](CalcFrame frame, const auto& numbers) {
    int row = 0;
    for (int number : numbers) add(frame, {row++, 1}, std::to_string(number) + ":", number);
  };
  column(kOverall, kOverallBoxes);
  column(kRoll, kRollBoxes);
  // Two rows of a maximum and a minimum.
  add(kScalars, {1, 1}, "1173/4:", 1173);
  add(kScalars, {1, 2}, "", 1174);
  add(kScalars, {2, 1}, "1175/6:", 1175);
  add(kScalars, {2, 2}, "", 1176);
  column(kConstants, kConstantBoxes);
  column(kPitch, kPitchBoxes);
  column(kYaw, kYawBoxes);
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
  txtFileTitle.setText(editor::ShownText(a.Version > air::kVersionWexo ? a.CraftName.str() : a.Fs5CraftName.str()));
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
