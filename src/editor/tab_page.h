// The common base of the six tabs: the page, the field rules and a way to declare a control once
// (placed in its container's grid and registered by its documented name).
#pragma once

#include <string>

#include "editor/context.h"
#include "editor/controls.h"
#include "editor/field_rules.h"

namespace editor {

class TabPage : public FieldRules {
 public:
  TabPage(EditorContext ctx, ControlRegistry& registry, const std::string& pageName,
          const std::string& caption)
      : FieldRules(ctx), registry_(registry), page_(pageName) {
    page_.setCaption(caption);
  }
  TabPage(const TabPage&) = delete;
  TabPage& operator=(const TabPage&) = delete;

  Page& page() { return page_; }

 protected:
  // Places `c` in `parent` at `cell` and registers it; returns it for further settings.
  template <class C>
  C& put(Control& parent, C& c, Cell cell) {
    parent.place(c, cell);
    registry_.add(c);
    return c;
  }
  Frame& frame(Control& parent, Frame& f, const std::string& caption, Cell cell) {
    f.setCaption(caption);
    return put(parent, f, cell);
  }
  Label& label(Control& parent, Label& l, const std::string& caption, Cell cell) {
    l.setCaption(caption);
    l.setForeColor(colors::kDarkBlue);
    return put(parent, l, cell);
  }
  // The read-only copy of the aircraft name that pages 2 to 6 show at their top.
  TextBox& titleCopy(TextBox& box, Cell cell) {
    box.readOnly = true;
    box.alignment = Align::kCenter;
    box.setBackColor(colors::kLightGrey);
    return put(page_, box, cell);
  }

  ControlRegistry& registry_;
  Page page_;
};

}  // namespace editor
