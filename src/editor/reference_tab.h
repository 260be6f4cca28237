// The Reference page: the title copy, the panel-code boxes the panel list writes into, the two other
// fuel tanks of record 0302, and the boxes of other pages that this page's fill sets (three FS98
// avionics boxes of the Description page, the FS98 steering box of the General page).
#pragma once

#include <array>

#include "editor/fuel_tanks.h"
#include "editor/tab_calls.h"
#include "editor/tab_page.h"

namespace editor {

class ReferenceTab : public TabPage {
 public:
  ReferenceTab(EditorContext ctx, ControlRegistry& registry, TabCalls& calls)
      : TabPage(ctx, registry, "tabReference", "&Reference"), calls_(calls) {
    titleCopy(txtFileTitle, {0, 0, 1, 4});
    label(page_, lblPnlCode, "Panel Code:", {1, 0});
    put(page_, txtPnlCode, {1, 1});
    put(page_, txtPnlAscii, {1, 2});
    frame(page_, framUnused, "Unused ?", {2, 0, 1, 4});
    label(framUnused, lblUnusedNote, "These fuel specs may be related to drop tanks.", {1, 0, 1, 3});
  }
  void FillTab5(int srcFormat) {
    FillRows(srcFormat);
    if (srcFormat <= air::kVersionWexo) return;  // the avionics panel is hidden then
    const bool fs98 = srcFormat == air::kVersionFs98;
    for (CheckField* box : chkOpt0329) {
      box->setVisible(fs98);
      if (fs98) box->fill();
    }
    if (fs98 && chkOpt1004 != nullptr) chkOpt1004->fill();
  }

  // After the save of an FS5 aircraft: the air-file-name box shows the name the save gave it.
  void ShowAirFileName() {}

  // Description chkOpt0329(0) .. (2) and General chkOpt1004, linked by Tabs.
  std::array<CheckField*, 3> chkOpt0329{};
  CheckField* chkOpt1004 = nullptr;

  TextBox txtFileTitle{MemberName("txtFileTitle", 5)};
  Label lblPnlCode{"lblPnlCode"};
  TextBox txtPnlCode{"txtPnlCode"};
  TextBox txtPnlAscii{"txtPnlAscii"};
  Frame framUnused{"framUnused"};
  Label lblUnusedNote{"lblUnusedNote"};

  // "Unused ?": no WEXO file has these tanks.
  FillStep unusedPanel{*this, [this] {
                         framUnused.setVisible(ctx_.doc.Version != air::kVersionWexo);
                         return true;
                       }};
  NumberField txtTankCapOther1{*this, MemberName("txtTankCap", 4), OtherTank(0)};
  NumberField txtTankCapOther2{*this, MemberName("txtTankCap", 5), OtherTank(1)};

 private:
  // Boxes 4 and 5 of the tank capacity rule, as plain signed numbers.
  NumberSpec OtherTank(std::size_t i) {
    return {.at = {&framUnused, {0, 1 + static_cast<int>(i)}},
            .caption = i == 0 ? "Rec0302 - Fuel:" : "",
            .field = {&air::Aircraft::TankCapOther, i},
            .range = kAnyNumber,
            .versions = kNotWexo,
            .role = Role::kPlain,
            .store = [this, i](double x) { StoreTankCapacity(ctx_, calls_, 4 + i, x); }};
  }

  TabCalls& calls_;
};

}  // namespace editor
