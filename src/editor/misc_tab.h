// The Miscellaneous page. So far: the title copy and the panels of its show/hide group.
#pragma once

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
  void FillTab4(int /*srcFormat*/) {}

  TextBox txtFileTitle{MemberName("txtFileTitle", 4)};
  ControlGroup<Frame, 3> framTab4{"framTab4"};  // the scalars group; later frames join with their panels
};

}  // namespace editor
