// The Tables window as a user drives it: keys in the grid, a point dragged on the chart, the range
// tools, another aircraft to copy from. Every edit reaches the document as one undo step, and every
// refusal shows its message and changes nothing.
#include "gui/tables_view.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <functional>
#include <set>

#include "app/frm_kelvaro.h"
#include "gui/main_window.h"
#include "gui/table_chart_view.h"
#include "gui/table_entries_model.h"
#include "report/table_edit.h"
#include "support/fs5_fixture.h"
#include "support/fs6_file.h"
#include "support/scripted_host.h"
#include "support/table_fixture.h"
#include "support/table_variants.h"
#include "support/temp_dir.h"
#include "support/wexo_file.h"

namespace gui {
namespace {

// The fixture's lift profile: entry e holds 100 (e - 16).
int16_t Lift(int e) {
  return static_cast<int16_t>(100 * (e - 16));
}

class TablesView : public ::testing::Test {
 protected:
  void SetUp() override { WireTablesView(form_, &window_); }
  // Opens `bytes` at start-up, shows the Miscellaneous page and clicks the Tables button.
  TablesWindow* Open(const testing_support::Bytes& bytes = testing_support::Fs98WithTables()) {
    dir_.put("tables.air", bytes);
    window_.show();
    form_.Load(dir_.file("tables.air"));
    window_.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(4);
    QApplication::processEvents();
    auto* button = window_.findChild<QPushButton*>("cmdTables");
    if (button == nullptr || !button->isVisible()) return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    return window_.findChild<TablesWindow*>("frmTables");
  }
  std::vector<double> Values(const std::string& table) {
    std::string problem;
    const std::optional<report::Table> t = report::ReadTable(form_.doc(), table, problem);
    EXPECT_TRUE(t) << problem;
    std::vector<double> values;
    if (t)
      for (const report::TableEntry& e : t->entries) values.push_back(e.value);
    return values;
  }
  static std::vector<double> LiftValues(const std::function<double(int)>& entry) {
    std::vector<double> values;
    for (int e = 0; e < 33; ++e) values.push_back(entry(e));
    return values;
  }
  // The keys of undo or redo, typed where the keys are.
  static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
  }
  void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }
  void Redo() { Key(Qt::Key_Y, Qt::ControlModifier); }
  // The messages shown since the last call.
  std::vector<std::string> Messages() {
    QApplication::processEvents();
    std::vector<std::string> texts;
    for (const auto& m : host_.shown) texts.push_back(m.text);
    host_.shown.clear();
    return texts;
  }
  // To grid row `row` with the keys: the first row, then down.
  static void GoToRow(QTableView& grid, int row) {
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
    for (int r = 0; r < row; ++r) QTest::keyClick(&grid, Qt::Key_Down);
  }
  // Types `text` into the value of grid row `row` with the keys alone.
  static void TypeInto(TablesWindow& w, int row, const QString& text) {
    QTableView* grid = w.grid();
    GoToRow(*grid, row);
    QTest::keyClick(grid, Qt::Key_Return);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
  }

  testing_support::TempDir dir_;
  testing_support::ScriptedHost host_;
  app::frmKelvaro form_{host_};
  MainWindow window_{form_};
};

TEST_F(TablesView, OpensBesideTheMainWindowOnceAndFollowsTheDocument) {
  TablesWindow* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->focusWidget(), w->grid());
  EXPECT_EQ(w->tableName(), report::TableNames(form_.doc()).front());
  // A second click brings the same window to the front.
  form_.cmdTables.click();
  EXPECT_EQ(window_.findChildren<TablesWindow*>().size(), 1u);
  // A change made elsewhere (here the model's entry point) shows at once.
  ASSERT_TRUE(w->showTable("TableA03"));
  std::vector<report::TableEntry> entries;
  for (int e = 0; e < 33; ++e) {
    report::TableEntry entry;
    entry.entry = e;
    entry.value = 7.0 * e;
    entries.push_back(entry);
  }
  std::string problem;
  ASSERT_TRUE(form_.ReplaceTableEntries("TableA03", entries, problem)) << problem;
  EXPECT_EQ(w->grid()->model()->index(3, 2).data().toString(), "21");
  EXPECT_EQ(w->chart()->chart()->y[3], 21);
  EXPECT_FALSE(w->showTable("TableA99"));
}

