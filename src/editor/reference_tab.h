// The Reference page. So far: the title copy and the panel-code boxes the panel list writes into.
#pragma once

#include "editor/tab_page.h"

namespace editor {

class ReferenceTab : public TabPage {
 public:
  ReferenceTab(EditorContext ctx, ControlRegistry& registry)
      : TabPage(ctx, registry, "tabReference", "&Reference") {
    titleCopy(txtFileTitle, {0, 0, 1, 4});
    label(page_, lblPnlCode, "Panel Code:", {1, 0});
    put(page_, txtPnlCode, {1, 1});
    put(page_, txtPnlAscii, {1, 2});
  }
  void FillTab5(int /*srcFormat*/) {}

  TextBox txtFileTitle{MemberName("txtFileTitle", 5)};
  Label lblPnlCode{"lblPnlCode"};
  TextBox txtPnlCode{"txtPnlCode"};
  TextBox txtPnlAscii{"txtPnlAscii"};
};

}  // namespace editor
