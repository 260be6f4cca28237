// The Airframe page: the title copy and the panels of its show/hide group.
#pragma once

#include <vector>

#include "editor/group_panel.h"
#include "editor/tab_page.h"

namespace editor {

class AirframeTab : public TabPage {
 public:
  AirframeTab(EditorContext ctx, ControlRegistry& registry)
      : TabPage(ctx, registry, "tabAirframe", "&Airframe") {
    titleCopy(txtFileTitle, {0, 0, 1, 4});
    frame(page_, frameFixed, "Fixed Surfaces", {1, 0});
    frame(page_, framePrimary, "Primary Control Surfaces", {1, 1});
  }
  void FillTab2(int srcFormat) { FillRows(srcFormat); }

  // The control surfaces group.
  std::vector<GroupPanel> surfacePanels() { return {{&frameFixed}, {&framePrimary}}; }

  TextBox txtFileTitle{MemberName("txtFileTitle", 2)};
  Frame frameFixed{MemberName("Frame1", 13)};
  Frame framePrimary{MemberName("Frame1", 14)};
};

}  // namespace editor
