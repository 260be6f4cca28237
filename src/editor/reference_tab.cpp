#include "editor/reference_tab.h"

#include <utility>

#include "air/flow/messages.h"
#include "air/format/convert.h"

namespace editor {
namespace {

constexpr const char* kFs5FileMsg =
    "This file name will be automatically changed by Kelvaro when you save your changes to a different "
    "file name.";
constexpr const char* kFs95FileMsg =
    "These .MDL file names must be changed if you wish to change the visual model which is to be used with "
    "this dynamic model.";
constexpr const char* kFs98FileMsg =
    "These .MDL file names are over-ridden by settings in Aircraft.CFG and Model.CFG";
constexpr const char* kIdWarning =
    "These fields are used internally by FS.  They should not be changed unless you REALLY know what you "
    "are doing!";
constexpr const char* kOptNote = "These options have unknown usage within FS6.x at the time of this release.";
constexpr const char* kRegNumTruncated = "Registration Number truncated to 7 characters for FS5!";

}  // namespace

ReferenceTab::ReferenceTab(EditorContext ctx, ControlRegistry& registry, TabCalls& calls)
    : TabPage(ctx, registry, "tabReference", "&Reference"), calls_(calls) {
  layOut();
  txtPnlAscii.setBackColor(colors::kWhite);
  chkOpt0325.onClick = nullptr;
  chkOpt0325.setEnabled(false);
  // "0012" becomes "12" at once: after every change, whether or not editing is enabled, the box shows
  // the stored number.
  txtPerfModID.onChange = [this, rule = std::move(txtPerfModID.onChange)] {
    rule();
    txtPerfModID.setText(std::to_string(PerfSpecsModuleId().get(ctx_.doc)));
  };
}

void ReferenceTab::layOut() {
  titleCopy(txtFileTitle, {0, 0, 1, 2});
  frame(page_, framFileNames, "File Names", {1, 0});
  frame(page_, framIdent, "Identification Codes", {2, 0});
  frame(page_, framConfigOptions, "FS6.x Config Options", {1, 1});
  frame(page_, framUnused, "Unused ?", {2, 1});
  label(framFileNames, lblFileMsg, "", {4, 0, 1, 2}).setForeColor(colors::kRed);
  label(framIdent, lblIDwarning, kIdWarning, {7, 0, 1, 5}).setForeColor(colors::kRed);
  label(framConfigOptions, lblOptNote, kOptNote, {5, 0, 1, 3}).setForeColor(colors::kRed);
  label(framUnused, lblUnusedNote, "These fuel specs may be related to drop tanks.", {1, 0, 1, 3});
}

std::string ReferenceTab::CharacterOf(int code) {
  if (code < 0 || code > 255) return {};
  return std::string(1, static_cast<char>(code));
}

DocNumber ReferenceTab::DynamicsModuleId() {
  return DocNumber([](air::Aircraft& a) -> int16_t& {
    return a.Version == air::kVersionWexo ? a.Sect[0].Id : a.MainHead[0];
  });
}

DocNumber ReferenceTab::PerfSpecsModuleId() {
  return DocNumber([](air::Aircraft& a) -> int16_t& {
    return a.Version == air::kVersionWexo ? a.Sect[1].Id : a.MainHead[19];
  });
}

TextParams ReferenceTab::ModelName(int row, std::string caption, Label* label,
                                   air::Text air::Aircraft::*field, InRecord record,
                                   air::Text air::Aircraft::*fs98Field) {
  const auto text = [this, field, fs98Field]() -> air::Text& {
    return doc().*(fs98Field != nullptr && doc().Version == air::kVersionFs98 ? fs98Field : field);
  };
  return {.at = {&framFileNames, {row, 1}},
          .caption = std::move(caption),
          .label = label,
          .versions = kByPage,
          .record = std::move(record),
          .shows = [text] { return ShownText(text()); },
          .rule = [text](const std::string& t) { text() = StoredText(t); }};
}

NumberParams ReferenceTab::ModuleId(int row, std::string caption, DocNumber field) {
  return {.at = {&framIdent, {row, 1}},
          .caption = std::move(caption),
          .field = field,
          .range = kAnyNumber,
          .versions = kByPage,
          .role = Role::kPlain,
          // No range and no message: a number that does not fit the field is not stored, which only
          // the box's refusal tells.
          .store = [this, field](double x) {
            if (StoredFits(air::codec::Whole{}, field, x))
              field.store(ctx_.doc, air::codec::Whole{}, x);
            else
              refuseStoring(kDoesNotFit);
          }};
}

CheckParams ReferenceTab::Option(Cell cell, std::string caption, DocNumber field, Versions versions,
                                 InRecord record) {
  return {.at = {&framConfigOptions, cell},
          .caption = std::move(caption),
          .field = field,
          .versions = versions,
          .record = std::move(record)};
}

CheckParams ReferenceTab::Opt0333Box(std::size_t i) {
  return Option({3 + static_cast<int>(i), 0},
                i == 0 ? "Option 0333a:" : "Option 0333b:", {&air::Aircraft::Opt0333, i}, kFs6);
}

CheckParams ReferenceTab::Opt0339Box(std::size_t i) {
  return Option({static_cast<int>(i), 2},
                i == 0 ? "Option 0339a:" : "Option 0339b:", {&air::Aircraft::Opt0339, i}, kFs98, {0x0339});
}

// Boxes 4 and 5 of the tank capacity rule, as plain signed numbers.
NumberParams ReferenceTab::OtherTank(std::size_t i) {
  return {.at = {&framUnused, {0, 1 + static_cast<int>(i)}},
          .caption = i == 0 ? "Rec0302 - Fuel:" : "",
          .field = {&air::Aircraft::TankCapOther, i},
          .range = kAnyNumber,
          .versions = kNotWexo,
          .role = Role::kPlain,
          .store = [this, i](double x) {
            if (!StoreTankCapacity(ctx_, calls_, 4 + i, x)) refuseStoring(ctx_.state.MessageText);
          }};
}

void ReferenceTab::ShowAirFileName() {
  txtAIRfileName.setText(ShownText(doc().AIRfileName.str()));
}

bool ReferenceTab::fillFileNames() {
  const air::Aircraft& a = doc();
  lblAIRfileName.setCaption("Air File:");
  lblSimpleModel.setCaption("Simple Model:");
  framFileNames.setVisible(a.Version != air::kVersionWexo);
  if (a.Version == air::kVersionWexo) return true;
  const bool fs98 = a.Version == air::kVersionFs98;
  txtAIRfileName.setShown(!fs6() || fs98);
  if (!fs6() || fs98) txtAIRfileName.fill();
  for (TextField* model : {&txtComplexModel, &txtSimpleModel, &txtCrashModel}) {
    model->setShown(fs6());
    if (fs6()) model->fill();
  }
  if (fs98) {
    lblAIRfileName.setCaption("Source Flight Model:");
    lblSimpleModel.setCaption("Ref 1300:");
    // The text of record 1300, which the box shows and stores; its label stays without it.
    txtSimpleModel.setVisible(a.Has1300);
    lblFileMsg.setCaption(kFs98FileMsg);
  } else if (fs6()) {
    lblFileMsg.setCaption(kFs95FileMsg);
  } else {
    lblFileMsg.setCaption(kFs5FileMsg);
  }
  return true;
}

bool ReferenceTab::fillPanelsetLabel() {
  const int v = doc().Version;
  lblPanelset.setCaption(v == air::kVersionFs98   ? " "
                         : v == air::kVersionFs95 ? "in Panelset.FS6"
                                                  : "in Panelset.FS5");
  return true;
}

bool ReferenceTab::fillIdentification() {
  const int v = doc().Version;
  const bool fs5OrWexo = v <= air::kVersionWexo;
  for (NumberField* id : {&txtComplexModID, &txtSimpleModID, &txtCrashModID, &txtDynModID, &txtPerfModID}) {
    const bool models = id != &txtDynModID && id != &txtPerfModID;
    id->setShown(fs5OrWexo && !(models && v == air::kVersionWexo));
    if (fs5OrWexo) id->fill();
  }
  lblIDwarning.setVisible(fs5OrWexo);
  return true;
}

bool ReferenceTab::fillOtherPagesOptions() {
  const int v = doc().Version;
  if (v < air::kVersionFs95) return true;  // the avionics panel is hidden then
  const bool fs98 = v == air::kVersionFs98;
  for (CheckField* box : chkOpt0329) {
    box->setVisible(fs98);
    if (fs98) box->fill();
  }
  if (fs98 && chkOpt1004 != nullptr) chkOpt1004->fill();
  return true;
}

void ReferenceTab::regNumChanged(const std::string& text) {
  air::Aircraft& a = doc();
  if (fs6()) {
    a.RegNum = StoredText(text);
    return;
  }
  if (text.size() > 7) {
    ctx_.state.MessageText = kRegNumTruncated;
    air::ShowWarning(ctx_.host, ctx_.state.MessageText);
  }
  a.Fs5RegNum = text.substr(0, 7) + '\0';
}

void ReferenceTab::pnlCodeChanged(double x) {
  air::Aircraft& a = doc();
  const int code = air::RoundHalfEven<int>(x);
  if (a.Version == air::kVersionWexo) {
    a.PnlIndex = code;
    calls_.ChoosePanelRow(code);
    return;
  }
  a.PnlCode = static_cast<int16_t>(code);
  txtPnlAscii.setText(CharacterOf(code));
  calls_.ChoosePanelRow(code - 48);
}

}  // namespace editor
