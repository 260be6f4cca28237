// The Reference page: the references that tie the dynamics to other files and to the simulator (the
// visual model and source air file names, the registration, the panel code, the module
// identifiers), the FS6 configuration options, and the two fuel values of record 0302 whose use is
// not known. Its fill is the last of the six; it also sets three FS98 avionics boxes of the
// Description page and the FS98 steering box of the General page.
#pragma once

#include <array>
#include <string>

#include "editor/fuel_tanks.h"
#include "editor/tab_calls.h"
#include "editor/tab_page.h"

namespace editor {

class ReferenceTab : public TabPage {
 public:
  ReferenceTab(EditorContext ctx, ControlRegistry& registry, TabCalls& calls);

  // The rows below, in their order.
  void FillTab5(int srcFormat) { FillRows(srcFormat); }

  // After the save of an FS5 aircraft: the air-file-name box shows the name the save gave it.
  void ShowAirFileName();

  // Description chkOpt0329(0) .. (2) and General chkOpt1004, linked by Tabs.
  std::array<CheckField*, 3> chkOpt0329{};
  CheckField* chkOpt1004 = nullptr;

  TextBox txtFileTitle{MemberName("txtFileTitle", 5)};
  Frame framFileNames{"framFileNames"};
  Frame framIdent{"framIdent"};
  Frame framConfigOptions{"framConfigOptions"};
  Frame framUnused{"framUnused"};
  Label lblAIRfileName{"lblAIRfileName"};
  Label lblSimpleModel{MemberName("lblSimpleID", 6)};
  Label lblFileMsg{"lblFileMsg"};
  Label lblPnlCode{"lblPnlCode"};
  Label lblPanelset{MemberName("lblTab5", 1)};
  Label lblIDwarning{"lblIDwarning"};
  Label lblOptNote{"lblOptNote"};
  Label lblUnusedNote{"lblUnusedNote"};

  // "File Names": shown, captioned and filled by the step after them. The .MDL name boxes are
  // txtComplexID(6), txtSimpleID(6) and txtCrashID(6).
  TextField txtAIRfileName{
      *this,
      "txtAIRfileName",
      {.at = {&framFileNames, {0, 1}},
       .caption = "Air File:",
       .label = &lblAIRfileName,
       .versions = kByPage,
       .readOnly = true,
       .shows = [this] { return ShownText(fs6() ? doc().SourceName.str() : doc().AIRfileName.str()); }}};
  TextField txtComplexModel{*this, MemberName("txtComplexID", 6),
                            ModelName(1, "Textured Model:", nullptr, &air::Aircraft::ComplexModel)};
  TextField txtSimpleModel{*this, MemberName("txtSimpleID", 6),
                           ModelName(2, "Simple Model:", &lblSimpleModel, &air::Aircraft::SimpleModel,
                                     {{0x0102, kFs95}, {0x1300, kFs98}}, &air::Aircraft::Rec1300Text)};
  TextField txtCrashModel{*this, MemberName("txtCrashID", 6),
                          ModelName(3, "Crash Model:", nullptr, &air::Aircraft::CrashModel, {0x0103})};
  FillStep fileNames{*this, [this] { return fillFileNames(); }};

  // "Identification Codes".
  TextField txtRegNum{
      *this,
      "txtRegNum",
      {.at = {&framIdent, {0, 1, 1, 4}},
       .caption = "Registration:",
       .versions = kNotWexo,
       .shows = [this] { return ShownText(fs6() ? doc().RegNum.str() : doc().Fs5RegNum.str()); },
       .rule = [this](const std::string& t) { regNumChanged(t); }}};
  FillStep panelsetLabel{*this, [this] { return fillPanelsetLabel(); }};
  NumberField txtPnlCode{
      *this,
      "txtPnlCode",
      {.at = {&framIdent, {1, 1}},
       .caption = "Panel Code:",
       .label = &lblPnlCode,
       .field = &air::Aircraft::PnlCode,
       .range = {48, 72},
       .forms = {{.versions = kWexo, .field = &air::Aircraft::PnlIndex, .range = Range{0, 8}}},
       .record = {{0x1000}, {0x1101}},
       .role = Role::kPlain,
       .store = [this](double x) { pnlCodeChanged(x); }}};
  TextField txtPnlAscii{*this,
                        "txtPnlAscii",
                        {.at = {&framIdent, {1, 3}},
                         .caption = "=",
                         .unitLabel = &lblPanelset,
                         .versions = kNotWexo,
                         .readOnly = true,
                         .align = Align::kCenter,
                         .shows = [this] { return CharacterOf(doc().PnlCode); }}};
  // The five identification numbers: shown and filled by the step after them.
  NumberField txtComplexModID{*this, MemberName("txtComplexID", 5),
                              ModuleId(2, "Complex ModID:", DocNumber(&air::Aircraft::ComplexID))};
  NumberField txtSimpleModID{*this, MemberName("txtSimpleID", 5),
                             ModuleId(3, "Simple ModID:", DocNumber(&air::Aircraft::SimpleID))};
  NumberField txtCrashModID{*this, MemberName("txtCrashID", 5),
                            ModuleId(4, "Crash ModID:", DocNumber(&air::Aircraft::CrashID))};
  NumberField txtDynModID{*this, "txtDynModID", ModuleId(5, "Dynamics ModID:", DynamicsModuleId())};
  NumberField txtPerfModID{*this, "txtPerfModID", ModuleId(6, "PerfSpecs ModID:", PerfSpecsModuleId())};
  FillStep identification{*this, [this] { return fillIdentification(); }};

