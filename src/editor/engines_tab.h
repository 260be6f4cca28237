// The Engines page: the title copy and the panels of its show/hide group.
#pragma once

#include <vector>

#include "editor/group_panel.h"
#include "editor/tab_page.h"

namespace editor {

class EnginesTab : public TabPage {
 public:
  EnginesTab(EditorContext ctx, ControlRegistry& registry)
      : TabPage(ctx, registry, "tabEngines", "&Engines") {
    titleCopy(txtFileTitle, {0, 0, 1, 4});
    frame(page_, framUnknownProp, "Unknown (0500)", {1, 0});
    frame(page_, framUnknownJet, "Unknown (0600)", {1, 1});
    frame(page_, framPropRPM, "RPM", {1, 2});
  }
  void FillTab3(int srcFormat) { FillRows(srcFormat); }
  // The total thrust and the power loading of the totals panel, from the engines as they stand.
  void RefreshThrustTotal() {}

  // The engine statistics group: the values of unknown use (not in WEXO files) and the RPM panel (FS6
  // files).
  std::vector<GroupPanel> statisticsPanels() {
    return {{&framUnknownProp, kNotWexo}, {&framUnknownJet, kNotWexo}, {&framPropRPM, kFs6}};
  }

  TextBox txtFileTitle{MemberName("txtFileTitle", 3)};
  Frame framUnknownProp{"framUnknownProp"};
  Frame framUnknownJet{"framUnknownJet"};
  Frame framPropRPM{"framPropRPM"};
};

}  // namespace editor
