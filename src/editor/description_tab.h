// The Description page: what file is open and what aircraft it holds, the simulator it was made
// for, the panel, the performance figures and the FS6 avionics options.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "editor/tab_calls.h"
#include "editor/tab_page.h"

namespace editor {

// The fixed texts of the page.
namespace description {
// Flight model by panel index 0..12; engine type by code 0..3.
const std::string& FlightModelName(int pnlIndex);
std::string EngineTypeName(int engineType);
// The panel list of a version (FS98, FS95, or the 9 entries of FS5 and WEXO).
const std::vector<std::string>& PanelList(int version);
// The panel name of a row 0..24 in the table of a version; empty outside the table.
std::string PanelName(int version, int row);
}  // namespace description

// The controls of other pages that the Description page writes into.
struct DescriptionLinks {
  std::array<TextBox*, 5> titleCopies{};  // txtFileTitle(1) .. txtFileTitle(5)
  TextBox* pnlCode = nullptr;             // Reference txtPnlCode
  TextBox* pnlAscii = nullptr;            // Reference txtPnlAscii
};

class DescriptionTab : public TabPage {
 public:
  DescriptionTab(EditorContext ctx, ControlRegistry& registry, TabCalls& calls, DescriptionLinks links);

  // The rows below, in their order.
  void FillTab0(int srcFormat) { FillRows(srcFormat); }

  // The panels, and the labels with names of their own.
  Frame frameAircraft{MemberName("Frame1", 0)};
  Frame frameDesignedFor{MemberName("Frame1", 1)};
  Frame framF6Perf{"framF6Perf"};
  Frame framWEXOPerf{"framWEXOPerf"};
  Frame frameAvionics{MemberName("Frame1", 2)};
  Label lblNumEngines{MemberName("lblTab3", 0)};
  Label lblF6PerfSpec{"lblF6PerfSpec"};
  Label lblPerfSpecNote{"lblPerfSpecNote"};
  Label lblFpm{"lblFpm"};
  Label lblPnlName{"lblPnlName"};
  ComboBox cboPnlName{"cboPnlName"};
  ControlGroup<OptionButton, 2> optNav2{"optNav2"};  // VOR/OBI, RMI/HSI

  // The rows, in the order of the fill.
  FillStep panelList{*this, [this] { return fillPanelList(); }};
  TextField txtFileName{*this, "txtFileName", Identification({&page_, {0, 1, 1, 3}}, "File Name:", [this] {
                          return state().AirFilePath;
                        })};
  TextField txtFileLen{*this, "txtFileLen", Identification({&page_, {0, 5}}, "Size:", [this] {
                         return format(doc().AirFileLength, "#,##0") + " bytes";
                       })};
  FillStep unknownVersion{*this, [this] {
                            txtSimVer.setText("??");
                            return true;
                          }};
  TextField txtSimVer{*this, "txtSimVer", Identification({&frameDesignedFor, {0, 1}}, "FS Version:", [this] {
                        return air::VersionText(doc().Version);
                      })};
  TextField txtSimName{*this, "txtSimName", Identification({&frameDesignedFor, {1, 1}}, "Simulator:", [this] {
                         return ShownText(fs6() ? doc().SimName.str() : doc().Fs5SimName.str());
                       })};
  NumberField txtNumEngines{*this,
                            "txtNumEngines",
                            {.at = {&frameDesignedFor, {4, 1}},
                             .caption = "Engines",
                             .label = &lblNumEngines,
                             .field = &air::Aircraft::NumEngines,
                             .range = {0, 4},
                             .role = Role::kIdentification,
                             .after = [this] { numEnginesChanged(); }}};
  TextField txtCraftName{
      *this,
      "txtCraftName",
      {.at = {&frameAircraft, {0, 1}},
       .caption = "Name:",
       .shows = [this] { return ShownText(fs6() ? doc().CraftName.str() : doc().Fs5CraftName.str()); },
       .rule = [this](const std::string& t) { craftNameChanged(t); }}};
  FillStep titleCopies{*this, [this] {
                         setTitleCopies(txtCraftName.text());
                         return true;
                       }};
  TextField txtDescription{*this,
                           "txtDescription",
                           {.at = {&frameAircraft, {1, 1}},
                            .caption = "Description:",
                            .multiLine = true,
                            .shows =
                                [this] {
                                  return fs6() ? ShownText(doc().Description)
                                               : air::Text(ShownText(doc().Fs5Description.str()));
                                },
                            .rule = [this](const std::string& t) { descriptionChanged(t); }}};
  TextField txtF6PerfSpec{*this,
                          "txtF6PerfSpec",
                          {.at = {&framF6Perf, {1, 0}},
                           .versions = kFs6,
                           .panelShows = true,
                           .multiLine = true,
                           .shows = [this] { return ShownText(doc().F6PerfSpec); },
                           .rule = [this](const std::string& t) { doc().F6PerfSpec = StoredText(t); }}};
  ControlGroup<TextField, 8> txtPerfSpec{"txtPerfSpec", [this](std::size_t i, std::string name) {
                                           return TextField(*this, std::move(name), PerfSpecLine(i));
                                         }};
  FillStep perfSpecPanels{*this, [this] { return showPerfSpecPanels(); }};
  FillStep panelIndex{*this, [this] { return derivePanelIndex(); }};
  TextField txtFlightModel{*this, "txtFlightModel",
                           Identification({&frameDesignedFor, {2, 1}}, "Flight Model:", [this] {
                             return description::FlightModelName(doc().PnlIndex);
                           })};
  TextField txtEngModel{*this, "txtEngModel",
                        Identification({&frameDesignedFor, {3, 1}}, "Engine Type:", [this] {
                          return description::EngineTypeName(doc().EngineType);
                        })};
  FillStep panelRow{*this, [this] {
                      cboPnlName.setListIndex(panelRowOf());  // a row the 9-entry list lacks stays unchosen
                      return true;
                    }};
  TextField txtPanelName{*this, "txtPanelName",
                         Identification({&frameDesignedFor, {5, 1}}, "Panel Type:", [this] {
                           return description::PanelName(doc().Version, panelRowOf());
                         })};

