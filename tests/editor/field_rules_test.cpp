#include "editor/field_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "air/flow/session.h"
#include "air/format/aircraft.h"
#include "support/scripted_host.h"

namespace editor {
namespace {

using air::codec::Scaled;
using air::codec::UnsignedWord;
using air::codec::Whole;

constexpr Separators kDot{'.', ','};
constexpr Separators kComma{',', '.'};

TEST(NumberTest, AcceptsWhatTheLocaleWritesAndNothingElse) {
  struct Case {
    const char* text;
    Separators sep;
    std::optional<double> value;
  };
  // Group marks need not split thousands: 1,2,3 reads as 123, but a leading one as in ,5 is
  // refused. 1e999 overflows a double and gives no value instead of infinity.
  const std::vector<Case> cases = {
      {"12.5", kDot, 12.5},
      {"  42 ", kDot, 42},
      {"-5", kDot, -5},
      {"+3", kDot, 3},
      {"1,234", kDot, 1234},
      {"1,234.5", kDot, 1234.5},
      {"1e3", kDot, 1000},
      {"2.5E-1", kDot, 0.25},
      {".5", kDot, 0.5},
      {"5.", kDot, 5},
      {"1,2,3", kDot, 123},
      {"", kDot, std::nullopt},
      {"   ", kDot, std::nullopt},
      {"-", kDot, std::nullopt},
      {".", kDot, std::nullopt},
      {"-.", kDot, std::nullopt},
      {"12a", kDot, std::nullopt},
      {"abc", kDot, std::nullopt},
      {"1e", kDot, std::nullopt},
      {"1e+", kDot, std::nullopt},
      {"1 2", kDot, std::nullopt},
      {",5", kDot, std::nullopt},
      {"1.2.3", kDot, std::nullopt},
      {"0x10", kDot, std::nullopt},
      {"1e999", kDot, std::nullopt},
      {"--1", kDot, std::nullopt},
      // A locale with comma decimals and dot groups.
      {"3,9", kComma, 3.9},
      {"1.234,5", kComma, 1234.5},
      {"1.234", kComma, 1234},
      {",", kComma, std::nullopt},
      {"2,5e1", kComma, 25},
  };
  for (const Case& c : cases) {
    // The comparison is exact, so a parsed 3,9 has to be the same double as the literal 3.9. An
    // empty optional differs from zero, which keeps refused text apart from a typed 0.
    EXPECT_EQ(ParseNumber(c.text, c.sep), c.value) << '"' << c.text << "\" decimal " << c.sep.decimal;
  }
}

TEST(DisplayMasks, RoundHalvesAwayFromZeroWithTheLocalesSeparators) {
  struct Case {
    Mask mask;
    double value;
    Separators sep;
    const char* text;
  };
  // A 0 in a mask forces a digit and a # shows one only when needed, so 3 gives 3.0 under 0.0#.
  // The decimal mark stays even with no digit after it. Percent multiplies by 100 before rounding:
  // 0.125 becomes 12.5, then 13%. A value that rounds to zero loses its minus sign.
  const std::vector<Case> cases = {
      {"#,##0", 1234.5, kDot, "1,235"},
      {"#,##0", 1234.5, kComma, "1.235"},
      {"#,##0", 999.5, kDot, "1,000"},
      {"#,##0", 1234567, kDot, "1,234,567"},
      {"#,##0", -2.5, kDot, "-3"},
      {"#,##0", 0, kDot, "0"},
      {"#,##0.0", 1234.56, kDot, "1,234.6"},
      {"#,##0.0", 1234.56, kComma, "1.234,6"},
      {"#,##0.0", 12, kDot, "12.0"},
      {"#,##0.0#", 1234.5, kDot, "1,234.5"},
      {"#,##0.0#", 1234.567, kDot, "1,234.57"},
      {"#,##0.0#", 1234, kDot, "1,234.0"},
      {"0", 2.5, kDot, "3"},
      {"0", -2.5, kDot, "-3"},
      {"0", 1234.5, kDot, "1235"},
      {"0", -0.4, kDot, "0"},
      {"0.0", 0.05, kDot, "0.1"},
      {"0.0", 9.96, kDot, "10.0"},
      {"0.0", -0.04, kDot, "0.0"},
      {"0.0", 1234.25, kComma, "1234,3"},
      {"0.00", 2.675, kDot, "2.68"},  // as the user reads the value, not its binary neighbour
      {"0.00", -1.005, kDot, "-1.01"},
      {"0.00", 3, kDot, "3.00"},
      {"0.0#", 3, kDot, "3.0"},
      {"0.0#", 3.14159, kDot, "3.14"},
      {"0.0#", 3.105, kDot, "3.11"},
      {"0.0##", 3.14159, kDot, "3.142"},
      {"0.0##", 2, kDot, "2.0"},
      {"0.0##", 2.0005, kDot, "2.001"},
      {"0.#", 5, kDot, "5."},
      {"0.#", 5, kComma, "5,"},
      {"0.#", 5.25, kDot, "5.3"},
      {"0.#", 0.04, kDot, "0."},
      {"#,000", 7, kDot, "007"},
      {"#,000", 1234.6, kDot, "1,235"},
      {"#,000", -7, kDot, "-007"},
      {"0%", 0.123, kDot, "12%"},
      {"0%", 0.125, kDot, "13%"},
      {"0%", 1.5, kDot, "150%"},
      {"0%", 12.345, kComma, "1235%"},
      {"#,##0", 1e6, kComma, "1.000.000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatMasked(c.value, c.mask, c.sep), c.text) << c.value << " mask kind " << c.mask.kind();
  }
}

// A field rule bench: one document, the program state and a scripted host.
class FieldRulesTest : public ::testing::Test {
 protected:
  void SetUp() override { state.EditingEnabled = true; }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& s : host.shown) texts.push_back(s.text);
    return texts;
  }

