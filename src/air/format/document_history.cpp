#include "air/format/document_history.h"

#include <utility>

namespace air {

template <class T>
void DocumentDelta::Compare(const char* name, T Aircraft::*member, const Aircraft& before,
                            const Aircraft& after) {
  if (before.*member == after.*member) return;
  changes_.push_back({name, [member, earlier = before.*member, later = after.*member](
                                Aircraft& doc, bool toLater) { doc.*member = toLater ? later : earlier; }});
}

DocumentDelta DocumentDelta::Between(const Aircraft& before, const Aircraft& after) {
  DocumentDelta d;
#define KELVARO_COMPARE_FIELD(type, name) d.Compare(#name, &Aircraft::name, before, after);
  KELVARO_AIRCRAFT_FIELDS(KELVARO_COMPARE_FIELD)
#undef KELVARO_COMPARE_FIELD
#define KELVARO_COMPARE_FLAG(id) d.Compare("Has" #id, &Aircraft::Has##id, before, after);
  KELVARO_PRESENCE_FLAGS(KELVARO_COMPARE_FLAG)
#undef KELVARO_COMPARE_FLAG
  d.Compare("Version", &Aircraft::Version, before, after);
  d.Compare("PnlIndex", &Aircraft::PnlIndex, before, after);
  d.Compare("AirFileLength", &Aircraft::AirFileLength, before, after);
  return d;
}

bool DocumentDelta::Same(const Aircraft& a, const Aircraft& b) {
#define KELVARO_SAME_FIELD(type, name) \
  if (!(a.name == b.name)) return false;
  KELVARO_AIRCRAFT_FIELDS(KELVARO_SAME_FIELD)
#undef KELVARO_SAME_FIELD
#define KELVARO_SAME_FLAG(id) \
  if (a.Has##id != b.Has##id) return false;
  KELVARO_PRESENCE_FLAGS(KELVARO_SAME_FLAG)
#undef KELVARO_SAME_FLAG
  return a.Version == b.Version && a.PnlIndex == b.PnlIndex && a.AirFileLength == b.AirFileLength;
}

void DocumentDelta::ApplyBefore(Aircraft& doc) const {
  for (const Change& c : changes_) c.apply(doc, false);
}

void DocumentDelta::ApplyAfter(Aircraft& doc) const {
  for (const Change& c : changes_) c.apply(doc, true);
}

std::vector<std::string> DocumentDelta::fields() const {
  std::vector<std::string> names;
  for (const Change& c : changes_) names.emplace_back(c.field);
  return names;
}

void DocumentHistory::Reset(const Aircraft& doc) {
  baseline_ = doc;
  saved_ = doc;
  steps_.clear();
  position_ = 0;
}

bool DocumentHistory::Checkpoint(const Aircraft& doc) {
  if (DocumentDelta::Same(baseline_, doc)) return false;
  DocumentDelta delta = DocumentDelta::Between(baseline_, doc);
  if (delta.empty()) return false;
  steps_.resize(position_);
  steps_.push_back(std::move(delta));
  ++position_;
  baseline_ = doc;
  return true;
}

bool DocumentHistory::Undo(Aircraft& doc) {
  Checkpoint(doc);
  if (!canUndo()) return false;
  steps_[--position_].ApplyBefore(doc);
  baseline_ = doc;
  return true;
}

bool DocumentHistory::Redo(Aircraft& doc) {
  // Changes since the last step would be lost by a redo over them: they end the redo branch instead.
  if (Checkpoint(doc) || !canRedo()) return false;
  steps_[position_++].ApplyAfter(doc);
  baseline_ = doc;
  return true;
}

void DocumentHistory::MarkSaved(const Aircraft& doc) {
  saved_ = doc;
  baseline_ = doc;
}

bool DocumentHistory::Modified(const Aircraft& doc) const {
  return !DocumentDelta::Same(saved_, doc);
}

}  // namespace air
