#include "recalc/frm_calc.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "air/flow/messages.h"
#include "air/flow/session.h"
#include "editor/modal_forms.h"
#include "support/scripted_host.h"

namespace recalc {
namespace {

using air::kVersionFs51;
using air::kVersionFs95;
using air::kVersionFs98;
using air::kVersionWexo;
using editor::NumberField;

// The numbers of the numbered boxes, and the 22 boxes an FS98 file hides (the two named ones by the
// numbers of their fields).
const std::set<int> kNumbered = {1101, 1102, 1103, 1104, 1105, 1108, 1109, 1110, 1112, 1113, 1115,
                                 1116, 1117, 1118, 1119, 1120, 1121, 1122, 1123, 1124, 1125, 1126,
                                 1127, 1128, 1129, 1132, 1133, 1134, 1135, 1136, 1137, 1138, 1139,
                                 1140, 1141, 1142, 1143, 1144, 1145, 1146, 1147, 1148, 1149, 1150,
                                 1151, 1152, 1153, 1154, 1155, 1173, 1174, 1175, 1176};
const std::set<int> kFs6Only = {1128, 1129, 1138, 1139, 1146, 1147, 1154, 1155};

class CalcWindow : public ::testing::Test {
 protected:
  CalcWindow() {
    state.EditingEnabled = true;
    state.AirFileTitle = "Cessna.air";
    doc.CraftName = std::string("Cessna 182") + '\0';
    doc.Fs5CraftName = std::string("Piper Cub") + '\0';
  }
  NumberField& Box(int number) {
    NumberField* box = calc.txt1100(number - 1100);
    EXPECT_NE(box, nullptr) << number;
    return box != nullptr ? *box : calc.txtAileronLift;
  }
  // Every box of the window: the numbered ones by field number, the named ones as theirs.
  std::vector<std::pair<int, NumberField*>> Boxes() {
    std::vector<std::pair<int, NumberField*>> boxes = {{1114, &calc.txtWingLift},
                                                       {1107, &calc.txtFlapsLift},
                                                       {1106, &calc.txtHStabLift},
                                                       {1111, &calc.txtAileronLift}};
    for (int n : kNumbered) boxes.emplace_back(n, &Box(n));
    return boxes;
  }
  std::set<int> HiddenFor(int version) {
    doc.Version = version;
    calc.FillCalcValues();
    std::set<int> hidden;
    for (const auto& [number, box] : Boxes()) {
      EXPECT_TRUE(editor::FormOf(*box).name() == "frmCalc") << number;
      if (!box->visible()) hidden.insert(number);
    }
    return hidden;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& m : host.shown) texts.push_back(m.text);
    return texts;
  }