  air::Aircraft doc;
  air::ProgramState state;
  testing_support::ScriptedHost host;
  // Has to stay below the three members it is built from, since members are constructed in
  // declaration order. It works on these same objects, so a test can read doc and host after a
  // change.
  FieldRules rules{{doc, state, host}};
};

TEST_F(FieldRulesTest, RangeMessageWritesTheBoundsPlainly) {
  rules.ShowRangeError(0, 32767);
  rules.ShowRangeError(-5040, 5040);
  rules.ShowRangeError(0, 3.9);
  rules.ShowRangeError(0, 2100000000);
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                "Valid range for this field is 0 to 32767", "Valid range for this field is -5040 to 5040",
                "Valid range for this field is 0 to 3.9", "Valid range for this field is 0 to 2100000000"}));
  EXPECT_EQ(host.shown[0].title, "Kelvaro: Data Error");
  EXPECT_EQ(host.shown[0].style, 16);
  // The state keeps just the latest text, while the host's list holds all four.
  EXPECT_EQ(state.MessageText, "Valid range for this field is 0 to 2100000000");
}

TEST_F(FieldRulesTest, TypingPastTheRangeKeepsTheLastGoodValueAndTheTypedText) {
  TextBox box("txtNumEngines");
  rules.numeric(box, {.lo = 0, .hi = 4, .field = &air::Aircraft::NumEngines});
  // The rule runs on each setText. 1 is within 0 to 4 and is stored; 10, 100 and 1000 are refused
  // with one message apiece, which makes three, and the field still holds 1.
  for (const char* typed : {"1", "10", "100", "1000"}) box.setText(typed);
  EXPECT_EQ(doc.NumEngines, 1);
  EXPECT_EQ(box.text(), "1000");
  EXPECT_EQ(Messages(), std::vector<std::string>(3, "Valid range for this field is 0 to 4"));

  host.shown.clear();
  box.setText("");  // deleting everything stores nothing
  // A lone minus sign does not parse, so it passes in silence as the start of a negative number.
  // The -5 below does parse and is then out of range.
  box.setText("-");
  EXPECT_TRUE(host.shown.empty());
  box.setText("-5");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Valid range for this field is 0 to 4"});
  EXPECT_EQ(doc.NumEngines, 1);
}

TEST_F(FieldRulesTest, BoundsAreTestedUnroundedAndHalvesStoreToEven) {
  TextBox box("txtWingSpan");
  rules.numeric(box, {.lo = 0, .hi = 32767, .field = &air::Aircraft::WingSpan});
  box.setText("32767");
  EXPECT_EQ(doc.WingSpan, 32767);
  // Over the bound before rounding. Testing after rounding would be too late, since 32767.5 goes
  // to the even 32768, which a 16-bit field cannot hold.
  box.setText("32767.5");
  EXPECT_EQ(doc.WingSpan, 32767);
  EXPECT_EQ(host.shown.size(), 1u);
  struct Case {
    const char* text;
    int16_t stored;
  };
  for (const Case& c :
       {Case{"12.5", 12}, Case{"13.5", 14}, Case{"0", 0}, Case{"12.7", 13}, Case{"1,000", 1000}}) {
    box.setText(c.text);
    EXPECT_EQ(doc.WingSpan, c.stored) << c.text;
    EXPECT_EQ(box.text(), c.text);  // never reformatted by its own rule
  }
}

