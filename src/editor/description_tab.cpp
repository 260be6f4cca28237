#include "editor/description_tab.h"

#include <string>
#include <vector>

#include "air/flow/messages.h"
#include "air/format/panel_index.h"
#include "air/format/version_text.h"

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
// Runs parallel to kFs98List, so both must keep the same 25 rows in the same order. Row 11, code
// 59, has no character in the list and reads "invalid" here.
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
// Parallel to kFs95List row for row, with "invalid" again at row 11.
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

// Indexed by PnlIndex. FlightModelName also returns the last entry for an index outside the table,
// so a new model has to go in before "error".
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

// The reference points into the constant table and stays valid while the program runs. Index 3
// gives "Biplane (Camel)"; -1 and 13 both give "error".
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

// FS5 and WEXO share the nine-row list, which is also the fallback for any other version.
const std::vector<std::string>& PanelList(int version) {
  if (version == air::kVersionFs98) return kFs98List;
  if (version == air::kVersionFs95) return kFs95List;
  return kFs5List;
}

// The row counts from 0 and is not the panel code: for FS98, code 65 is row 17, "Jet.Light.1". A
// row outside the table gives an empty text, which also covers the FS5 and WEXO rows from 9 up.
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

}  // namespace

DescriptionTab::DescriptionTab(EditorContext ctx, ControlRegistry& registry, TabCalls& calls,
                               DescriptionLinks links)
    : TabPage(ctx, registry, "tabDescription", "&Description"), calls_(calls), links_(std::move(links)) {
  layOut();
  attachRules();
}

// Describes one WEXO line: i = 2 gives "Spec 3:" in grid row 2. Rows 0 to 7 are free for lines,
// since layOut puts the length note in row 8. The lambdas keep `this`, so they must not be called
// once the tab is gone.
TextParams DescriptionTab::PerfSpecLine(std::size_t i) {
  return {.at = {&framWEXOPerf, {static_cast<int>(i), 1}},
          .caption = "Spec " + std::to_string(i + 1) + ":",
          .versions = kWexo,
          .panelShows = true,
          .maxLength = 40,
          .shows = [this, i] { return ShownText(doc().PerfSpec[i].str()); },
          .rule = [this, i](const std::string& t) { doc().PerfSpec[i] = t; }};
}

// The field and caption tables are indexed unchecked, so i must be 0 to 2 and both must keep the
// same order. fillAutopilot depends on that order too: box 0 is the autopilot itself, boxes 1 and
// 2 are the vertical speed options.
CheckParams DescriptionTab::AutoPilotBox(std::size_t i) {
  static constexpr int32_t air::Aircraft::*kFields[] = {&air::Aircraft::AutoPilot, &air::Aircraft::ApVsHold,
                                                        &air::Aircraft::ApAutoThrottle};
  static const char* const kCaptions[] = {"AutoPilot:", "VS Hold:", "VS Opt:"};
  return {.at = {&frameAvionics, {0, 1 + static_cast<int>(i)}},
          .caption = kCaptions[i],
          .field = kFields[i],
          .versions = kByPage};
}

// Boxes 0 and 1 edit elements of the SelNav array, while box 2 has a field of its own and exists
// for FS98 only. Box 2 sits in column 4 because layOut gives columns 2 and 3 of that row to the
// Nav2 options.
CheckParams DescriptionTab::SelNavBox(std::size_t i) {
  static const char* const kCaptions[] = {"Nav1:", "Nav2:", "OMI:"};
  static constexpr Cell kCells[] = {{2, 0}, {2, 1}, {2, 4}};
  if (i == 2)
    return {.at = {&frameAvionics, kCells[i]},
            .caption = kCaptions[i],
            .field = &air::Aircraft::SelNavOmi,
            .versions = kFs98};
  return {.at = {&frameAvionics, kCells[i]}, .caption = kCaptions[i], .field = {&air::Aircraft::SelNav, i}};
}

CheckParams DescriptionTab::Opt0329Box(std::size_t i) {
  static const char* const kCaptions[] = {"AirSpd Hold:", "Mach Hold:", "AutoThrott:"};
  static constexpr Cell kCells[] = {{1, 2}, {1, 3}, {1, 1}};
  return {.at = {&frameAvionics, kCells[i]},
          .caption = kCaptions[i],
          .field = {&air::Aircraft::Opt0329, i},
          .versions = kByPage,
          .record = {0x0329}};
}

