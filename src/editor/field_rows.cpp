#include "editor/field_rows.h"

#include <stdexcept>
#include <utility>

#include "air/format/fs6_records.h"
#include "editor/tab_page.h"

namespace editor {

Rgb ColourOf(Role role) {
  switch (role) {
    case Role::kRecalcInput:
      return colors::kPurple;
    case Role::kRecalculated:
      return colors::kRed;
    case Role::kIndependent:
      return colors::kBlue;
    case Role::kIdentification:
      return colors::kGreen;
    case Role::kDerived:
      return colors::kBlack;
    case Role::kDerivedGrey:
      return colors::kDarkGrey;
    case Role::kPlain:
      // kPlain shares the return after the switch, which also catches a value outside the
      // enumeration.
      break;
  }
  return colors::kWindowText;
}

FieldRow::FieldRow(TabPage& page, Versions versions, bool panelShows, bool fillHidden,
                   std::function<bool()> when)
    : page_(page),
      versions_(versions),
      panelShows_(panelShows),
      fillHidden_(fillHidden),
      when_(std::move(when)) {
  // The derived field is not constructed yet, so addRow must not call the row's overridable
  // methods.
  page.addRow(*this);
}

OptionalRecord::OptionalRecord(int32_t id, Versions versions)
    : has(nullptr), number(air::RecordName(id)), versions(versions) {
  const air::Fs6Record* record = air::FindFs6Record(id);
  if (record == nullptr || record->flag == nullptr)
    throw std::logic_error("record " + number + " is no optional record of the catalogue");
  has = record->flag;
}

// Files up to the WEXO version always hold the field. For later ones a single present record is
// enough, and records meant for other versions are passed over. If none applies to this version
// the field counts as held; only applicable but absent records make it missing.
bool InRecord::heldBy(const air::Aircraft& a) const {
  if (a.Version <= air::kVersionWexo) return true;
  bool applies = false;
  for (const OptionalRecord& r : records_) {
    if (!r.versions.has(a.Version)) continue;
    if (a.*r.has) return true;
    applies = true;
  }
  return !applies;
}

std::string InRecord::missing(const air::Aircraft& a) const {
  std::vector<std::string> numbers;
  for (const OptionalRecord& r : records_)
    if (r.versions.has(a.Version)) numbers.push_back(r.number);
  std::string text = numbers.size() == 1 ? "not in this file: record " : "not in this file: records ";
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i != 0) text += i + 1 == numbers.size() ? " or " : ", ";
    text += numbers[i];
  }
  return text;
}

bool FieldRow::keptByFile() const {
  return record_.heldBy(page_.context().doc);
}

std::string FieldRow::notKeptReason() const {
  return record_.missing(page_.context().doc);
}

void FieldRow::wantEnabled(Control& control, bool wanted) {
  // What the row wants is given back with the control's snapshot (restored()), also when the record
  // keeps the control as it was.
  if (wanted != wanted_) control.countChange();
  wanted_ = wanted;
  const air::Aircraft& a = page_.context().doc;
  const bool held = record_.heldBy(a);
  control.Control::setEnabled(wanted && held);
  if (!record_.empty()) control.setToolTip(held ? std::string() : record_.missing(a));
}

void FieldRow::fillEnabled(Control& control, const std::function<bool()>& when) {
  // Without a condition the last wish is applied again, since the record may have come or gone
  // with another document. A row with neither condition nor record keeps its enabled state.
  if (when || !record_.empty()) wantEnabled(control, when ? when() : wanted_);
}

namespace {

void ShowLabel(Label* label, bool shown) {
  if (label != nullptr) label->setVisible(shown);
}

}  // namespace

NumberField::NumberField(TabPage& page, std::string name, NumberParams params)
    : TextBox(std::move(name)),
      FieldRow(page, params.versions, false, params.fillHidden, params.when),
      params_(std::move(params)) {
  setRecord(params_.record);
  const auto labels =
      page.placeRow(*this, params_.at, params_.caption, params_.label, params_.unit, params_.unitLabel);
  caption_ = labels.caption;
  unit_ = labels.unit;
  alignment = params_.align;
  setForeColor(ColourOf(params_.role));
  for (OtherForm f : params_.forms) {
    if (!f.range) {
      f.range = params_.range;
      if (!f.message) f.message = params_.message;
    }
    if (!f.after) f.after = params_.after;
    forms_.push_back(std::move(f));
  }
  forms_.push_back({.versions = kAnyVersion,
                    .field = params_.field,
                    .codec = params_.codec,
                    .range = params_.range,
                    .message = params_.message,
                    .after = params_.after});
  if (params_.readOnly == kAnyVersion) {
    readOnly = true;
    return;
  }
  page.numeric(*this, [this]() -> const Numeric& { return rule(); });
}

