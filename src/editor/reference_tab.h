// The Reference page: the title copy, the panel-code boxes the panel list writes into, and the three
// FS98 avionics boxes of the Description page that this page's fill sets.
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
    FillRows(srcFormat);
    if (srcFormat <= air::kVersionWexo) return;  // the avionics panel is hidden then
    const bool fs98 = srcFormat == air::kVersionFs98;
    for (CheckField* box : chkOpt0329) {
      box->setVisible(fs98);
      if (fs98) box->fill();
    }
  }

  // After the save of an FS5 aircraft: the air-file-name box shows the name the save gave it.
  void ShowAirFileName() {}

  // Description chkOpt0329(0) .. (2), linked by Tabs.
  std::array<CheckField*, 3> chkOpt0329{};

  TextBox txtFileTitle{MemberName("txtFileTitle", 5)};
  Label lblPnlCode{"lblPnlCode"};
  TextBox txtPnlCode{"txtPnlCode"};
  TextBox txtPnlAscii{"txtPnlAscii"};
};

}  // namespace editor