// Each version's first table, typed into with the keys.
class TablesOfEachVersion : public TablesView, public ::testing::WithParamInterface<int> {};

TEST_P(TablesOfEachVersion, AreShownAndTakeATypedValue) {
  const testing_support::Bytes files[] = {testing_support::Fs5Fixture(51).bytes(),
                                          testing_support::MinimalFs95().bytes(),
                                          testing_support::TypicalFs98().bytes()};
  TablesWindow* w = Open(files[GetParam()]);
  ASSERT_NE(w, nullptr);
  const std::string table = "TableA04";
  ASSERT_TRUE(w->showTable(table));
  ASSERT_TRUE(w->chart()->chart());
  EXPECT_EQ(w->chart()->chart()->y, Values(table));
  TypeInto(*w, 1, "321");
  EXPECT_EQ(Values(table)[1], 321) << table;
  for (const std::string& m : Messages()) ADD_FAILURE() << m;
}

INSTANTIATE_TEST_SUITE_P(Fs5Fs95Fs98, TablesOfEachVersion, ::testing::Values(0, 1, 2));

TEST_F(TablesView, ATableTheFileCannotKeepIsShownButNotOffered) {
  // The report lists TableA01 of an FS95 file without its record 0400: a save would leave it out.
  TablesWindow* w = Open(testing_support::MinimalFs95().bytes());
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->showTable("TableA01"));
  EXPECT_TRUE(w->chart()->chart());
  EXPECT_TRUE(w->findChild<QLabel*>("lblRange")->text().contains("no record 0400"));
  EXPECT_FALSE(w->findChild<QPushButton*>("cmdShift")->isEnabled());
  const std::vector<double> before = Values("TableA01");
  GoToRow(*w->grid(), 1);
  QTest::keyClick(w->grid(), Qt::Key_Return);
  QTest::keyClicks(QApplication::focusWidget(), "5");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(Values("TableA01"), before);
  EXPECT_TRUE(Messages().empty());
  // Another table of the same file is.
  ASSERT_TRUE(w->showTable("TableA04"));
  EXPECT_TRUE(w->findChild<QPushButton*>("cmdShift")->isEnabled());
}

TEST_F(TablesView, AWexoFileShowsNeitherTheRecord1100ButtonNorTheTablesButton) {
  EXPECT_EQ(Open(testing_support::WexoFile().tplFlag(-1).bytes()), nullptr);
  EXPECT_FALSE(window_.findChild<QPushButton*>("cmdSecondary")->isVisible());
}

TEST_F(TablesView, AValueTypedWithTheKeysIsStoredAsOneUndoStep) {
  TablesWindow* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->showTable("TableA03"));
  TypeInto(*w, 5, "1234.6");
  // Stored as the nearest whole number the entry holds.
  std::vector<double> typed = LiftValues(Lift);
  typed[5] = 1235;
  EXPECT_EQ(Values("TableA03"), typed);
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(form_.documentModified());
  EXPECT_EQ(w->grid()->model()->index(5, 2).data().toString(), "1235");

  // The keys stay with the grid: Ctrl+Z and Ctrl+Y there undo and redo the document.
  EXPECT_EQ(QApplication::focusWidget(), w->grid());
  Undo();
  EXPECT_EQ(Values("TableA03"), LiftValues(Lift));
  EXPECT_EQ(w->grid()->model()->index(5, 2).data().toString(), "-1100");
  Redo();
  EXPECT_EQ(Values("TableA03"), typed);

  // Refused: out of range, or no number. The box names the entry and what it takes; nothing changes
  // and no step is added.
  for (const char* refused : {"40000", "abc"}) {
    SCOPED_TRACE(refused);
    TypeInto(*w, 6, refused);
    EXPECT_EQ(Values("TableA03"), typed);
    const std::vector<std::string> shown = Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("entry 6"), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("-32768 to 32767"), std::string::npos) << shown[0];
  }
  Undo();
  EXPECT_EQ(Values("TableA03"), LiftValues(Lift));
}