const OtherForm& NumberField::form() const {
  const int version = page_.context().doc.Version;
  for (const OtherForm& f : forms_)
    if (f.versions.has(version)) return f;
  return forms_.back();
}

const Numeric& NumberField::rule() const {
  // Made on the first store: most fields of a window are never stored into.
  if (rules_.empty())
    for (const OtherForm& f : forms_) rules_.push_back(MakeRule(f));
  return rules_[static_cast<std::size_t>(&form() - forms_.data())];
}

Numeric NumberField::MakeRule(const OtherForm& f) const {
  const Range shown = f.message ? *f.message : *f.range;
  return {.lo = f.range->lo,
          .hi = f.range->hi,
          .shownLo = shown.lo,
          .shownHi = shown.hi,
          .groupedBounds = params_.groupedMessage,
          .field = f.field,
          .codec = f.codec,
          .store = params_.store,
          .warn = params_.warn,
          .after = f.after};
}

void NumberField::setShown(bool shown) {
  setVisible(shown);
  if (!params_.labelsStay) {
    ShowLabel(caption_, shown);
    ShowLabel(unit_, shown);
  }
  // This label follows the box even when `labelsStay` keeps the caption and unit in view.
  ShowLabel(params_.shownWith, shown);
}

bool NumberField::fill() {
  const air::Aircraft& a = page_.context().doc;
  setReadOnly(params_.readOnly.has(a.Version));
  fillEnabled(*this, params_.enabledWhen);
  const OtherForm& f = form();
  // A form's `shows` takes the place of field and codec. Otherwise the stored number is decoded
  // first: a high RPM stored as 4000 in quarters becomes 4000 / 4 + 1400 = 2400 before the mask is
  // applied.
  setText(page_.format(f.shows ? f.shows() : f.codec.value(f.field.get(a)), params_.mask));
  return true;
}

TextField::TextField(TabPage& page, std::string name, TextParams params)
    : TextBox(std::move(name)),
      FieldRow(page, params.versions, params.panelShows, params.fillHidden),
      params_(std::move(params)) {
  setRecord(params_.record);
  const auto labels =
      page.placeRow(*this, params_.at, params_.caption, params_.label, params_.unit, params_.unitLabel);
  caption_ = labels.caption;
  unit_ = labels.unit;
  readOnly = params_.readOnly;
  alignment = params_.align;
  maxLength = params_.maxLength;
  multiLine = params_.multiLine;
  setForeColor(ColourOf(params_.role));
  if (params_.rule) page.text(*this, params_.rule);
}

void TextField::setShown(bool shown) {
  setVisible(shown);
  ShowLabel(caption_, shown);
  ShowLabel(unit_, shown);
}

bool TextField::fill() {
  fillEnabled(*this, {});
  // Without `shows` the box keeps the text it has.
  if (params_.shows) setText(params_.shows());
  return true;
}

CheckField::CheckField(TabPage& page, std::string name, CheckParams params)
    : CheckBox(std::move(name)),
      FieldRow(page, params.versions, false, params.fillHidden, params.when),
      params_(std::move(params)) {
  setRecord(params_.record);
  setCaption(params_.caption);
  setForeColor(params_.role ? ColourOf(*params_.role) : colors::kDarkBlue);
  page.placeRow(*this, params_.at, {}, nullptr, {}, nullptr);
  air::Aircraft& doc = page.context().doc;
  // The handler captures `this`, so the row must stay at its address. Clicks outside editing leave
  // the document alone. A `store` function receives the raw state and replaces the direct write,
  // so `inverted` has no effect on it.
  onClick = [this, &page, &doc] {
    if (!page.editing()) return;
    if (params_.store)
      params_.store(value());
    else
      params_.field.set(doc, FieldRules::StoredCheckState(value(), params_.inverted));
    if (params_.after) params_.after();
  };
}