void DescriptionTab::layOut() {
  frame(page_, frameAircraft, "Aircraft", {1, 0, 1, 6});
  frame(page_, frameDesignedFor, "Designed for:", {2, 0, 1, 3});
  label(frameDesignedFor, lblPnlName, "Panel Code:", {6, 0});
  put(frameDesignedFor, cboPnlName, {6, 1}).hasTextPart = true;

  // The two "Performance Specs" panels share one place; the fill shows at most one.
  frame(page_, framF6Perf, "Performance Specs", {2, 3, 1, 3});
  label(framF6Perf, lblF6PerfSpec, "Specification:", {0, 0});
  frame(page_, framWEXOPerf, "Performance Specs", {2, 3, 1, 3});
  label(framWEXOPerf, lblPerfSpecNote, "(max 40 chars per line)", {8, 1});

  frame(page_, frameAvionics, "Avionics Options", {3, 0, 1, 6});
  const char* navCaptions[] = {"VOR/OBI", "RMI/HSI"};
  // Choosing one option clears the other only if both sit in the same container and carry the same
  // group key, so the two need this frame and this key in common.
  for (std::size_t i = 0; i < optNav2.size(); ++i) {
    optNav2[i].setCaption(navCaptions[i]);
    optNav2[i].setForeColor(colors::kDarkBlue);
    optNav2[i].group = "Nav2";
    put(frameAvionics, optNav2[i], {2, 2 + static_cast<int>(i)});
  }
}

void DescriptionTab::attachRules() {
  list(cboPnlName, [this](int row) { panelChosen(row); });
  // The numbering is reversed: option 0, VOR/OBI, stands for Nav2 = 1 and option 1, RMI/HSI, for
  // 0. fillNav2Options uses the same pairing, so change both together.
  option(optNav2[0], ctx_.doc.Nav2, int32_t{1});
  option(optNav2[1], ctx_.doc.Nav2, int32_t{0});
  clickWhileEditing(txtSimVer, [this] {
    ctx_.state.MessageText = kSimVerNote;
    air::ShowStatus(ctx_.host, ctx_.state.MessageText);
  });
  txtSimName.onDblClick = [this] {
    ctx_.state.MessageText = kDriverList;
    air::ShowStatus(ctx_.host, ctx_.state.MessageText);
  };
}

// Clearing and adding items fires no click, so a rebuild does not by itself store a panel code. It
// leaves no row chosen, and the list ignores a row it does not hold yet, so the row can be set
// only afterwards.
bool DescriptionTab::fillPanelList() {
  cboPnlName.clear();
  for (const std::string& entry : description::PanelList(doc().Version)) cboPnlName.addItem(entry);
  return true;
}

bool DescriptionTab::showPerfSpecPanels() {
  framF6Perf.setVisible(fs6());
  framWEXOPerf.setVisible(doc().Version == air::kVersionWexo);
  return true;
}

// WEXO keeps the chosen row itself in PnlIndex, so nothing is derived for it. For other versions
// the index is worked out afresh, and the result is false when PnlCode lies outside 48 to 72, the
// codes of rows 0 to 24.
bool DescriptionTab::derivePanelIndex() {
  air::Aircraft& a = doc();
  if (a.Version == air::kVersionWexo) return true;
  a.PnlIndex = air::DerivePanelIndex(a);
  if (a.PnlCode >= 48 && a.PnlCode <= 72) return true;
  // Only an FS98 file gets here. Nothing of the previous file may stay on show or be stored back by a
  // click, so the rest of the page says "error" and the avionics panel goes.
  txtFlightModel.setText(description::FlightModelName(a.PnlIndex));
  txtEngModel.setText("");
  txtPanelName.setText("");
  frameAvionics.setVisible(false);
  return false;
}

// The reverse of panelChosen: code 65 gives row 17. A code below 48 gives a negative row, for
// which PanelName returns an empty text.
int DescriptionTab::panelRowOf() const {
  const air::Aircraft& a = ctx_.doc;
  return a.Version == air::kVersionWexo ? a.PnlIndex : a.PnlCode - 48;
}

bool DescriptionTab::showAvionicsPanel() {
  const bool fs6Avionics = doc().Version >= air::kVersionFs95;
  frameAvionics.setVisible(fs6Avionics);
  return fs6Avionics;
}

