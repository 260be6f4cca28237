#include "recalc/frm_recalc.h"

#include <gtest/gtest.h>

#include "air/format/aircraft.h"

namespace recalc {
namespace {

using editor::CheckBox;

class OptionsWindow : public ::testing::Test {
 protected:
  void SetUp() override { w_.Load(); }
  // The nine group boxes as one string of 0 and 1, in the order of the groups.
  std::string Groups() const {
    const RecalcOptions o = w_.options();
    std::string s;
    for (bool b : {o.moments, o.dihedral, o.roll, o.pitch, o.yaw, o.lift, o.drag, o.wing, o.gear})
      s += b ? '1' : '0';
    return s;
  }
  frmRecalc w_;
};

TEST_F(OptionsWindow, OpensWithItsCaptionsAndDefaults) {
  EXPECT_EQ(w_.form().caption(), "Kelvaro Recalculate");
  EXPECT_EQ(w_.Frame1.caption(), "Recalculation Options");
  EXPECT_EQ(w_.Frame1.parent(), &w_.form());
  EXPECT_FALSE(w_.form().visible());
  const std::pair<const char*, const char*> captions[] = {
      {"chkMOI", "Moments of Inertia"},  {"chkDihedral", "Dihedral Stability"},
      {"chkRoll", "Roll Stability"},     {"chkPitch", "Pitch Stability"},
      {"chkYaw", "Yaw Stability"},       {"chkLift", "Lift Components"},
      {"chkDrag", "Drag Components"},    {"chkWing", "Wing Lift Profile"},
      {"chkGear", "Gear Loading"},       {"lblMomAdjust", "factor"},
      {"lblGLoadFac", "factor"},         {"optSetClear(0)", "set all"},
      {"optSetClear(1)", "clear all"},   {"chkDance", "Cure 'Dancing'"},
      {"cmdRecalcNow", "&Recalc Now !"}, {"cmdCancelCalc", "&Cancel"}};
  for (const auto& [name, caption] : captions) {
    const editor::Control* c = w_.controls().find(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(c->caption(), caption) << name;
  }
  EXPECT_EQ(w_.lblRecalcWarning.caption(),
            "WARNING: Recalculation will change aircraft handling and performance.  Make sure you have a "
            "backup of the original before saving !!");
  EXPECT_EQ(w_.lblRecalcWarning.foreColor(), editor::colors::kRed);
  EXPECT_EQ(w_.lblRecalcWarning.parent(), &w_.form());
  EXPECT_EQ(w_.options(), RecalcOptions{});
  EXPECT_EQ(Groups(), "111111111");
  EXPECT_FALSE(w_.options().dance);
  EXPECT_EQ(w_.options().momAdjust, "1");
  EXPECT_EQ(w_.options().gLoadFac, "1");
  EXPECT_TRUE(w_.optSetClear[0].value());
  EXPECT_FALSE(w_.optSetClear[1].value());
}

TEST_F(OptionsWindow, SetAllClearAllAndCureDancingActOnTheNineGroupBoxes) {
  w_.chkWing.setValue(CheckBox::kUnchecked);
  EXPECT_EQ(Groups(), "111111101");
  EXPECT_EQ(w_.optSetClear[1].input(""), "");
  EXPECT_EQ(Groups(), "000000000");
  EXPECT_FALSE(w_.optSetClear[0].value());
  w_.chkGear.setValue(CheckBox::kChecked);
  EXPECT_EQ(w_.optSetClear[0].input(""), "");
  EXPECT_EQ(Groups(), "111111111");
  EXPECT_FALSE(w_.options().dance);

  // Cure 'Dancing' clears the nine and leaves "set all" chosen; "set all" pressed again checks
  // them and keeps the cure, so both gear computations run.
  w_.chkDance.setValue(CheckBox::kChecked);
  EXPECT_EQ(Groups(), "000000000");
  EXPECT_TRUE(w_.optSetClear[0].value());
  EXPECT_EQ(w_.optSetClear[0].input(""), "");
  EXPECT_EQ(Groups(), "111111111");
  EXPECT_TRUE(w_.options().dance);
  // Clearing the cure changes nothing else.
  w_.chkDance.setValue(CheckBox::kUnchecked);
  EXPECT_EQ(Groups(), "111111111");
  w_.txtMomAdjust.setText("1.5");
  EXPECT_EQ(w_.options().momAdjust, "1.5");
}

TEST_F(OptionsWindow, EveryOpeningShowsTheDefaultsAgain) {
  w_.optSetClear[1].input("");
  w_.chkDance.setValue(CheckBox::kChecked);
  w_.txtGLoadFac.setText("abc");
  w_.Unload();
  EXPECT_FALSE(w_.loaded());
  EXPECT_EQ(Groups(), "000000000");
  EXPECT_EQ(w_.txtGLoadFac.text(), "");
  w_.Load();
  EXPECT_TRUE(w_.loaded());
  EXPECT_EQ(w_.options(), RecalcOptions{});
  EXPECT_TRUE(w_.optSetClear[0].value());
}

TEST(RecalcOffer, Fs98AndWexoGetAStatusTextAndTheOtherVersionsTheWindow) {
  EXPECT_EQ(RecalcNotOfferedText(air::kVersionFs98),
            "Recalc for FS98 models is not available yet.  Sorry!\r\rFor the most comprehensive flight "
            "modelling, use Kelvaro98 with an FS95 model. Or use Harnhold Wexcraft with an FS5/WEXO model."
            "\r\rThen convert the model to FS98 format using the Microsoft Converter then make final "
            "adjustments to avionics and other options with Kelvaro98.\r\r");
  EXPECT_EQ(RecalcNotOfferedText(air::kVersionWexo),
            "Recalc is not necessary for WEXO models.\r\rAfter converting the model to FS98 format using the "
            "Microsoft Converter, make final adjustments to avionics and other options with Kelvaro98.\r\r");
  for (int version : {air::kVersionFs50, air::kVersionFs50a, air::kVersionFs51, air::kVersionFs95})
    EXPECT_EQ(RecalcNotOfferedText(version), std::nullopt) << version;
}

}  // namespace
}  // namespace recalc