  air::Aircraft doc;
  air::ProgramState state;
  testing_support::ScriptedHost host;
  frmCalc calc{{doc, state, host}};
};

TEST_F(CalcWindow, EveryNumberedFieldHasItsBoxLabelAndColour) {
  for (int box = 0; box <= 80; ++box) {
    const int number = 1100 + box;
    ASSERT_EQ(calc.txt1100(box) != nullptr, kNumbered.contains(number)) << box;
    if (calc.txt1100(box) == nullptr) continue;
    EXPECT_EQ(calc.txt1100(box)->name(), "txt1100(" + std::to_string(box) + ")");
    EXPECT_NE(Field1100(number), std::nullopt) << number;
  }
  EXPECT_TRUE(calc.controls().clashes().empty());
  const std::vector<std::pair<std::string, std::string>> labels = {
      {"lbl1100(1)", "1101:"},
      {"lbl1100(53)", "1153:"},
      {"lbl1100(73)", "1173/4:"},
      {"lbl1100(75)", "1175/6:"},
      {"lblWingLift", "Wing Lift:"},
      {"lblAileronLift", "Aileron Lift:"},
      {"lblMax", "Max"},
      {"framCalc(0)", "Lift/Drag (1100)"},
      {"framCalc(6)", "Yaw Stability Components (1100)"},
      {"cmdRecalcS", "Re&calc"},
      {"cmdExitC", "&EXIT"}};
  for (const auto& [name, caption] : labels) {
    const editor::Control* c = calc.controls().find(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(c->caption(), caption);
  }
  EXPECT_EQ(calc.controls().find("lbl1100(74)"), nullptr);  // the row's label names both

  // 24 red, 10 purple and 23 blue boxes.
  int red = 0, purple = 0, blue = 0;
  for (const auto& [number, box] : Boxes()) {
    red += box->foreColor() == editor::colors::kRed;
    purple += box->foreColor() == editor::colors::kPurple;
    blue += box->foreColor() == editor::colors::kBlue;
  }
  EXPECT_EQ(std::vector<int>({red, purple, blue}), std::vector<int>({24, 10, 23}));
  EXPECT_EQ(calc.txtWingLift.foreColor(), editor::colors::kRed);
  EXPECT_EQ(calc.txtAileronLift.foreColor(), editor::colors::kBlue);
  EXPECT_EQ(Box(1145).foreColor(), editor::colors::kPurple);
  EXPECT_EQ(Box(1176).foreColor(), editor::colors::kBlue);
  EXPECT_EQ(calc.lblWarning.foreColor(), editor::colors::kRed);
  EXPECT_TRUE(calc.lblWarning.bold);
}

TEST_F(CalcWindow, Fs98HidesItsTwentyTwoBoxesAndFs5AndWexoTheEightFs6Ones) {
  const std::set<int> fs98 = {1114, 1107, 1101, 1103, 1109, 1113, 1115, 1117, 1118, 1120, 1122,
                              1126, 1134, 1135, 1136, 1137, 1140, 1141, 1143, 1145, 1149, 1151};
  EXPECT_EQ(HiddenFor(kVersionFs98), fs98);
  EXPECT_EQ(HiddenFor(kVersionFs95), std::set<int>());
  EXPECT_EQ(HiddenFor(kVersionFs51), kFs6Only);
  EXPECT_EQ(HiddenFor(kVersionWexo), kFs6Only);
  // The labels stay.
  HiddenFor(kVersionFs98);
  EXPECT_TRUE(calc.controls().find("lblWingLift")->visible());
  EXPECT_TRUE(calc.controls().find("lbl1100(1)")->visible());
}

TEST_F(CalcWindow, TheFillShowsTheDocumentAndStoresItBack) {
  doc.Version = kVersionFs95;
  doc.WingLift = -25536;
  doc.Rec1101 = -1234;
  doc.Rec1123[4] = 2100000000;
  doc.Rec1152[1] = -2100000001;  // a value no box accepts
  doc.Rec1173[3] = 7;
  doc.Rec1154[1] = 5;
  calc.Load();
  EXPECT_TRUE(calc.loaded());
  EXPECT_FALSE(calc.form().visible());  // created hidden
  EXPECT_EQ(calc.form().caption(), "Kelvaro - Calculated Values for: CESSNA.AIR");
  EXPECT_EQ(calc.txtFileTitle.text(), "Cessna 182");
  EXPECT_EQ(calc.txtWingLift.text(), "40,000");
  EXPECT_EQ(Box(1101).text(), "-1,234");
  EXPECT_EQ(Box(1127).text(), "2,100,000,000");
  EXPECT_EQ(Box(1176).text(), "7");
  EXPECT_EQ(Box(1155).text(), "5");
  // Each box's rule ran on its fill: the one value out of range says so and stays.
  EXPECT_EQ(Messages(), std::vector<std::string>{"Valid range for this field is -2100000000 to 2100000000"});
  EXPECT_EQ(doc.Rec1152[1], -2100000001);
  EXPECT_EQ(doc.WingLift, -25536);

  // A second use finds it there: no fill. Discarded, it is empty; created again, it is filled again.
  calc.Load();
  EXPECT_EQ(host.shown.size(), 1u);
  calc.Unload();
  EXPECT_FALSE(calc.loaded());
  EXPECT_EQ(Box(1101).text(), "");
  EXPECT_EQ(calc.txtFileTitle.text(), "");
  EXPECT_EQ(calc.form().caption(), "");
  calc.Load();
  EXPECT_EQ(host.shown.size(), 2u);
  EXPECT_EQ(Box(1101).text(), "-1,234");

  // An FS5 aircraft: its own name; the FS6 boxes keep what they showed.
  doc.Version = kVersionFs51;
  doc.Rec1154[1] = 9;
  calc.FillCalcValues();
  EXPECT_EQ(calc.txtFileTitle.text(), "Piper Cub");
  EXPECT_EQ(Box(1155).text(), "5");
}

TEST_F(CalcWindow, EachBoxTestsItsRangeAndStoresAWholeNumber) {
  struct Case {
    int version;
    int number;  // the box of this field
    const char* typed;
    const char* message;  // none: stored
    int64_t stored;
  };
  const std::vector<Case> cases = {
      {kVersionFs95, 1102, "2100000001", "-2100000000 to 2100000000", 0},
      {kVersionFs95, 1102, "-2100000000", nullptr, -2100000000},
      {kVersionFs95, 1101, "40000", "-32768 to 32767", 0},
      {kVersionFs95, 1101, "12.5", nullptr, 12},
      {kVersionFs98, 1153, "13.5", nullptr, 14},
      {kVersionFs95, 1176, "-32768", nullptr, -32768},
      {kVersionFs95, 1114, "65536", "0 to 65535", 0},
      {kVersionFs95, 1114, "40000", nullptr, -25536},
      {kVersionFs95, 1107, "32768", "-32768 to 32767", 0},
      {kVersionFs95, 1111, "-32768", nullptr, -32768},
      // An FS5 file holds the 32-bit fields in 16 bits.
      {kVersionFs51, 1102, "40000", "-32768 to 32767", 0},
      {kVersionFs51, 1127, "-32768", nullptr, -32768},
      {kVersionWexo, 1102, "40000", nullptr, 40000},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.version) + " " + std::to_string(k.number) + " " + k.typed);
    doc = air::Aircraft{};
    doc.Version = k.version;
    host.shown.clear();
    calc.Unload();
    calc.Load();
    NumberField* box = k.number == 1114   ? &calc.txtWingLift
                       : k.number == 1107 ? &calc.txtFlapsLift
                       : k.number == 1111 ? &calc.txtAileronLift
                                          : &Box(k.number);
    box->setText(k.typed);
    EXPECT_EQ(Field1100(k.number)->get(doc), k.stored);
    EXPECT_EQ(Messages(),
              k.message ? std::vector<std::string>{std::string("Valid range for this field is ") + k.message}
                        : std::vector<std::string>{});
    EXPECT_EQ(box->text(), k.typed);
  }
}

TEST_F(CalcWindow, ABoxTheRuleDoesNotKnowIsAnInternalError) {
  // 1130 lives on the Airframe page and 1106 has a box of its own name: no numbered box is theirs.
  calc.Store1100(30, 5);
  calc.Store1100(6, 5);
  ASSERT_EQ(host.shown.size(), 2u);
  EXPECT_EQ(host.shown[0].title, "Kelvaro 98 Error");
  EXPECT_EQ(host.shown[0].text.rfind("Internal Error in Kelvaro. Error Number 021130\r\r", 0), 0u);
  EXPECT_NE(host.shown[0].text.find("You may eMail this Error Number"), std::string::npos);
  EXPECT_EQ(host.shown[1].text.rfind("Internal Error in Kelvaro. Error Number 021106\r\r", 0), 0u);
  EXPECT_EQ(doc.HStabLift, 0);
  EXPECT_TRUE(Is32Bit1100(1153));
  EXPECT_FALSE(Is32Bit1100(1154));
}

}  // namespace
}  // namespace recalc
