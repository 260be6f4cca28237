#include "air/format/document_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace air {
namespace {

bool Same(const Aircraft& a, const Aircraft& b) {
  return DocumentDelta::Between(a, b).empty();
}

// One change of each kind of field the document holds.
struct Edit {
  const char* what;
  void (*make)(Aircraft&);
  std::vector<std::string> fields;
};

const Edit kEdits[] = {
    {"a number", [](Aircraft& a) { a.WingSpan = 400; }, {"WingSpan"}},
    {"an array element", [](Aircraft& a) { a.PilotLoc[2] = -7; }, {"PilotLoc"}},
    {"a text", [](Aircraft& a) { a.Description = std::string("Two seats\0tandem", 16); }, {"Description"}},
    {"a fixed text", [](Aircraft& a) { a.Fs5CraftName = "Cub"; }, {"Fs5CraftName"}},
    {"a presence flag", [](Aircraft& a) { a.Has1100 = true; }, {"Has1100"}},
    {"a byte block",
     [](Aircraft& a) {
       a.WexoTail = Bytes{1, 2, 3};
     },
     {"WexoTail"}},
    {"two fields at once",
     [](Aircraft& a) {
       a.NumEngines = 2;
       a.Version = kVersionFs98;
     },
     {"NumEngines", "Version"}},
};

TEST(DocumentHistory, EveryKindOfChangeIsUndoneAndRedoneExactly) {
  Aircraft doc;
  doc.CraftName = "Cessna";
  DocumentHistory history;
  history.Reset(doc);
  std::vector<Aircraft> versions{doc};
  for (const Edit& e : kEdits) {
    e.make(doc);
    ASSERT_TRUE(history.Checkpoint(doc)) << e.what;
    EXPECT_EQ(DocumentDelta::Between(versions.back(), doc).fields(), e.fields) << e.what;
    versions.push_back(doc);
  }
  for (std::size_t i = versions.size() - 1; i > 0; --i) {
    ASSERT_TRUE(history.Undo(doc));
    EXPECT_TRUE(Same(doc, versions[i - 1])) << "undo of " << kEdits[i - 1].what;
  }
  EXPECT_FALSE(history.Undo(doc));
  for (std::size_t i = 1; i < versions.size(); ++i) {
    ASSERT_TRUE(history.Redo(doc));
    EXPECT_TRUE(Same(doc, versions[i])) << "redo of " << kEdits[i - 1].what;
  }
  EXPECT_FALSE(history.Redo(doc));
}

TEST(DocumentHistory, StepsAreMadeOnlyOfRealChangesAndANewChangeEndsTheRedoBranch) {
  Aircraft doc;
  DocumentHistory history;
  history.Reset(doc);
  EXPECT_FALSE(history.Checkpoint(doc));
  doc.WingSpan = 1;
  history.Checkpoint(doc);
  doc.WingSpan = 2;
  history.Checkpoint(doc);
  history.Undo(doc);
  EXPECT_TRUE(history.canRedo());
  doc.Dihedral = 5;
  history.Checkpoint(doc);
  EXPECT_FALSE(history.canRedo());
  EXPECT_EQ(history.stepCount(), 2u);
  history.Undo(doc);
  history.Undo(doc);
  EXPECT_EQ(doc.WingSpan, 0);
  EXPECT_EQ(doc.Dihedral, 0);
}

TEST(DocumentHistory, AChangeNotYetAStepIsTheFirstThingUndone) {
  Aircraft doc;
  DocumentHistory history;
  history.Reset(doc);
  doc.WingSpan = 1;
  history.Checkpoint(doc);
  doc.WingSpan = 2;  // no checkpoint yet
  ASSERT_TRUE(history.Undo(doc));
  EXPECT_EQ(doc.WingSpan, 1);
  // A redo over a change not yet made a step would lose it: the change stays and the branch ends.
  doc.Dihedral = 3;
  EXPECT_FALSE(history.Redo(doc));
  EXPECT_EQ(doc.Dihedral, 3);
  EXPECT_EQ(doc.WingSpan, 1);
}

TEST(DocumentHistory, ModifiedExactlyWhileTheDocumentDiffersFromItsFile) {
  Aircraft doc;
  DocumentHistory history;
  history.Reset(doc);
  EXPECT_FALSE(history.Modified(doc));
  doc.WingSpan = 1;
  history.Checkpoint(doc);
  EXPECT_TRUE(history.Modified(doc));
  history.MarkSaved(doc);
  EXPECT_FALSE(history.Modified(doc));
  history.Undo(doc);  // an undo after a save: changed again
  EXPECT_TRUE(history.Modified(doc));
  history.Redo(doc);
  EXPECT_FALSE(history.Modified(doc));
  // Changed and changed back by hand: what the file holds again.
  doc.WingSpan = 9;
  history.Checkpoint(doc);
  doc.WingSpan = 1;
  history.Checkpoint(doc);
  EXPECT_FALSE(history.Modified(doc));
}

TEST(DocumentHistory, StepsShareALongTextInsteadOfCopyingIt) {
  Aircraft doc;
  doc.Description = std::string(1 << 20, 'x');
  DocumentHistory history;
  history.Reset(doc);
  const Text original = doc.Description;
  for (int i = 0; i < 10; ++i) {
    doc.WingSpan = static_cast<int16_t>(i + 1);
    history.Checkpoint(doc);
  }
  for (int i = 0; i < 10; ++i) history.Undo(doc);
  EXPECT_TRUE(doc.Description.sharesWith(original));
  doc.Description = std::string("short");
  history.Checkpoint(doc);
  history.Undo(doc);
  EXPECT_TRUE(doc.Description.sharesWith(original));
}

}  // namespace
}  // namespace air
