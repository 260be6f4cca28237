#include "editor/controls.h"

#include <gtest/gtest.h>

#include "editor/field_rules.h"

namespace editor {
namespace {

TEST(Controls, CodeChangeRunsTheChangedControlsRuleNestedAndOnlyOnRealChange) {
  TextBox span("txtWingSpan"), chord("txtWingMChord");
  std::vector<std::string> log;
  chord.onChange = [&] { log.push_back("chord=" + chord.text()); };
  span.onChange = [&] {
    log.push_back("span begins");
    chord.setText(span.text() + "/6");
    log.push_back("span ends");
  };
  span.setText("36");
  span.setText("36");  // same text: no event
  EXPECT_EQ(log, (std::vector<std::string>{"span begins", "chord=36/6", "span ends"}));
}

TEST(Controls, ASnapshotGivesBackTheRefusalAndATextSharedWithItsSource) {
  TextBox box("txtCdGear");
  ControlSnapshot fresh({&box});
  box.setText("many");
  box.setRefusal(kNotANumber);
  ControlSnapshot refused({&box});
  fresh.restore();
  EXPECT_EQ(box.text(), "");
  EXPECT_EQ(box.refusal(), "");  // a fresh box shows no red frame
  refused.restore();
  EXPECT_EQ(box.refusal(), kNotANumber);

  // A text given again by its source is equal by sharing alone; the box holds no copy of it.
  const air::Text stored(std::string(1000, 'd'));
  int changes = 0;
  box.onChange = [&] { ++changes; };
  box.setText(stored);
  box.setText(stored);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(box.text().data(), stored.data());
}

TEST(Controls, OptionButtonsOfOneGroupExcludeEachOther) {
  Frame frame("framGear");
  ControlGroup<OptionButton, 3> gear("optGearType");
  int clicks = 0;
  for (auto& o : gear) {
    frame.place(o, {});
    o.onClick = [&] { ++clicks; };
  }
  gear[1].setValue(true);
  gear[2].setValue(true);
  EXPECT_FALSE(gear[0].value());
  EXPECT_FALSE(gear[1].value());
  EXPECT_TRUE(gear[2].value());
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(gear[2].name(), "optGearType(2)");
}

TEST(Controls, ListChoiceFiresClickAndIgnoresRowsItDoesNotHave) {
  ComboBox list("cboPnlName");
  int chosen = -2;
  list.onClick = [&] { chosen = list.listIndex(); };
  list.addItem("0   CESN");
  list.addItem("1   SCHW");
  list.setListIndex(1);
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(list.text(), "1   SCHW");
  list.setListIndex(5);
  EXPECT_EQ(list.listIndex(), 1);
}

}  // namespace
}  // namespace editor
