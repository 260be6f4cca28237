// The Miscellaneous page: the title copy and the panels of its show/hide group.
#pragma once

#include <string>
#include <vector>

#include "editor/group_panel.h"
#include "editor/tab_page.h"

namespace editor {

class MiscTab : public TabPage {
 public:
  MiscTab(EditorContext ctx, ControlRegistry& registry)
      : TabPage(ctx, registry, "tabMiscellaneous", "&Miscellaneous") {
    titleCopy(txtFileTitle, {0, 0, 1, 4});
    frame(page_, framTab4[0], "Control Scalars", {1, 0});
    frame(page_, framTab4[1], "Base Values", {1, 1});
    frame(page_, framTab4[2], "Template Scalars", {1, 2});
  }
  void FillTab4(int srcFormat) { FillRows(srcFormat); }
  // The induced-drag factor box txt1000g takes `text` as a user's change.
  void ShowInducedDragFactor(const std::string& /*text*/) {}

  // The scalars group.
  std::vector<GroupPanel> scalarPanels() { return {{&framTab4[0]}, {&framTab4[1]}, {&framTab4[2]}}; }
  // The panel that holds the record 1100 button and its note; none on this page.
  Control* secondaryPanel() { return nullptr; }

  TextBox txtFileTitle{MemberName("txtFileTitle", 4)};
  ControlGroup<Frame, 3> framTab4{"framTab4"};
};

}  // namespace editor
