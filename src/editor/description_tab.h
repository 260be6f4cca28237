// The Description page: what file is open and what aircraft it holds, the simulator it was made
// for, the panel, the performance figures and the FS6 avionics options.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "editor/tab_page.h"

namespace editor {

// The controls of other pages that the Description page writes into, and the Engines calls that
// follow a new number of engines.
struct DescriptionLinks {
  std::array<TextBox*, 5> titleCopies{};  // txtFileTitle(1) .. txtFileTitle(5)
  TextBox* pnlCode = nullptr;             // Reference txtPnlCode
  TextBox* pnlAscii = nullptr;            // Reference txtPnlAscii
  std::function<void()> afterNumEngines;  // total thrust, then the Engines fill
};

class DescriptionTab : public TabPage {
 public:
  DescriptionTab(EditorContext ctx, ControlRegistry& registry, DescriptionLinks links);

  void FillTab0(int srcFormat);

  // File name and size line.
  Label lblFileName{"lblFileName"}, lblFileLen{"lblFileLen"};
  TextBox txtFileName{"txtFileName"}, txtFileLen{"txtFileLen"};

  // "Aircraft"
  Frame frameAircraft{MemberName("Frame1", 0)};
  Label lblCraftName{"lblCraftName"}, lblDescription{"lblDescription"};
  TextBox txtCraftName{"txtCraftName"}, txtDescription{"txtDescription"};

  // "Designed for:"
  Frame frameDesignedFor{MemberName("Frame1", 1)};
  Label lblSimVer{"lblSimVer"}, lblSimName{"lblSimName"}, lblFlightModel{"lblFlightModel"},
      lblEngModel{"lblEngModel"}, lblNumEngines{MemberName("lblTab3", 0)}, lblPanelName{"lblPanelName"},
      lblPnlName{"lblPnlName"};
  TextBox txtSimVer{"txtSimVer"}, txtSimName{"txtSimName"}, txtFlightModel{"txtFlightModel"},
      txtEngModel{"txtEngModel"}, txtNumEngines{"txtNumEngines"}, txtPanelName{"txtPanelName"};
  ComboBox cboPnlName{"cboPnlName"};

  // "Performance Specs", FS6 and WEXO, in the same place.
  Frame framF6Perf{"framF6Perf"};
  Label lblF6PerfSpec{"lblF6PerfSpec"};
  TextBox txtF6PerfSpec{"txtF6PerfSpec"};
  Frame framWEXOPerf{"framWEXOPerf"};
  ControlGroup<Label, 8> lblPerfSpec{"lblPerfSpec"};
  ControlGroup<TextBox, 8> txtPerfSpec{"txtPerfSpec"};
  Label lblPerfSpecNote{"lblPerfSpecNote"};

  // "Avionics Options"
  Frame frameAvionics{MemberName("Frame1", 2)};
  CheckBox chkLandMe{"chkLandMe"};
  ControlGroup<CheckBox, 3> chkAutoPilot{"chkAutoPilot"};  // AutoPilot, VS Hold, VS Opt
  TextBox txtVS_ROC{"txtVS_ROC"};
  Label lblFpm{"lblFpm"};
  ControlGroup<CheckBox, 3> chkOpt0329{"chkOpt0329"};  // AirSpd Hold, Mach Hold, AutoThrott
  ControlGroup<CheckBox, 3> chkSelNav{"chkSelNav"};    // Nav1, Nav2, OMI
  ControlGroup<OptionButton, 2> optNav2{"optNav2"};    // VOR/OBI, RMI/HSI

 private:
  void layOut();
  void attachRules();
  void fillAvionics(int version);
  void setTitleCopies(const std::string& name);
  void craftNameChanged(const std::string& text);
  void descriptionChanged(const std::string& text);
  void panelChosen(int row);

  DescriptionLinks links_;
};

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

}  // namespace editor