// Disables and hides first, then brings back what the file supports, so that no state of the
// previous file remains. With neither record 1200 nor 1202 the first box stays disabled and
// unchecked; FS95 gets only that box, FS98 all three.
bool DescriptionTab::fillAutopilot() {
  const air::Aircraft& a = doc();
  for (CheckBox& c : chkAutoPilot) c.setEnabled(false);
  chkAutoPilot[1].setVisible(false);
  chkAutoPilot[2].setVisible(false);
  lblFpm.setVisible(false);
  txtVS_ROC.setVisible(false);
  if (!a.Has1200 && !a.Has1202) {
    chkAutoPilot[0].setValue(CheckBox::kUnchecked);
    return true;
  }
  if (a.Version != air::kVersionFs98) {
    chkAutoPilot[0].setEnabled(true);
    chkAutoPilot[0].fill();
    return true;
  }
  for (CheckField& c : chkAutoPilot) {
    c.setEnabled(true);
    c.setVisible(true);
    c.fill();
  }
  // The vertical speed value is brought back only while the hold is switched on; otherwise it
  // stays hidden from the reset above.
  if (a.ApVsHold != 0) {
    txtVS_ROC.setShown(true);
    txtVS_ROC.fill();
  }
  return true;
}

// The pair is shown only when the second SelNav entry is set. When it is not, the options are
// hidden and keep their last choice. Any nonzero Nav2 selects option 0.
bool DescriptionTab::fillNav2Options() {
  const air::Aircraft& a = doc();
  const bool nav2 = a.SelNav[1] != 0;
  for (OptionButton& o : optNav2) o.setVisible(nav2);
  if (nav2) optNav2[a.Nav2 != 0 ? 0 : 1].setValue(true);
  return true;
}

// A null entry is skipped. A copy that already shows the name fires no change, so repeating the
// call sets off no further rules.
void DescriptionTab::setTitleCopies(const std::string& name) {
  for (TextBox* copy : links_.titleCopies) {
    if (copy != nullptr) copy->setText(name);
  }
}

void DescriptionTab::numEnginesChanged() {
  calls_.RefreshThrustTotal();
  calls_.RefillEngines();
}

// The copies get the name as read back from the document, so they show what was really stored. In
// FS5 and WEXO a name of 30 characters or more brings up the error, and its first 29 are stored
// all the same.
void DescriptionTab::craftNameChanged(const std::string& text) {
  air::Aircraft& a = doc();
  if (a.Version > air::kVersionWexo) {
    a.CraftName = StoredText(text);
    setTitleCopies(ShownText(a.CraftName));
    return;
  }
  if (text.size() >= 30) {
    ctx_.state.MessageText = kNameTooLong;
    air::ShowDataError(ctx_.host, ctx_.state.MessageText);
  }
  a.Fs5CraftName = StoredText(text.substr(0, 29));
  setTitleCopies(ShownText(a.Fs5CraftName.str()));
}

void DescriptionTab::descriptionChanged(const std::string& text) {
  air::Aircraft& a = doc();
  if (a.Version > air::kVersionWexo) {
    a.Description = StoredText(text);
  } else if (text.size() < 255) {
    a.Fs5Description = StoredText(text);
  } else {
    // Not cut as the name is: nothing of it is stored.
    ctx_.state.MessageText = kDescriptionTooLong;
    txtDescription.setRefusal(ctx_.state.MessageText);
    air::ShowDataError(ctx_.host, ctx_.state.MessageText);
  }
}

// WEXO stores the row as it is, the others as a code: row 17 becomes 65, shown as "65" and as the
// character "A". The document is updated before any box is set, because setting a text runs that
// box's rule at once and the rule must find the new value.
void DescriptionTab::panelChosen(int row) {
  air::Aircraft& a = doc();
  if (a.Version == air::kVersionWexo) {
    a.PnlIndex = row;
    txtPanelName.setText(description::PanelName(a.Version, row));
    if (links_.pnlCode != nullptr) links_.pnlCode->setText(std::to_string(row));
    return;
  }
  a.PnlCode = static_cast<int16_t>(row + 48);
  txtPanelName.setText(description::PanelName(a.Version, row));
  if (links_.pnlCode != nullptr) links_.pnlCode->setText(std::to_string(a.PnlCode));
  if (links_.pnlAscii != nullptr) links_.pnlAscii->setText(std::string(1, static_cast<char>(a.PnlCode)));
}

}  // namespace editor