  // "Avionics Options": FS6 files only.
  FillStep avionicsPanel{*this, [this] { return showAvionicsPanel(); }};
  CheckField chkLandMe{
      *this,
      "chkLandMe",
      {.at = {&frameAvionics, {0, 0}}, .caption = "Land Me:", .field = &air::Aircraft::LandMe}};
  FillStep autopilot{*this, [this] { return fillAutopilot(); }};
  // AutoPilot, VS Hold, VS Opt: filled by the autopilot step.
  ControlGroup<CheckField, 3> chkAutoPilot{"chkAutoPilot", [this](std::size_t i, std::string name) {
                                             return CheckField(*this, std::move(name), AutoPilotBox(i));
                                           }};
  NumberField txtVS_ROC{*this,
                        "txtVS_ROC",
                        {.at = {&frameAvionics, {0, 4}},
                         .unit = "fpm",
                         .unitLabel = &lblFpm,
                         .field = &air::Aircraft::VS_ROC,
                         .codec = air::codec::Scaled{65536},
                         .mask = "#,##0",
                         .range = {0, 32767},
                         .versions = kByPage}};
  // Nav1, Nav2, OMI (FS98 files only).
  ControlGroup<CheckField, 3> chkSelNav{"chkSelNav", [this](std::size_t i, std::string name) {
                                          return CheckField(*this, std::move(name), SelNavBox(i));
                                        }};
  FillStep nav2Options{*this, [this] { return fillNav2Options(); }};
  // AirSpd Hold, Mach Hold, AutoThrott: shown, hidden and filled by the Reference page's fill.
  ControlGroup<CheckField, 3> chkOpt0329{"chkOpt0329", [this](std::size_t i, std::string name) {
                                           return CheckField(*this, std::move(name), Opt0329Box(i));
                                         }};

 private:
  air::Aircraft& doc() { return ctx_.doc; }
  air::ProgramState& state() { return ctx_.state; }
  bool fs6() const { return ctx_.doc.Version > air::kVersionWexo; }

  // A read-only, centred, green box that tells what file is open.
  static TextParams Identification(Place at, std::string caption, std::function<std::string()> shows) {
    return {.at = at,
            .caption = std::move(caption),
            .role = Role::kIdentification,
            .readOnly = true,
            .align = Align::kCenter,
            .shows = std::move(shows)};
  }
  TextParams PerfSpecLine(std::size_t i);
  CheckParams AutoPilotBox(std::size_t i);
  CheckParams SelNavBox(std::size_t i);
  CheckParams Opt0329Box(std::size_t i);

  void layOut();
  void attachRules();
  bool fillPanelList();
  bool showPerfSpecPanels();
  bool derivePanelIndex();
  int panelRowOf() const;
  bool showAvionicsPanel();
  bool fillAutopilot();
  bool fillNav2Options();
  void setTitleCopies(const std::string& name);
  void numEnginesChanged();
  void craftNameChanged(const std::string& text);
  void descriptionChanged(const std::string& text);
  void panelChosen(int row);

  TabCalls& calls_;
  DescriptionLinks links_;
};

}  // namespace editor
