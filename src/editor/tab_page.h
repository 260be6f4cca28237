// The common base of the six tabs: the page, the field rules, the page's rows and a way to declare
// a control once (placed in its container's grid and registered by its documented name).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "editor/context.h"
#include "editor/controls.h"
#include "editor/field_rows.h"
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
  EditorContext context() const { return ctx_; }

  // The page's fill: each row in the order declared is shown or hidden for `version` and, when shown,
  // filled, until a step ends the fill. Rows of `kByPage` are left to the page's own steps.
  // `kStoreBack`, for a fill while editing is enabled: every row it fills runs its own rule once, also
  // where it shows what was shown, so that each stores its shown (rounded) value back.
  enum class FillMode { kShow, kStoreBack };
  void FillRows(int version, FillMode mode = FillMode::kShow);

  // For the rows: a row joins the page as it is built; its control is placed at `at` with the
  // caption label before it and the unit label after it. Returns the labels (null where none).
  void addRow(FieldRow& row) { rows_.push_back(&row); }
  struct RowLabels {
    Label* caption = nullptr;
    Label* unit = nullptr;
  };
  RowLabels placeRow(Control& control, const Place& at, const std::string& caption, Label* captionLabel,
                     const std::string& unit, Label* unitLabel);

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

 private:
  std::vector<FieldRow*> rows_;
  std::deque<Label> rowLabels_;  // the captions and units the rows gave as texts
};

}  // namespace editor
