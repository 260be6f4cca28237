// The record 1100 window: the secondary aerodynamics of the open aircraft, most of which the
// recalculation derives, in seven frames. Field n of the record is shown in the box txt1100(n - 1100);
// four lift fields have boxes of their own names. The window holds no values: every box mirrors its
// document field through the numeric edit rule.
//
// It is a form of its own, shown modally over the main window. The window is created by its first use
// (the Miscellaneous page's button, a recalculation that delivers into it, the report), which fills
// it, and discarded by Back and EXIT, after which the next use creates it again. Its controls are
// there from the start, so that every name resolves when the program starts.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "editor/field_binding.h"
#include "editor/field_rows.h"
#include "editor/tab_page.h"

namespace recalc {

// The document field of record 1100 field `number` (1101 to 1176) that the window shows; none for a
// field it does not show.
std::optional<editor::DocNumber> Field1100(int number);
// Whether field `number` is one of the 32-bit fields of the record.
bool Is32Bit1100(int number);

// The registry comes before the page, whose rows register into it as they are built.
struct CalcRegistry {
  editor::ControlRegistry registry;
};

class frmCalc : private CalcRegistry, public editor::TabPage {
 public:
  explicit frmCalc(editor::EditorContext ctx);

  // The window itself, a form without a parent: hidden until it is opened.
  editor::Page& form() { return page_; }
  // Every control of the window by its documented name.
  editor::ControlRegistry& controls() { return registry; }

  // Creates the window hidden, filled from the document; nothing when it exists.
  void Load();
  // Discards the window: every box, the title box and the caption empty until the next use creates
  // it again. Its owner closes it first.
  void Unload();
  // The same for an owner that gives every control of the window back as it was built right after:
  // the next use creates the window again, and the boxes are left to that (none of their rules runs).
  void ForgetLoaded() { loaded_ = false; }
  bool loaded() const { return loaded_; }
  // Every box, the title box and the caption from the document.
  void FillCalcValues();

  // The box of field 1100 + `box`; null where the window has none.
  editor::NumberField* txt1100(int box);
  // The rule of the numbered boxes for a number that passed the box's range test: into the field of
  // box `box`, or the internal error for a box the rule does not know.
  void Store1100(int box, double x);

  editor::ControlGroup<editor::Page, 4> pnlCalcColumn{"pnlCalcColumn"};
  editor::ControlGroup<editor::Frame, 7> framCalc{"framCalc"};
  editor::Label lblMax{"lblMax"};
  editor::Label lblMin{"lblMin"};
  // The notes below the stability frames, a label a line.
  std::deque<editor::Label> lblPitchNote;
  std::deque<editor::Label> lblYawNote;
  editor::Label lblWarning{"lblCalcWarning"};
  editor::Page pnlCalcCommands{"pnlCalcCommands"};
  editor::TextBox txtFileTitle{"txtFileTitle"};
  editor::Button cmdBack{"cmdBack"};
  editor::Button cmdExitC{"cmdExitC"};
  editor::Button cmdHelpC{"cmdHelpC"};
  editor::Button cmdRecalcS{"cmdRecalcS"};

  // The rows, in the order of the fill: the title box and the caption, then every box.
  editor::FillStep titleAndCaption{*this, [this] { return fillTitleAndCaption(); }};
  editor::NumberField txtWingLift{*this, "txtWingLift", LiftBox(0, "Wing Lift:", 1114)};
  editor::NumberField txtFlapsLift{*this, "txtFlapsLift", LiftBox(1, "Flaps Lift:", 1107)};
  editor::NumberField txtHStabLift{*this, "txtHStabLift", LiftBox(2, "HStab Lift:", 1106)};
  editor::NumberField txtAileronLift{*this, "txtAileronLift", LiftBox(3, "Aileron Lift:", 1111)};

 private:
  static constexpr int kBoxes = 77;  // txt1100(1) .. txt1100(76)

  editor::NumberParams LiftBox(int row, std::string caption, int number);
  editor::NumberParams NumberedBox(editor::Place at, std::string caption, int number);
  void layOut();
  void addNote(std::deque<editor::Label>& lines, const std::string& name, editor::Frame& frame, int row,
               std::string_view text);
  void addBoxes();
  bool fillTitleAndCaption();

  std::deque<editor::NumberField> boxes_;
  std::array<editor::NumberField*, kBoxes> byBox_{};
  bool loaded_ = false;
};

}  // namespace recalc
