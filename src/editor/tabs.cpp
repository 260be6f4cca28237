/*
 * Builds the six pages on one shared control registry and hands page lookups, fills and panel
 * choices to the page concerned. Links between pages are wired in two steps, since the Reference
 * page is built before the Description page whose check boxes it points to.
 */
#include "editor/tabs.h"

namespace editor {

// A page must not call through `*this` while it is being built: `RefreshThrustTotal`, say, would
// reach `engines_` before it exists.
Tabs::Tabs(EditorContext ctx)
    : ctx_(ctx),
      general_(ctx, registry_, *this),
      airframe_(ctx, registry_, *this),
      engines_(ctx, registry_),
      misc_(ctx, registry_),
      reference_(ctx, registry_, *this),
      description_(ctx, registry_, *this,
                   DescriptionLinks{
                       .titleCopies = {&general_.txtFileTitle, &airframe_.txtFileTitle,
                                       &engines_.txtFileTitle, &misc_.txtFileTitle, &reference_.txtFileTitle},
                       .pnlCode = &reference_.txtPnlCode,
                       .pnlAscii = &reference_.txtPnlAscii,
                   }) {
  // The Reference page's array sets the count, so the Description page needs at least as many
  // boxes.
  for (std::size_t i = 0; i < reference_.chkOpt0329.size(); ++i)
    reference_.chkOpt0329[i] = &description_.chkOpt0329[i];
  reference_.chkOpt1004 = &general_.chkOpt1004;
}

Page& Tabs::page(Tab tab) {
  switch (tab) {
    case Tab::kDescription:
      return description_.page();
    case Tab::kGeneral:
      return general_.page();
    case Tab::kAirframe:
      return airframe_.page();
    case Tab::kEngines:
      return engines_.page();
    case Tab::kMiscellaneous:
      return misc_.page();
    case Tab::kReference:
      break;
  }
  // An index outside the enum, such as 6 through `page(int)`, also ends here, whereas `FillTab`
  // ignores it.
  return reference_.page();
}

void Tabs::FillTab(Tab tab, int srcFormat) {
  switch (tab) {
    case Tab::kDescription:
      description_.FillTab0(srcFormat);
      break;
    case Tab::kGeneral:
      general_.FillTab1(srcFormat);
      break;
    case Tab::kAirframe:
      airframe_.FillTab2(srcFormat);
      break;
    case Tab::kEngines:
      engines_.FillTab3(srcFormat);
      break;
    case Tab::kMiscellaneous:
      misc_.FillTab4(srcFormat);
      break;
    case Tab::kReference:
      reference_.FillTab5(srcFormat);
      break;
  }
}

void Tabs::ChoosePanelRow(int row) {
  ComboBox& list = description_.cboPnlName;
  // With 57 rows, 56 is the last accepted and 57 clears the choice.
  if (row >= 0 && row < static_cast<int>(list.items().size())) {
    list.setListIndex(row);
    return;
  }
  // Its rule would store the code of row -1.
  list.setListIndex(-1);
  list.setText("");
  description_.txtPanelName.setText("");
}

}  // namespace editor