TEST_F(TablesView, APointDraggedOnTheChartSnapsToWhatItsEntryStores) {
  TablesWindow* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->showTable("TableA03"));
  TableChartView* chart = w->chart();
  chart->resize(600, 400);
  QApplication::processEvents();
  const chart::ChartMapping map = chart->mapping();
  const report::TableChart& c = *chart->chart();
  const QPoint from = ToQt(map.toPixel(c.x[20], c.y[20])).toPoint();
  const QPoint to = ToQt(map.toPixel(c.x[20], 1000)).toPoint();
  QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(chart, to);
  QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, to);
  QApplication::processEvents();

  std::string problem;
  const report::Table before = *report::ReadTable(form_.doc(), "TableA03", problem);
  const double dropped = Values("TableA03")[20];
  // A whole number, where the pixel let go at stands to within a pixel.
  EXPECT_EQ(dropped, std::nearbyint(dropped));
  const double pixelHigh =
      map.toValue(FromQt(QPointF(to) - QPointF(0, 1))).y - map.toValue(FromQt(QPointF(to))).y;
  EXPECT_NEAR(dropped, 1000, pixelHigh + 1);
  EXPECT_EQ(dropped, report::StorableValue(before, 20, map.toValue(FromQt(QPointF(to))).y));
  std::vector<double> others = Values("TableA03");
  others[20] = Lift(20);
  EXPECT_EQ(others, LiftValues(Lift));
  // The press chose the entry in the grid.
  EXPECT_EQ(w->range().first, 20);
  EXPECT_EQ(w->range().last, 20);
  Undo();
  EXPECT_EQ(Values("TableA03"), LiftValues(Lift));

  // Esc during a drag gives it up: nothing changes, and the window stays.
  const QPoint back = ToQt(chart->mapping().toPixel(c.x[20], c.y[20])).toPoint();
  QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, back);
  QTest::mouseMove(chart, to);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, to);
  EXPECT_EQ(Values("TableA03"), LiftValues(Lift));
  EXPECT_TRUE(w->isVisible());

  // A press away from the points and a drag across choose a range.
  const chart::ChartMapping now = chart->mapping();
  QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, ToQt(now.toPixel(c.x[3], 1900)).toPoint());
  QTest::mouseMove(chart, ToQt(now.toPixel(c.x[7], 1900)).toPoint());
  QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, ToQt(now.toPixel(c.x[7], 1900)).toPoint());
  EXPECT_EQ(w->range().first, 3);
  EXPECT_EQ(w->range().last, 7);
  EXPECT_EQ(Values("TableA03"), LiftValues(Lift));
}

