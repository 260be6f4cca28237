// The undo history of the open document: each step is what changed between two versions of it,
// field by field, so that a step costs what it changed (a long text is shared, not copied).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "air/format/aircraft.h"

namespace air {

// The fields in which two versions of the document differ, with both values of each.
class DocumentDelta {
 public:
  static DocumentDelta Between(const Aircraft& before, const Aircraft& after);
  // Whether Between would find no change: the question every event asks, answered without making one.
  static bool Same(const Aircraft& a, const Aircraft& b);

  bool empty() const { return changes_.empty(); }
  // Puts the earlier (or the later) value of every changed field into `doc`.
  void ApplyBefore(Aircraft& doc) const;
  void ApplyAfter(Aircraft& doc) const;
  // The documented names of the changed fields, in declaration order.
  std::vector<std::string> fields() const;

 private:
  struct Change {
    const char* field;
    std::function<void(Aircraft&, bool later)> apply;
  };
  template <class T>
  void Compare(const char* name, T Aircraft::*member, const Aircraft& before, const Aircraft& after);

  std::vector<Change> changes_;
};

class DocumentHistory {
 public:
  // A document just opened (or a new one): no steps, and it is what its file holds.
  void Reset(const Aircraft& doc);

  // Whatever changed in `doc` since the last step becomes one step; nothing when nothing changed.
  // The steps that could be redone are dropped. True when a step was made.
  bool Checkpoint(const Aircraft& doc);

  bool canUndo() const { return position_ > 0; }
  bool canRedo() const { return position_ < steps_.size(); }
  // One step back or forward; false, and `doc` unchanged, when there is none. Changes made since
  // the last step are made a step of their own first, so that undo takes them back.
  bool Undo(Aircraft& doc);
  bool Redo(Aircraft& doc);

  // The document as it is now is what its file holds (after a save). What changed since the last
  // step (what the save itself set: the file's length, its name) becomes no step of its own.
  void MarkSaved(const Aircraft& doc);
  // Whether `doc` differs from what its file holds.
  bool Modified(const Aircraft& doc) const;

  std::size_t stepCount() const { return steps_.size(); }
  std::size_t position() const { return position_; }

 private:
  Aircraft baseline_;  // the document as of the last step
  Aircraft saved_;     // the document as its file holds it
  std::vector<DocumentDelta> steps_;
  std::size_t position_ = 0;  // steps before it are done, steps from it on can be redone
};

}  // namespace air
