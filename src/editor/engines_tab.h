// The Engines page. So far: the title copy and the panels of its show/hide group.
#pragma once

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
  void FillTab3(int /*srcFormat*/) {}

  TextBox txtFileTitle{MemberName("txtFileTitle", 3)};
  Frame framUnknownProp{"framUnknownProp"};
  Frame framUnknownJet{"framUnknownJet"};
  Frame framPropRPM{"framPropRPM"};
};

}  // namespace editor