TEST_F(TablesView, TheRangeToolsChangeTheRangeChosenWithShiftAndTheArrows) {
  const struct {
    const char* tool;
    const char* box;
    const char* amount;
    const char* table;
    int first, last;
    bool lockFirst, lockLast;
    std::vector<double> changed;  // the table's values afterwards (the lift profile's: see below)
  } cases[] = {
      {"cmdShift", "txtShiftBy", "50", "TableA03", 2, 5, false, false, {}},
      {"cmdShift", "txtShiftBy", "1.5", "TableA03", 2, 5, true, true, {}},
      {"cmdScale", "txtScaleBy", "2", "TableA03", 10, 12, true, false, {}},
      {"cmdInterpolate", nullptr, nullptr, "TableA01", 0, 2, false, false, {0.25, 0.125, -0.125}},
      {"cmdShiftAlong", "txtAngleBy", "1.4065934", "TableA03", 0, 32, true, true, {}},
  };
  const std::vector<std::function<double(int)>> lift = {
      [](int e) { return Lift(e) + (e >= 2 && e <= 5 ? 50 : 0); },
      // The locked ends stay; -1298.5 and -1198.5 are held as the nearest even whole number.
      [](int e) { return e == 3   ? -1298
                         : e == 4 ? -1198
                                  : Lift(e); },
      [](int e) { return Lift(e) * (e == 11 || e == 12 ? 2 : 1); },
      nullptr,
      // Shifted by one entry's spacing (256/182 degrees): each entry takes the value of the entry
      // before it; the locked ends stay.
      [](int e) { return e == 0 || e == 32 ? Lift(e) : Lift(e - 1); },
  };
  TablesWindow* w = Open();
  ASSERT_NE(w, nullptr);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& k = cases[i];
    SCOPED_TRACE(k.tool);
    ASSERT_TRUE(w->showTable(k.table));
    const std::vector<double> before = Values(k.table);
    const std::vector<double> after = lift[i] ? LiftValues(lift[i]) : k.changed;
    // The range with the keys: to its first entry, then Shift+Down to its last.
    QTableView* grid = w->grid();
    GoToRow(*grid, k.first);
    for (int e = k.first; e < k.last; ++e) QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(w->range().first, k.first);
    ASSERT_EQ(w->range().last, k.last);
    w->findChild<QCheckBox*>("chkLockFirst")->setChecked(k.lockFirst);
    w->findChild<QCheckBox*>("chkLockLast")->setChecked(k.lockLast);
    if (k.box != nullptr) w->findChild<QLineEdit*>(k.box)->setText(k.amount);
    QTest::mouseClick(w->findChild<QPushButton*>(k.tool), Qt::LeftButton);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Values(k.table), after);
    // Enter edits the current entry's value and leaves the range chosen.
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(w->range().first, k.first);
    EXPECT_EQ(w->range().last, k.last);
    grid->setFocus();
    Undo();
    EXPECT_EQ(Values(k.table), before);
    Redo();
    EXPECT_EQ(Values(k.table), after);
    Undo();
  }
}

TEST_F(TablesView, ARangeEditThatDoesNotFitChangesNothingAndSaysWhy) {
  TablesWindow* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->showTable("TableA03"));
  const bool couldUndo = form_.canUndo();
  const struct {
    const char* tool;
    const char* box;
    const char* amount;
    const char* says;
  } cases[] = {
      {"cmdScale", "txtScaleBy", "100", "entry 0 would be -160000"},
      {"cmdShift", "txtShiftBy", "x", "Add: \"x\" is not a number"},
      {"cmdShiftAlong", "txtAngleBy", "", "Angle: \"\" is not a number"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.tool);
    w->findChild<QLineEdit*>(k.box)->setText(k.amount);
    QTest::mouseClick(w->findChild<QPushButton*>(k.tool), Qt::LeftButton);
    EXPECT_EQ(Values("TableA03"), LiftValues(Lift));
    const std::vector<std::string> shown = Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find(k.says), std::string::npos) << shown[0];
  }
  EXPECT_EQ(form_.canUndo(), couldUndo);
  EXPECT_FALSE(form_.documentModified());
  // A table without an axis offers no shift along it.
  ASSERT_TRUE(w->showTable("TableA04"));
  EXPECT_FALSE(w->findChild<QPushButton*>("cmdShiftAlong")->isEnabled());
}

