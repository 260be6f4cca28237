#include "editor/description_tab.h"

#include <string>
#include <vector>

#include "air/messages.h"
#include "air/panel_index.h"
#include "air/version_text.h"

namespace editor {
namespace description {
namespace {

// Row r of the FS6 tables is panel code 48 + r; the list entry starts with that character.
const std::vector<std::string> kFs98List = {
    "0 (48)  C182",   "1 (49)  Schw",   "2 (50)  LJ45",  "3 (51)  Sopw",  "4 (52)  E300",
    "5 (53)  B737",   "6 (54)  ----",   "7 (55)  ----",  "8 (56)  ----",  "9 (57)  ----",
    ": (58)  ----",   "  (59) ----",    "< (60)  ----",  "= (61)  ----",  "> (62)  Recip2",
    "? (63)  Recip3", "@ (64)  Recip4", "A (65)  LJet1", "B (66)  LJet2", "C (67)  LJet3",
    "D (68)  LJet4",  "E (69)  HJet1",  "F (70)  HJet2", "G (71)  HJet3", "H (72)  Hjet4",
};
const std::vector<std::string> kFs98Names = {
    "Recip.xx.1 ",    "Schweizr    ",   "Lear45      ",  "SopCamel    ",  "Extra300    ",
    "B737_400    ",   "custom      ",   "custom      ",  "custom      ",  "custom      ",
    "custom      ",   "invalid    ",    "custom      ",  "custom      ",  "Recip.xx.2    ",
    "Recip.xx.3    ", "Recip.xx.4    ", "Jet.Light.1  ", "Jet.Light.2  ", "Jet.Light.3  ",
    "Jet.Light.4  ",  "Jet.Heavy.1  ",  "Jet.Heavy.2  ", "Jet.Heavy.3  ", "Jet.Heavy.4  ",
};
const std::vector<std::string> kFs95List = {
    "0 (48)  CESS", "1 (49)  SCHW", "2 (50)  LEAR", "3 (51)  SOPW", "4 (52)  EXTR",
    "5 (53)  B737", "6 (54)  user", "7 (55)  user", "8 (56)  user", "9 (57)  user",
    ": (58)  user", "  (59) ----",  "< (60)  user", "= (61)  user", "> (62)  REC2",
    "? (63)  REC3", "@ (64)  REC4", "A (65)  LJE1", "B (66)  LJE2", "C (67)  LJE3",
    "D (68)  LJE4", "E (69)  BJE1", "F (70)  BJE2", "G (71)  BJE3", "H (72)  BJE4",
};
const std::vector<std::string> kFs95Names = {
    "Cessna182",    "Glider",       "Learjet",      "Sopwith Camel", "Extra300",   "Boeing737",  "custom ",
    "custom ",      "custom ",      "custom ",      "custom ",       "invalid",    "custom ",    "custom ",
    "2-eng Recip",  "3-eng Recip",  "4-eng Recip",  "1-eng Lear",    "2-eng Lear", "3-eng Lear", "4-eng Lear",
    "1-eng Boeing", "2-eng Boeing", "3-eng Boeing", "4-eng Boeing",
};
const std::vector<std::string> kFs5List = {"0   CESN", "1   SCHW", "2   LEAR", "3   SOPW",  "4   CESN",
                                           "5   LEAR", "6   SCHW", "7   JETn", "8   RECIPn"};
// Rows 9 to 24 of the FS5 and WEXO name table are empty.
const std::vector<std::string> kFs5Names = {"Cessna182",    "Glider",       "Learjet",
                                            "Sop.Camel",    "Exper.Cessna", "Exper.Jet",
                                            "Exper.Glider", "custom Jet",   "custom Recip"};

const std::vector<std::string> kFlightModels = {"SmallProp (Cessna)",
                                                "Glider",
                                                "SmallJet (Learjet)",
                                                "Biplane (Camel)",
                                                "Exp.SmallProp",
                                                "BigJet (B-737)",
                                                "Exp.Glider",
                                                "Jet Fighter (F-18)",
                                                "BigProp (DC-3)",
                                                "FuelInj (Extra300)",
                                                "unknown prop",
                                                "unknown jet",
                                                "error"};

const std::string kEmpty;

}  // namespace

const std::string& FlightModelName(int pnlIndex) {
  if (pnlIndex < 0 || pnlIndex >= static_cast<int>(kFlightModels.size())) return kFlightModels.back();
  return kFlightModels[static_cast<std::size_t>(pnlIndex)];
}

std::string EngineTypeName(int engineType) {
  switch (engineType) {
    case 0:
      return "Reciprocating";
    case 1:
      return "Jet";
    case 2:
      return "(none)";
    case 3:
      return "Turboprop";
    default:
      return "??";  // only FS5 and WEXO files can hold other codes
  }
}

const std::vector<std::string>& PanelList(int version) {
  if (version == air::kVersionFs98) return kFs98List;
  if (version == air::kVersionFs95) return kFs95List;
  return kFs5List;
}

std::string PanelName(int version, int row) {
  const std::vector<std::string>& names = version == air::kVersionFs98   ? kFs98Names
                                          : version == air::kVersionFs95 ? kFs95Names
                                                                         : kFs5Names;
  if (row < 0 || row >= static_cast<int>(names.size())) return kEmpty;
  return names[static_cast<std::size_t>(row)];
}

}  // namespace description

namespace {

constexpr const char* kSimVerNote =
    "1.  You cannot change the FS Version with Kelvaro.  Obtain the relevant free Microsoft "
    "Wexcraft Converter program to do this.\r\r"
    "     (each newer version uses a different file format, more flight parameters,\r"
    "      and different scalars for control inputs and stability).\r";
constexpr const char* kDriverList =
    "SIM001.FSO  is the driver used by FS5.0\r"
    "SIM002.FSO  is the driver used by FS5.0a and FS5.1\r"
    "Sim1        is the driver used by FS6.x (FS95 and FS98)\r"
    "SIMWEXO.FSO is the driver used by WEXO for FS5\r";
constexpr const char* kNameTooLong = "Maximum length in FS5 and WEXO is 29 characters";
constexpr const char* kDescriptionTooLong = "Maximum length in FS5 and WEXO is 254 characters";

// A stored text as a box shows it: up to its first zero character.
std::string Shown(const std::string& stored) {
  return stored.substr(0, stored.find('\0'));
}

// Removes trailing space characters only.
std::string TrimRight(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

void ReadOnlyIdentification(TextBox& box) {
  box.readOnly = true;
  box.alignment = Align::kCenter;
  box.setForeColor(colors::kGreen);
}

}  // namespace

DescriptionTab::DescriptionTab(EditorContext ctx, ControlRegistry& registry, DescriptionLinks links)
    : TabPage(ctx, registry, "tabDescription", "&Description"), links_(std::move(links)) {
  layOut();
  attachRules();
}

void DescriptionTab::layOut() {
  label(page_, lblFileName, "File Name:", {0, 0});
  ReadOnlyIdentification(put(page_, txtFileName, {0, 1, 1, 3}));
  label(page_, lblFileLen, "Size:", {0, 4});
  ReadOnlyIdentification(put(page_, txtFileLen, {0, 5}));

  frame(page_, frameAircraft, "Aircraft", {1, 0, 1, 6});
  label(frameAircraft, lblCraftName, "Name:", {0, 0});
  put(frameAircraft, txtCraftName, {0, 1});
  label(frameAircraft, lblDescription, "Description:", {1, 0});
  put(frameAircraft, txtDescription, {1, 1}).multiLine = true;

  frame(page_, frameDesignedFor, "Designed for:", {2, 0, 1, 3});
  label(frameDesignedFor, lblSimVer, "FS Version:", {0, 0});
  ReadOnlyIdentification(put(frameDesignedFor, txtSimVer, {0, 1}));
  label(frameDesignedFor, lblSimName, "Simulator:", {1, 0});
  ReadOnlyIdentification(put(frameDesignedFor, txtSimName, {1, 1}));
  label(frameDesignedFor, lblFlightModel, "Flight Model:", {2, 0});
  ReadOnlyIdentification(put(frameDesignedFor, txtFlightModel, {2, 1}));
  label(frameDesignedFor, lblEngModel, "Engine Type:", {3, 0});
  ReadOnlyIdentification(put(frameDesignedFor, txtEngModel, {3, 1}));
  label(frameDesignedFor, lblNumEngines, "Engines", {4, 0});
  put(frameDesignedFor, txtNumEngines, {4, 1});
  txtNumEngines.setForeColor(colors::kGreen);
  txtNumEngines.alignment = Align::kRight;
  label(frameDesignedFor, lblPanelName, "Panel Type:", {5, 0});
  ReadOnlyIdentification(put(frameDesignedFor, txtPanelName, {5, 1}));
  label(frameDesignedFor, lblPnlName, "Panel Code:", {6, 0});
  put(frameDesignedFor, cboPnlName, {6, 1}).hasTextPart = true;

  // The two "Performance Specs" panels share one place; the fill shows at most one.
  frame(page_, framF6Perf, "Performance Specs", {2, 3, 1, 3});
  label(framF6Perf, lblF6PerfSpec, "Specification:", {0, 0});
  put(framF6Perf, txtF6PerfSpec, {1, 0}).multiLine = true;
  frame(page_, framWEXOPerf, "Performance Specs", {2, 3, 1, 3});
  for (std::size_t i = 0; i < txtPerfSpec.size(); ++i) {
    const int row = static_cast<int>(i);
    label(framWEXOPerf, lblPerfSpec[i], "Spec " + std::to_string(i + 1) + ":", {row, 0});
    put(framWEXOPerf, txtPerfSpec[i], {row, 1}).maxLength = 40;
  }
  label(framWEXOPerf, lblPerfSpecNote, "(max 40 chars per line)", {8, 1});

  frame(page_, frameAvionics, "Avionics Options", {3, 0, 1, 6});
  const auto box = [this](CheckBox& c, const char* caption, Cell cell) {
    c.setCaption(caption);
    c.setForeColor(colors::kDarkBlue);
    put(frameAvionics, c, cell);
  };
  box(chkLandMe, "Land Me:", {0, 0});
  box(chkAutoPilot[0], "AutoPilot:", {0, 1});
  box(chkAutoPilot[1], "VS Hold:", {0, 2});
  box(chkAutoPilot[2], "VS Opt:", {0, 3});
  put(frameAvionics, txtVS_ROC, {0, 4}).alignment = Align::kRight;
  txtVS_ROC.setForeColor(colors::kBlue);
  label(frameAvionics, lblFpm, "fpm", {0, 5});
  box(chkOpt0329[2], "AutoThrott:", {1, 1});
  box(chkOpt0329[0], "AirSpd Hold:", {1, 2});
  box(chkOpt0329[1], "Mach Hold:", {1, 3});
  box(chkSelNav[0], "Nav1:", {2, 0});
  box(chkSelNav[1], "Nav2:", {2, 1});
  const char* navCaptions[] = {"VOR/OBI", "RMI/HSI"};
  for (std::size_t i = 0; i < optNav2.size(); ++i) {
    optNav2[i].setCaption(navCaptions[i]);
    optNav2[i].setForeColor(colors::kDarkBlue);
    optNav2[i].group = "Nav2";
    put(frameAvionics, optNav2[i], {2, 2 + static_cast<int>(i)});
  }
  box(chkSelNav[2], "OMI:", {2, 4});
}

void DescriptionTab::attachRules() {
  air::Aircraft& doc = ctx_.doc;
  text(txtCraftName, [this](const std::string& t) { craftNameChanged(t); });
  text(txtDescription, [this](const std::string& t) { descriptionChanged(t); });
  text(txtF6PerfSpec, [this](const std::string& t) { ctx_.doc.F6PerfSpec = TrimRight(t) + '\0'; });
  for (std::size_t i = 0; i < txtPerfSpec.size(); ++i) {
    text(txtPerfSpec[i], [this, i](const std::string& t) { ctx_.doc.PerfSpec[i] = t; });
  }
  numeric(txtNumEngines, {.lo = 0, .hi = 4, .store = whole16(doc.NumEngines), .after = [this] {
                            if (links_.afterNumEngines) links_.afterNumEngines();
                          }});
  list(cboPnlName, [this](int row) { panelChosen(row); });
  numeric(txtVS_ROC, {.lo = 0, .hi = 32767, .store = scaled32(doc.VS_ROC, 65536)});

  check(chkLandMe, doc.LandMe);
  check(chkAutoPilot[0], doc.AutoPilot);
  check(chkAutoPilot[1], doc.ApVsHold);
  check(chkAutoPilot[2], doc.ApAutoThrottle);
  check(chkSelNav[0], doc.SelNav[0]);
  check(chkSelNav[1], doc.SelNav[1]);
  check(chkSelNav[2], doc.SelNavOmi);
  for (std::size_t i = 0; i < chkOpt0329.size(); ++i) check(chkOpt0329[i], doc.Opt0329[i]);
  option(optNav2[0], doc.Nav2, int32_t{1});
  option(optNav2[1], doc.Nav2, int32_t{0});

  clickWhileEditing(txtSimVer, [this] {
    ctx_.state.MessageText = kSimVerNote;
    air::ShowStatus(ctx_.host, ctx_.state.MessageText);
  });
  txtSimName.onDblClick = [this] {
    ctx_.state.MessageText = kDriverList;
    air::ShowStatus(ctx_.host, ctx_.state.MessageText);
  };
}

void DescriptionTab::FillTab0(int srcFormat) {
  air::Aircraft& doc = ctx_.doc;
  const bool fs6 = srcFormat > air::kVersionWexo;
  const bool wexo = srcFormat == air::kVersionWexo;

  cboPnlName.clear();
  for (const std::string& entry : description::PanelList(srcFormat)) cboPnlName.addItem(entry);

  txtFileName.setText(ctx_.state.AirFilePath);
  txtFileLen.setText(format(doc.AirFileLength, "#,##0") + " bytes");
  txtSimVer.setText("??");
  txtSimVer.setText(air::VersionText(srcFormat));
  txtSimName.setText(Shown(fs6 ? doc.SimName : doc.Fs5SimName.str()));
  txtNumEngines.setText(std::to_string(doc.NumEngines));
  const std::string name = Shown(fs6 ? doc.CraftName : doc.Fs5CraftName.str());
  txtCraftName.setText(name);
  setTitleCopies(name);
  txtDescription.setText(Shown(fs6 ? doc.Description : doc.Fs5Description.str()));

  if (fs6) txtF6PerfSpec.setText(Shown(doc.F6PerfSpec));
  if (wexo) {
    for (std::size_t i = 0; i < txtPerfSpec.size(); ++i) txtPerfSpec[i].setText(doc.PerfSpec[i].str());
  }
  framF6Perf.setVisible(fs6);
  framWEXOPerf.setVisible(wexo);

  if (!wexo) {
    doc.PnlIndex = air::DerivePanelIndex(doc);
    if (doc.PnlCode < 48 || doc.PnlCode > 72) {
      // Only an FS98 file gets here. Nothing of the previous file may stay on show or be stored back
      // by a click, so the rest of the page says "error" and the avionics panel goes.
      txtFlightModel.setText(description::FlightModelName(doc.PnlIndex));
      txtEngModel.setText("");
      txtPanelName.setText("");
      frameAvionics.setVisible(false);
      return;
    }
  }
  txtFlightModel.setText(description::FlightModelName(doc.PnlIndex));
  txtEngModel.setText(description::EngineTypeName(doc.EngineType));
  const int row = wexo ? doc.PnlIndex : doc.PnlCode - 48;
  cboPnlName.setListIndex(row);  // a row the 9-entry list lacks stays unchosen
  txtPanelName.setText(description::PanelName(srcFormat, row));
  fillAvionics(srcFormat);
}

void DescriptionTab::fillAvionics(int version) {
  const air::Aircraft& doc = ctx_.doc;
  if (version < air::kVersionFs95) {
    frameAvionics.setVisible(false);
    return;
  }
  frameAvionics.setVisible(true);
  FillCheck(chkLandMe, doc.LandMe);

  for (CheckBox& c : chkAutoPilot) c.setEnabled(false);
  chkAutoPilot[1].setVisible(false);
  chkAutoPilot[2].setVisible(false);
  lblFpm.setVisible(false);
  txtVS_ROC.setVisible(false);
  const bool fs98 = version == air::kVersionFs98;
  if (doc.Has1200 || doc.Has1202) {
    if (fs98) {
      for (CheckBox& c : chkAutoPilot) {
        c.setEnabled(true);
        c.setVisible(true);
      }
      FillCheck(chkAutoPilot[0], doc.AutoPilot);
      FillCheck(chkAutoPilot[1], doc.ApVsHold);
      FillCheck(chkAutoPilot[2], doc.ApAutoThrottle);
      if (doc.ApVsHold != 0) {
        lblFpm.setVisible(true);
        txtVS_ROC.setVisible(true);
        txtVS_ROC.setText(format(doc.VS_ROC / 65536.0, "#,##0"));
      }
    } else {
      chkAutoPilot[0].setEnabled(true);
      FillCheck(chkAutoPilot[0], doc.AutoPilot);
    }
  } else {
    chkAutoPilot[0].setValue(CheckBox::kUnchecked);
  }

  FillCheck(chkSelNav[0], doc.SelNav[0]);
  FillCheck(chkSelNav[1], doc.SelNav[1]);
  chkSelNav[2].setVisible(fs98);
  if (fs98) FillCheck(chkSelNav[2], doc.SelNavOmi);

  const bool nav2 = doc.SelNav[1] != 0;
  for (OptionButton& o : optNav2) o.setVisible(nav2);
  if (nav2) optNav2[doc.Nav2 != 0 ? 0 : 1].setValue(true);
}

void DescriptionTab::setTitleCopies(const std::string& name) {
  for (TextBox* copy : links_.titleCopies) {
    if (copy != nullptr) copy->setText(name);
  }
}

void DescriptionTab::craftNameChanged(const std::string& text) {
  air::Aircraft& doc = ctx_.doc;
  if (doc.Version > air::kVersionWexo) {
    doc.CraftName = TrimRight(text) + '\0';
    setTitleCopies(Shown(doc.CraftName));
    return;
  }
  if (text.size() >= 30) {
    ctx_.state.MessageText = kNameTooLong;
    air::ShowDataError(ctx_.host, ctx_.state.MessageText);
  }
  doc.Fs5CraftName = TrimRight(text.substr(0, 29)) + '\0';
  setTitleCopies(Shown(doc.Fs5CraftName.str()));
}

void DescriptionTab::descriptionChanged(const std::string& text) {
  air::Aircraft& doc = ctx_.doc;
  if (doc.Version > air::kVersionWexo) {
    doc.Description = TrimRight(text) + '\0';
  } else if (text.size() < 255) {
    doc.Fs5Description = TrimRight(text) + '\0';
  } else {
    ctx_.state.MessageText = kDescriptionTooLong;
    air::ShowDataError(ctx_.host, ctx_.state.MessageText);
  }
}

void DescriptionTab::panelChosen(int row) {
  air::Aircraft& doc = ctx_.doc;
  if (doc.Version == air::kVersionWexo) {
    doc.PnlIndex = row;
    txtPanelName.setText(description::PanelName(doc.Version, row));
    if (links_.pnlCode != nullptr) links_.pnlCode->setText(std::to_string(row));
    return;
  }
  doc.PnlCode = static_cast<int16_t>(row + 48);
  txtPanelName.setText(description::PanelName(doc.Version, row));
  if (links_.pnlCode != nullptr) links_.pnlCode->setText(std::to_string(doc.PnlCode));
  if (links_.pnlAscii != nullptr) links_.pnlAscii->setText(std::string(1, static_cast<char>(doc.PnlCode)));
}

}  // namespace editor