TEST_F(FieldRulesTest, StoreConversions) {
  struct Case {
    const char* what;
    FieldCodec codec;
    bool wide;  // into the 32-bit VS_ROC, else the 16-bit WingSpan
    double x;
    int64_t expected;
  };
  const std::vector<Case> cases = {
      {"whole16 -2.5", Whole{}, false, -2.5, -2},
      {"whole32 2100000000.5", Whole{}, true, 2100000000.5, 2100000000},
      {"scaled16 256 x 1.5/256", Scaled{256}, false, 1.5 / 256, 2},
      {"scaled16 256 x 0.5/256", Scaled{256}, false, 0.5 / 256, 0},
      {"scaled16 6.5", Scaled{6.5}, false, 3, 20},
      {"scaled32 65536", Scaled{65536}, true, 1500, 98304000},
      {"unsigned 65535", UnsignedWord{}, false, 65535, -1},
      {"unsigned 40000", UnsignedWord{}, false, 40000, -25536},
      {"unsigned 32767.5", UnsignedWord{}, false, 32767.5, -32768},
      {"unsigned 1234", UnsignedWord{}, false, 1234, 1234},
  };
  for (const Case& c : cases) {
    air::Aircraft a;
    const DocNumber field = c.wide ? DocNumber(&air::Aircraft::VS_ROC) : DocNumber(&air::Aircraft::WingSpan);
    c.codec.store(field, a, c.x);
    EXPECT_EQ(c.wide ? int64_t{a.VS_ROC} : int64_t{a.WingSpan}, c.expected) << c.what;
  }
}

TEST_F(FieldRulesTest, ShownBoundsMayDifferFromTheTestedOnes) {
  TextBox box("txtScalar");
  // Scaled by 1000, 32.767 is 32767, the largest 16-bit value, and 32.768 would be one too many.
  // The shown bounds replace the tested ones in the message only.
  rules.numeric(box, {.lo = -32.768,
                      .hi = 32.767,
                      .shownLo = -32,
                      .shownHi = 32,
                      .field = &air::Aircraft::WingSpan,
                      .codec = Scaled{1000}});
  box.setText("32.767");
  EXPECT_EQ(doc.WingSpan, 32767);
  box.setText("32.768");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Valid range for this field is -32 to 32"});
}

TEST_F(FieldRulesTest, CommaLocaleParsesAndShowsBoundsWithItsSeparators) {
  // The fixture has already built its rules here, so the marks must be read from the host after
  // construction.
  host.decimal = ',';
  host.group = '.';
  TextBox box("txtStallClean");
  rules.numeric(box, {.lo = 0, .hi = 3.9, .field = &air::Aircraft::StallClean, .codec = Scaled{1000}});
  box.setText("3,5");
  EXPECT_EQ(doc.StallClean, 3500);
  box.setText("3.5");  // the dot groups digits here: 35
  EXPECT_EQ(Messages(), std::vector<std::string>{"Valid range for this field is 0 to 3,9"});
  EXPECT_EQ(doc.StallClean, 3500);
  EXPECT_EQ(rules.format(1234.5, "#,##0.0"), "1.234,5");
}

TEST_F(FieldRulesTest, NothingHappensWhileEditingIsDisabled) {
  state.EditingEnabled = false;
  TextBox box("txtWingSpan");
  CheckBox chk("chkCanard");
  OptionButton opt("optGearType(1)");
  ComboBox list("cboPnlName");
  list.addItem("0   CESN");
  int after = 0;
  rules.numeric(box, {.lo = 0, .hi = 4, .field = &air::Aircraft::WingSpan, .after = [&] { ++after; }});
  rules.check(chk, doc.Canard);
  rules.option(opt, doc.GearType, int16_t{256});
  // Were this rule to run for row 0, PnlCode would become 48.
  rules.list(list, [&](int row) { doc.PnlCode = static_cast<int16_t>(48 + row); });
  box.setText("9");  // out of range: no message either
  box.setText("3");
  chk.setValue(CheckBox::kChecked);
  opt.setValue(true);
  list.setListIndex(0);
  EXPECT_EQ(doc.WingSpan, 0);
  EXPECT_EQ(doc.Canard, 0);
  EXPECT_EQ(doc.GearType, 0);
  EXPECT_EQ(doc.PnlCode, 0);
  EXPECT_EQ(after, 0);
  EXPECT_TRUE(host.shown.empty());
}

