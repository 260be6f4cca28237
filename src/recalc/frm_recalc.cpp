#include "recalc/frm_recalc.h"

#include <tuple>
#include <utility>

#include "air/format/aircraft.h"

namespace recalc {

using editor::CheckBox;

std::optional<std::string> RecalcNotOfferedText(int version) {
  const std::string breaks = "\r\r";
  switch (version) {
    case air::kVersionFs98:
      return "Recalc for FS98 models is not available yet.  Sorry!" + breaks +
             "For the most comprehensive flight modelling, use Kelvaro98 with an FS95 model. Or use Harnhold "
             "Wexcraft with an FS5/WEXO model." +
             breaks +
             "Then convert the model to FS98 format using the Microsoft Converter then make final "
             "adjustments "
             "to avionics and other options with Kelvaro98." +
             breaks;
    case air::kVersionWexo:
      return "Recalc is not necessary for WEXO models." + breaks +
             "After converting the model to FS98 format using the Microsoft Converter, make final "
             "adjustments "
             "to avionics and other options with Kelvaro98." +
             breaks;
    default:
      return std::nullopt;
  }
}

frmRecalc::frmRecalc() {
  form_.setCaption("Kelvaro Recalculate");
  form_.setVisible(false);
  registry_.add(form_);
  Add(form_, Frame1, {0, 0, 1, 2});
  Frame1.setCaption("Recalculation Options");

  const std::pair<CheckBox*, const char*> boxes[] = {
      {&chkMOI, "Moments of Inertia"}, {&chkDihedral, "Dihedral Stability"}, {&chkRoll, "Roll Stability"},
      {&chkPitch, "Pitch Stability"},  {&chkYaw, "Yaw Stability"},           {&chkLift, "Lift Components"},
      {&chkDrag, "Drag Components"},   {&chkWing, "Wing Lift Profile"},      {&chkGear, "Gear Loading"}};
  int row = 0;
  for (const auto& [box, caption] : boxes) {
    box->setCaption(caption);
    Add(Frame1, *box, {row++, 0});
  }
  for (const auto& [label, box, boxRow] :
       {std::tuple{&lblMomAdjust, &txtMomAdjust, 0}, std::tuple{&lblGLoadFac, &txtGLoadFac, 8}}) {
    label->setCaption("factor");
    label->alignment = editor::Align::kRight;
    Add(Frame1, *label, {boxRow, 1});
    Add(Frame1, *box, {boxRow, 2});
  }
  const char* options[] = {"set all", "clear all"};
  for (std::size_t i = 0; i < optSetClear.size(); ++i) {
    editor::OptionButton& option = optSetClear[i];
    option.setCaption(options[i]);
    option.group = "optSetClear";
    option.clicksWhenChosen = true;
    option.onClick = [this, i] { SetGroups(i == 0 ? CheckBox::kChecked : CheckBox::kUnchecked); };
    Add(Frame1, option, {row, static_cast<int>(i)});
  }
  ++row;
  chkDance.setCaption("Cure 'Dancing'");
  chkDance.onClick = [this] {
    if (chkDance.value() == CheckBox::kChecked) SetGroups(CheckBox::kUnchecked);
  };
  Add(Frame1, chkDance, {row, 0});

  lblRecalcWarning.setCaption(
      "WARNING: Recalculation will change aircraft handling and performance.  Make sure you have a backup "
      "of the original before saving !!");
  lblRecalcWarning.setForeColor(editor::colors::kRed);
  lblRecalcWarning.alignment = editor::Align::kCenter;
  Add(form_, lblRecalcWarning, {1, 0, 1, 2});
  cmdRecalcNow.setCaption("&Recalc Now !");
  cmdCancelCalc.setCaption("&Cancel");
  // Enter runs the recalculation from anywhere in the window.
  form_.defaultButton = &cmdRecalcNow;
  Add(form_, cmdRecalcNow, {2, 0});
  Add(form_, cmdCancelCalc, {2, 1});
}

void frmRecalc::Add(editor::Control& parent, editor::Control& c, editor::Cell cell) {
  parent.place(c, cell);
  registry_.add(c);
}

void frmRecalc::SetGroups(int value) {
  for (CheckBox* box : groups_) box->setValue(value);
}

void frmRecalc::Load() {
  chkDance.setValue(CheckBox::kUnchecked);
  optSetClear[0].setValue(true);
  txtMomAdjust.setText("1");
  txtGLoadFac.setText("1");
  loaded_ = true;
}

void frmRecalc::Unload() {
  for (editor::OptionButton& option : optSetClear) option.setValue(false);
  SetGroups(CheckBox::kUnchecked);
  chkDance.setValue(CheckBox::kUnchecked);
  txtMomAdjust.setText("");
  txtGLoadFac.setText("");
  loaded_ = false;
}

RecalcOptions frmRecalc::options() const {
  const auto on = [](const CheckBox& box) { return box.value() == CheckBox::kChecked; };
  return {.moments = on(chkMOI),
          .dihedral = on(chkDihedral),
          .roll = on(chkRoll),
          .pitch = on(chkPitch),
          .yaw = on(chkYaw),
          .lift = on(chkLift),
          .drag = on(chkDrag),
          .wing = on(chkWing),
          .gear = on(chkGear),
          .dance = on(chkDance),
          .momAdjust = txtMomAdjust.text(),
          .gLoadFac = txtGLoadFac.text()};
}

}  // namespace recalc
