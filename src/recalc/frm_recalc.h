// The recalculation options window: which groups run and the two factors, as a form of its own shown
// modally over the main window or the record 1100 window. It keeps nothing between openings: each
// opening creates it with the defaults and closing discards it.
#pragma once

#include <optional>
#include <string>

#include "editor/controls.h"

namespace recalc {

// What the options window held when "Recalc Now !" was pressed: the ten boxes and the two factor
// texts as typed.
struct RecalcOptions {
  bool moments = true, dihedral = true, roll = true, pitch = true, yaw = true;
  bool lift = true, drag = true, wing = true, gear = true, dance = false;
  std::string momAdjust = "1", gLoadFac = "1";
  bool operator==(const RecalcOptions&) const = default;
};

// The status text a main-window Recalc button shows in place of the options window for a file of
// `version`; none where the options window opens.
std::optional<std::string> RecalcNotOfferedText(int version);

class frmRecalc {
 public:
  frmRecalc();
  frmRecalc(const frmRecalc&) = delete;
  frmRecalc& operator=(const frmRecalc&) = delete;

  // The window itself, a form without a parent: hidden until it is opened.
  editor::Page& form() { return form_; }
  // Every control of the window by its documented name.
  editor::ControlRegistry& controls() { return registry_; }

  // Creates the window with the defaults.
  void Load();
  // Discards the window: every box cleared and both factor boxes empty until the next opening.
  void Unload();
  bool loaded() const { return loaded_; }
  RecalcOptions options() const;

  editor::Frame Frame1{"Frame1"};
  editor::CheckBox chkMOI{"chkMOI"};
  editor::Label lblMomAdjust{"lblMomAdjust"};
  editor::TextBox txtMomAdjust{"txtMomAdjust"};
  editor::CheckBox chkDihedral{"chkDihedral"};
  editor::CheckBox chkRoll{"chkRoll"};
  editor::CheckBox chkPitch{"chkPitch"};
  editor::CheckBox chkYaw{"chkYaw"};
  editor::CheckBox chkLift{"chkLift"};
  editor::CheckBox chkDrag{"chkDrag"};
  editor::CheckBox chkWing{"chkWing"};
  editor::CheckBox chkGear{"chkGear"};
  editor::Label lblGLoadFac{"lblGLoadFac"};
  editor::TextBox txtGLoadFac{"txtGLoadFac"};
  editor::ControlGroup<editor::OptionButton, 2> optSetClear{"optSetClear"};
  editor::CheckBox chkDance{"chkDance"};
  editor::Label lblRecalcWarning{"lblRecalcWarning"};
  editor::Button cmdRecalcNow{"cmdRecalcNow"};
  editor::Button cmdCancelCalc{"cmdCancelCalc"};

 private:
  // The nine group boxes, all but chkDance, in the order of the groups.
  editor::CheckBox* groups_[9] = {&chkMOI,  &chkDihedral, &chkRoll, &chkPitch, &chkYaw,
                                  &chkLift, &chkDrag,     &chkWing, &chkGear};
  void SetGroups(int value);
  void Add(editor::Control& parent, editor::Control& c, editor::Cell cell);

  editor::Page form_{"frmRecalc"};
  editor::ControlRegistry registry_;
  bool loaded_ = false;
};

}  // namespace recalc