TEST_F(FieldRulesTest, AfterStoreActionsRunInOrderOnlyOnAStore) {
  TextBox box("txtWingSpan");
  std::vector<std::string> log;
  // The action finds 50 in the document, so it runs after the store. 500 fails the range and x
  // does not parse, and neither reaches it.
  rules.numeric(box, {.lo = 0, .hi = 100, .field = &air::Aircraft::WingSpan, .after = [&] {
                        log.push_back("stored " + std::to_string(doc.WingSpan));
                        log.push_back("chord");
                        log.push_back("area");
                      }});
  box.setText("50");
  box.setText("500");
  box.setText("x");
  EXPECT_EQ(log, (std::vector<std::string>{"stored 50", "chord", "area"}));
}

// A rule that writes a derived value into another box makes that box's rule store the rounded value
// it shows, before the first rule goes on.
TEST_F(FieldRulesTest, ADerivedBoxStoresItsShownRoundedValueThroughItsOwnRuleNested) {
  TextBox span("txtWingSpan"), chord("txtWingMChord");
  std::vector<std::string> log;
  rules.numeric(chord, {.lo = 0, .hi = 32767, .field = &air::Aircraft::WingMChord, .after = [&] {
                          log.push_back("chord stored");
                        }});
  rules.numeric(span, {.lo = 0, .hi = 32767, .field = &air::Aircraft::WingSpan, .after = [&] {
                         // Dividing by 3.0 keeps the fraction; integer division would give 1234
                         // and not 1234.67. setText runs the chord rule to its end before it
                         // returns, so the chord is logged first.
                         chord.setText(rules.format(doc.WingSpan / 3.0, "#,##0"));
                         log.push_back("span action done");
                       }});
  span.setText("3704");  // 1234.67 shows as 1,235
  EXPECT_EQ(chord.text(), "1,235");
  EXPECT_EQ(doc.WingMChord, 1235);
  EXPECT_EQ(log, (std::vector<std::string>{"chord stored", "span action done"}));

  // The same change made while a file is being opened stores nothing in the derived field.
  state.EditingEnabled = false;
  // The chord rule was attached while editing was enabled, so the switch has to be read at each
  // change.
  chord.setText("77");
  EXPECT_EQ(doc.WingMChord, 1235);
}

TEST_F(FieldRulesTest, CheckOptionAndListPatterns) {
  CheckBox canard("chkCanard"), inverted("chkInverted");
  rules.check(canard, doc.Canard);
  // A plain check stores the control's own value, 2 for grayed included. The inverted one swaps
  // the sense: a tick stores 0 and no tick stores 1.
  rules.check(inverted, doc.Winglets, /*inverted=*/true);
  canard.setValue(CheckBox::kChecked);
  EXPECT_EQ(doc.Canard, 1);
  canard.setValue(CheckBox::kGrayed);
  EXPECT_EQ(doc.Canard, 2);
  canard.setValue(CheckBox::kUnchecked);
  EXPECT_EQ(doc.Canard, 0);
  inverted.setValue(CheckBox::kChecked);
  EXPECT_EQ(doc.Winglets, 0);
  inverted.setValue(CheckBox::kUnchecked);
  EXPECT_EQ(doc.Winglets, 1);

  // The fill side in the same sense; values other than 0 and 2 show a tick.
  FieldRules::FillCheck(canard, 2);
  EXPECT_EQ(canard.value(), CheckBox::kGrayed);
  FieldRules::FillCheck(canard, -1);
  EXPECT_EQ(canard.value(), CheckBox::kChecked);
  // The flag has to match the rule's, otherwise a stored 0 would come up unticked although ticking
  // is what stores it.
  FieldRules::FillCheck(inverted, 0, true);
  EXPECT_EQ(inverted.value(), CheckBox::kChecked);

  Frame frame("framGear");
  ControlGroup<OptionButton, 3> gear("optGearType");
  for (std::size_t i = 0; i < gear.size(); ++i) {
    frame.place(gear[i], {});
    rules.option(gear[i], doc.GearType, static_cast<int16_t>(i * 256));
  }
  gear[2].setValue(true);
  EXPECT_EQ(doc.GearType, 512);
  // Button 2 was on before this, and giving it up must not write its 512 over the new 256.
  gear[1].setValue(true);
  EXPECT_EQ(doc.GearType, 256);

  ComboBox list("cboCol(0)");
  for (const char* e : {"0 Black", "1 Charcoal", "2 Grey"}) list.addItem(e);
  // The rule hands over the row number and the lambda gives it a meaning, here row 2 as 2 - 4096 =
  // -4094.
  rules.list(list, [&](int row) { doc.Col[0] = static_cast<int16_t>(row - 4096); });
  list.setListIndex(2);
  EXPECT_EQ(doc.Col[0], 2 - 4096);
  list.setText("1 Charcoal");  // typing into a text part chooses nothing
  EXPECT_EQ(doc.Col[0], 2 - 4096);
}

}  // namespace
}  // namespace editor