  // "FS6.x Config Options": the options of both FS6 versions in the first column.
  FillStep configPanel{*this, [this] {
                         framConfigOptions.setVisible(ctx_.doc.Version >= air::kVersionFs95);
                         return true;
                       }};
  CheckField chkOpt0105{*this, "chkOpt0105",
                        Option({0, 1}, "Option 0105:", &air::Aircraft::Opt0105, kFs98, {0x0105})};
  CheckField chkOpt0319{*this, "chkOpt0319", Option({0, 0}, "Option 0319:", &air::Aircraft::Opt0319, kFs6)};
  CheckField chkOpt0322{*this, "chkOpt0322",
                        Option({1, 0}, "Option 0322:", &air::Aircraft::Opt0322, kFs6, {0x0322})};
  CheckField chkOpt0323{*this, "chkOpt0323",
                        Option({1, 1}, "Carb Heat:", &air::Aircraft::Opt0323, kFs98, {0x0323})};
  CheckField chkOpt0324{*this, "chkOpt0324",
                        Option({2, 1}, "Pitot Heat:", &air::Aircraft::Opt0324, kFs98, {0x0324})};
  // Display-only.
  CheckField chkOpt0325{*this, "chkOpt0325",
                        Option({3, 1}, "Option 0325a:", &air::Aircraft::Opt0325, kFs98, {0x0325})};
  CheckField chkOpt0331{*this, "chkOpt0331", Option({2, 0}, "Option 0331:", &air::Aircraft::Opt0331, kFs6)};
  ControlGroup<CheckField, 2> chkOpt0333{"chkOpt0333", [this](std::size_t i, std::string name) {
                                           return CheckField(*this, std::move(name), Opt0333Box(i));
                                         }};
  CheckField chkOpt0338{*this, "chkOpt0338",
                        Option({4, 1}, "Option 0338:", &air::Aircraft::Opt0338, kFs98, {0x0338})};
  ControlGroup<CheckField, 2> chkOpt0339{"chkOpt0339", [this](std::size_t i, std::string name) {
                                           return CheckField(*this, std::move(name), Opt0339Box(i));
                                         }};
  CheckField chkOpt0340{*this, MemberName("chkOpt0340", 0),
                        Option({2, 2}, "Option 0340a:", {&air::Aircraft::Opt0340, 0}, kFs98, {0x0340})};
  CheckField chkOpt0344{*this, "chkOpt0344",
                        Option({3, 2}, "Option 0344:", &air::Aircraft::Opt0344, kFs98, {0x0344})};
  FillStep otherPagesOptions{*this, [this] { return fillOtherPagesOptions(); }};

  // "Unused ?": no WEXO file has these tanks.
  FillStep unusedPanel{*this, [this] {
                         framUnused.setVisible(ctx_.doc.Version != air::kVersionWexo);
                         return true;
                       }};
  NumberField txtTankCapOther1{*this, MemberName("txtTankCap", 4), OtherTank(0)};
  NumberField txtTankCapOther2{*this, MemberName("txtTankCap", 5), OtherTank(1)};

 private:
  air::Aircraft& doc() { return ctx_.doc; }
  bool fs6() const { return ctx_.doc.Version > air::kVersionWexo; }
  // The character whose code is a panel code; none for a number that is no character code.
  static std::string CharacterOf(int code);
  // The module identifiers that are one field in a WEXO file and another in an FS5 file.
  static DocNumber DynamicsModuleId();
  static DocNumber PerfSpecsModuleId();

  // A .MDL name box; an FS98 file may keep another text in its place.
  TextParams ModelName(int row, std::string caption, Label* label, air::Text air::Aircraft::*field,
                       InRecord record = {}, air::Text air::Aircraft::*fs98Field = nullptr);
  NumberParams ModuleId(int row, std::string caption, DocNumber field);
  CheckParams Option(Cell cell, std::string caption, DocNumber field, Versions versions,
                     InRecord record = {});
  CheckParams Opt0333Box(std::size_t i);
  CheckParams Opt0339Box(std::size_t i);
  NumberParams OtherTank(std::size_t i);

  void layOut();
  bool fillFileNames();
  bool fillPanelsetLabel();
  bool fillIdentification();
  bool fillOtherPagesOptions();
  void regNumChanged(const std::string& text);
  void pnlCodeChanged(double x);

  TabCalls& calls_;
};

}  // namespace editor
