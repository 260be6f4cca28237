// The Reference page. So far: the title copy, the panel-code boxes the panel list writes into, and
// the three FS98 avionics boxes of the Description page that this page's fill sets.
#pragma once

#include <array>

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
  void FillTab5(int srcFormat) {
    if (srcFormat <= air::kVersionWexo) return;  // the avionics panel is hidden then
    const bool fs98 = srcFormat == air::kVersionFs98;
    for (std::size_t i = 0; i < chkOpt0329.size(); ++i) {
      if (chkOpt0329[i] == nullptr) continue;
      chkOpt0329[i]->setVisible(fs98);
      if (fs98) FillCheck(*chkOpt0329[i], ctx_.doc.Opt0329[i]);
    }
  }

  // Description chkOpt0329(0) .. (2), linked by Tabs.
  std::array<CheckBox*, 3> chkOpt0329{};

  TextBox txtFileTitle{MemberName("txtFileTitle", 5)};
  Label lblPnlCode{"lblPnlCode"};
  TextBox txtPnlCode{"txtPnlCode"};
  TextBox txtPnlAscii{"txtPnlAscii"};
};

}  // namespace editor