TEST_F(TablesView, AnotherAircraftIsDrawnOverTheTableAndCopiedWholeOrInARange) {
  const auto theirs = [](int e) { return static_cast<int16_t>(37 * e); };
  dir_.put("other.air", testing_support::Fs98WithLiftProfile(theirs));
  TablesWindow* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->showTable("TableA03"));
  // Chosen through the program's open dialog.
  host_.openAnswers.push_back(air::ChosenFile{dir_.file("other.air"), "other.air"});
  QTest::mouseClick(w->findChild<QPushButton*>("cmdCompare"), Qt::LeftButton);
  ASSERT_NE(w->chart()->shownOverlay(), nullptr);
  EXPECT_EQ(w->chart()->shownOverlay()->y[10], 370);
  EXPECT_EQ(Values("TableA03"), LiftValues(Lift));
  EXPECT_FALSE(form_.documentModified());
  EXPECT_FALSE(form_.canUndo());

  auto* copy = w->findChild<QPushButton*>("cmdCopy");
  QTest::mouseClick(copy, Qt::LeftButton);
  EXPECT_EQ(Values("TableA03"), LiftValues(theirs));
  Undo();
  EXPECT_EQ(Values("TableA03"), LiftValues(Lift));
  w->selectEntries(4, 6);
  QTest::mouseClick(copy, Qt::LeftButton);
  EXPECT_EQ(Values("TableA03"), LiftValues([&](int e) { return e >= 4 && e <= 6 ? theirs(e) : Lift(e); }));
  Undo();
  Redo();
  EXPECT_EQ(Values("TableA03")[5], theirs(5));
  EXPECT_TRUE(Messages().empty());

  // Another of its tables of the same kind: drawn over this one and copied into it.
  ASSERT_TRUE(w->showTable("TableA04"));
  auto* theirTable = w->findChild<QComboBox*>("cboOtherTable");
  EXPECT_EQ(theirTable->currentText(), "TableA04");
  EXPECT_EQ(theirTable->findText("TableA01"), -1);  // points, not a list
  const std::vector<double> a05 = Values("TableA05");
  theirTable->setCurrentIndex(theirTable->findText("TableA05"));
  emit theirTable->activated(theirTable->currentIndex());
  ASSERT_NE(w->chart()->shownOverlay(), nullptr);
  EXPECT_EQ(w->chart()->shownOverlay()->y, a05);
  w->grid()->clearSelection();
  QTest::mouseClick(copy, Qt::LeftButton);
  EXPECT_EQ(Values("TableA04"), a05);
  // Another table shown compares with its namesake again.
  ASSERT_TRUE(w->showTable("TableA03"));
  EXPECT_EQ(theirTable->currentText(), "TableA03");

  // Points of another count are shown beside the chart, not over it, and their copy is refused.
  dir_.put("two-points.air", testing_support::Fs98WithPoints({{-5, 1}, {5, 2}}));
  ASSERT_TRUE(w->compareWith(dir_.file("two-points.air")));
  ASSERT_TRUE(w->showTable("TableA01"));
  EXPECT_EQ(w->chart()->shownOverlay(), nullptr);
  const std::vector<double> points = Values("TableA01");
  QTest::mouseClick(copy, Qt::LeftButton);
  EXPECT_EQ(Values("TableA01"), points);
  EXPECT_EQ(Messages().size(), 1u);

  // A file that is no aircraft is refused with its message, and the aircraft before stays.
  dir_.put("not.air", testing_support::Bytes{1, 2, 3});
  EXPECT_FALSE(w->compareWith(dir_.file("not.air")));
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(w->findChild<QLabel*>("lblOther")->text().contains("two-points.air"));
}

TEST(TableEntriesModel, ReadsATypedNumberWithAPointOrTheLocalesSeparatorButNoGroups) {
  const struct {
    const char* text;
    char decimal;
    std::optional<double> read;
  } cases[] = {
      {" -20 ", '.', -20},        {"1.5", '.', 1.5},          {"1,5", ',', 1.5},
      {"1.5", ',', 1.5},          {"1,500", ',', 1.5},        {"1,500", '.', std::nullopt},
      {"1e3", '.', 1000},         {"abc", '.', std::nullopt}, {"", '.', std::nullopt},
      {"inf", '.', std::nullopt}, {"nan", '.', std::nullopt},
  };
  for (const auto& k : cases)
    EXPECT_EQ(TableEntriesModel::ParseNumber(k.text, k.decimal), k.read) << k.text << " " << k.decimal;
}

TEST_F(TablesView, EveryButtonBoxAndLabelHasItsOwnAccessKey) {
  TablesWindow* w = Open();
  ASSERT_NE(w, nullptr);
  std::multiset<QChar> keys;
  const auto keyOf = [&](const QString& text) {
    const int at = text.indexOf('&');
    EXPECT_GE(at, 0) << qPrintable(text);
    if (at >= 0) keys.insert(text.at(at + 1).toLower());
  };
  for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
    if (b->isVisibleTo(w)) keyOf(b->text());
  for (const QLabel* l : w->findChildren<QLabel*>())
    if (l->buddy() != nullptr) keyOf(l->text());
  for (const QChar k : keys) EXPECT_EQ(keys.count(k), 1u) << QString(k).toStdString();
}

}  // namespace
}  // namespace gui