bool CheckField::fill() {
  fillEnabled(*this, params_.enabledWhen);
  if (params_.shows)
    setValue(params_.shows());
  else
    FieldRules::FillCheck(*this, params_.field.get(page_.context().doc), params_.inverted);
  return true;
}

OptionField::OptionField(TabPage& page, std::string name, OptionParams params)
    : OptionButton(std::move(name)),
      FieldRow(page, params.versions, false, params.fillHidden, params.when),
      params_(std::move(params)) {
  setRecord(params_.record);
  setCaption(params_.caption);
  setForeColor(colors::kDarkBlue);
  group = params_.group;
  page.placeRow(*this, params_.at, {}, nullptr, {}, nullptr);
  air::Aircraft& doc = page.context().doc;
  onClick = [this, &page, &doc] {
    // Only the option that is now chosen writes its number; one that has been switched off must
    // not overwrite it.
    if (!page.editing() || !value()) return;
    params_.codec.store(params_.field, doc, params_.number);
    if (params_.after) params_.after();
  };
}

bool OptionField::fill() {
  fillEnabled(*this, params_.enabledWhen);
  const double shown = params_.codec.value(params_.field.get(page_.context().doc));
  // Compares the decoded value, not the stored one: under engines::NotZero a stored 2 decodes to 1
  // and selects the option numbered 1.
  setValue(air::RoundHalfEven<int64_t>(shown) == params_.number);
  return true;
}

// `version` decides which rows are shown, while NumberField::fill picks its form by the document's
// own Version.
void TabPage::FillRows(int version, FillMode mode) {
  for (FieldRow* row : rows_) {
    const Versions versions = row->versions();
    if (versions == kByPage) continue;
    const bool shown = row->shownFor(version);
    // Rows with `panelShows` are left to their panel, but are still filled only if shown for this
    // version or marked to fill while hidden.
    if (!row->panelShows()) row->setShown(shown);
    if (!shown && !row->fillsHidden()) continue;
    std::function<void()>* rule = row->ownRule();
    if (mode == FillMode::kShow || rule == nullptr || !*rule) {
      // A row that returns false ends the whole fill, leaving the rows after it untouched.
      if (!row->fill()) return;
      continue;
    }
    // The row is set without its rule, which then runs once, whether or not the value changed, as a
    // change of the value would run it.
    std::function<void()> held = std::exchange(*rule, nullptr);
    // The rule runs before the next row is filled, so later rows show what it changed, such as the
    // RPM scalars after the high RPM.
    const bool goOn = row->fill();
    *rule = std::move(held);
    (*rule)();
    // The stop comes after the rule is back in place and has run.
    if (!goOn) return;
  }
}

// The control's name needs at least three characters, or substr throws. A caption needs a control
// in column 1 or beyond, because it goes one column to the left.
TabPage::RowLabels TabPage::placeRow(Control& control, const Place& at, const std::string& caption,
                                     Label* captionLabel, const std::string& unit, Label* unitLabel) {
  Control& in = at.in != nullptr ? *at.in : page_;
  put(in, control, at.cell);
  // "txtVS_ROC" gives "lblVS_ROC"; a group member keeps its number: "lblPerfSpec(0)".
  const std::string stem = control.name().substr(3);
  const auto make = [&](Label* given, const std::string& text, const std::string& name, Cell cell) -> Label* {
    if (given == nullptr && text.empty()) return nullptr;
    Label& l = given != nullptr ? *given : rowLabels_.emplace_back(name);
    // A given label with no new text keeps its caption. A null `given` never reaches the second
    // test, because its text is not empty here.
    if (!text.empty() || given->caption().empty()) l.setCaption(text);
    l.setForeColor(colors::kDarkBlue);
    return &put(in, l, cell);
  };
  const Cell& c = at.cell;
  RowLabels labels;
  labels.caption = make(captionLabel, caption, "lbl" + stem, {c.row, c.column - 1});
  // The unit goes just past the control's span, and a span of 0 counts as 1: a box in column 1 has
  // its caption in column 0 and its unit in column 2.
  labels.unit = make(unitLabel, unit, "lbl" + stem + "Unit", {c.row, c.column + std::max(1, c.columnSpan)});
  return labels;
}

}  // namespace editor
