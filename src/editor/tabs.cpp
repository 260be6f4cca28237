#include "editor/tabs.h"

namespace editor {

Tabs::Tabs(EditorContext ctx)
    : ctx_(ctx),
      general_(ctx, registry_),
      airframe_(ctx, registry_),
      engines_(ctx, registry_),
      misc_(ctx, registry_),
      reference_(ctx, registry_),
      description_(ctx, registry_,
                   DescriptionLinks{
                       .titleCopies = {&general_.txtFileTitle, &airframe_.txtFileTitle,
                                       &engines_.txtFileTitle, &misc_.txtFileTitle, &reference_.txtFileTitle},
                       .pnlCode = &reference_.txtPnlCode,
                       .pnlAscii = &reference_.txtPnlAscii,
                       .afterNumEngines =
                           [this] {
                             if (RefreshThrustTotal) RefreshThrustTotal();
                             FillTab(3, ctx_.doc.Version);
                           },
                   }) {
  for (std::size_t i = 0; i < reference_.chkOpt0329.size(); ++i) {
    reference_.chkOpt0329[i] = &description_.chkOpt0329[i];
  }
}

Page& Tabs::page(int index) {
  switch (index) {
    case 0:
      return description_.page();
    case 1:
      return general_.page();
    case 2:
      return airframe_.page();
    case 3:
      return engines_.page();
    case 4:
      return misc_.page();
    default:
      return reference_.page();
  }
}

void Tabs::FillTab(int tab, int srcFormat) {
  switch (tab) {
    case 0:
      description_.FillTab0(srcFormat);
      break;
    case 1:
      general_.FillTab1(srcFormat);
      break;
    case 2:
      airframe_.FillTab2(srcFormat);
      break;
    case 3:
      engines_.FillTab3(srcFormat);
      if (FillEngines) FillEngines(srcFormat);
      break;
    case 4:
      misc_.FillTab4(srcFormat);
      break;
    case 5:
      reference_.FillTab5(srcFormat);
      break;
    default:
      break;
  }
}

}  // namespace editor
