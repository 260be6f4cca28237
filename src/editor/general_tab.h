// The General page: the title copy and the panels of its show/hide group.
#pragma once

#include <vector>

#include "editor/group_panel.h"
#include "editor/tab_page.h"

namespace editor {

class GeneralTab : public TabPage {
 public:
  GeneralTab(EditorContext ctx, ControlRegistry& registry)
      : TabPage(ctx, registry, "tabGeneral", "&General") {
    titleCopy(txtFileTitle, {0, 0, 1, 4});
    frame(page_, frameScrape, "Scrape Points", {1, 0});
    frame(page_, framePilot, "Pilot's ViewPoint", {1, 1});
    frame(page_, framFuelLoc[0], "Fuel Tank Locations", {1, 2});
    frame(page_, framFuelLoc[1], "Fuel Tank Locations", {1, 2});
    label(framFuelLoc[1], lblFuelLocWexo, "Fuel Tank locations not available for WEXO aircraft.", {0, 0});
  }
  void FillTab1(int srcFormat) { FillRows(srcFormat); }

  // The locations group: scrape points, the pilot's view point and the fuel tanks (for WEXO files
  // the note that they have none).
  std::vector<GroupPanel> locationPanels() {
    return {{&frameScrape}, {&framePilot}, {&framFuelLoc[0], kNotWexo}, {&framFuelLoc[1], kWexo}};
  }

  TextBox txtFileTitle{MemberName("txtFileTitle", 1)};
  Frame frameScrape{MemberName("Frame1", 4)};
  Frame framePilot{MemberName("Frame1", 5)};
  ControlGroup<Frame, 2> framFuelLoc{"framFuelLoc"};  // editable; the WEXO note
  Label lblFuelLocWexo{"lblFuelLocWexo"};
};

}  // namespace editor
