#include "editor/field_rows.h"

#include <utility>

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
  page.addRow(*this);
}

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
  std::vector<const char*> numbers;
  for (const OptionalRecord& r : records_)
    if (r.versions.has(a.Version)) numbers.push_back(r.number);
  std::string text = numbers.size() == 1 ? "not in this file: record " : "not in this file: records ";
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i != 0) text += i + 1 == numbers.size() ? " or " : ", ";
    text += numbers[i];
  }
  return text;
}

void FieldRow::wantEnabled(Control& control, bool wanted) {
  wanted_ = wanted;
  const air::Aircraft& a = page_.context().doc;
  const bool held = record_.heldBy(a);
  control.Control::setEnabled(wanted && held);
  if (!record_.empty()) control.setToolTip(held ? std::string() : record_.missing(a));
}

void FieldRow::fillEnabled(Control& control, const std::function<bool()>& when) {
  if (when || !record_.empty()) wantEnabled(control, when ? when() : wanted_);
}

namespace {

void ShowLabel(Label* label, bool shown) {
  if (label != nullptr) label->setVisible(shown);
}

}  // namespace

NumberField::NumberField(TabPage& page, std::string name, NumberSpec spec)
    : TextBox(std::move(name)),
      FieldRow(page, spec.versions, false, spec.fillHidden, spec.when),
      spec_(std::move(spec)) {
  setRecord(spec_.record);
  const auto labels = page.placeRow(*this, spec_.at, spec_.caption, spec_.label, spec_.unit, spec_.unitLabel);
  caption_ = labels.caption;
  unit_ = labels.unit;
  alignment = spec_.align;
  setForeColor(ColourOf(spec_.role));
  for (OtherForm f : spec_.forms) {
    if (!f.range) {
      f.range = spec_.range;
      if (!f.message) f.message = spec_.message;
    }
    if (!f.after) f.after = spec_.after;
    forms_.push_back(std::move(f));
  }
  forms_.push_back({.versions = kAnyVersion,
                    .field = spec_.field,
                    .codec = spec_.codec,
                    .range = spec_.range,
                    .message = spec_.message,
                    .after = spec_.after});
  if (spec_.readOnly == kAnyVersion) {
    readOnly = true;
    return;
  }
  page.numeric(*this, [this] { return rule(); });
}

const OtherForm& NumberField::form() const {
  const int version = page_.context().doc.Version;
  for (const OtherForm& f : forms_)
    if (f.versions.has(version)) return f;
  return forms_.back();
}

Numeric NumberField::rule() const {
  const OtherForm& f = form();
  const Range shown = f.message ? *f.message : *f.range;
  return {.lo = f.range->lo,
          .hi = f.range->hi,
          .shownLo = shown.lo,
          .shownHi = shown.hi,
          .groupedBounds = spec_.groupedMessage,
          .field = f.field,
          .codec = f.codec,
          .store = spec_.store,
          .warn = spec_.warn,
          .after = f.after};
}

void NumberField::setShown(bool shown) {
  setVisible(shown);
  if (!spec_.labelsStay) {
    ShowLabel(caption_, shown);
    ShowLabel(unit_, shown);
  }
  ShowLabel(spec_.shownWith, shown);
}

bool NumberField::fill() {
  const air::Aircraft& a = page_.context().doc;
  setReadOnly(spec_.readOnly.has(a.Version));
  fillEnabled(*this, spec_.enabledWhen);
  const OtherForm& f = form();
  setText(page_.format(f.shows ? f.shows() : f.codec.value(f.field.get(a)), spec_.mask));
  return true;
}

TextField::TextField(TabPage& page, std::string name, TextSpec spec)
    : TextBox(std::move(name)),
      FieldRow(page, spec.versions, spec.panelShows, spec.fillHidden),
      spec_(std::move(spec)) {
  setRecord(spec_.record);
  const auto labels = page.placeRow(*this, spec_.at, spec_.caption, spec_.label, spec_.unit, spec_.unitLabel);
  caption_ = labels.caption;
  unit_ = labels.unit;
  readOnly = spec_.readOnly;
  alignment = spec_.align;
  maxLength = spec_.maxLength;
  multiLine = spec_.multiLine;
  setForeColor(ColourOf(spec_.role));
  if (spec_.rule) page.text(*this, spec_.rule);
}

void TextField::setShown(bool shown) {
  setVisible(shown);
  ShowLabel(caption_, shown);
  ShowLabel(unit_, shown);
}

bool TextField::fill() {
  fillEnabled(*this, {});
  if (spec_.shows) setText(spec_.shows());
  return true;
}

CheckField::CheckField(TabPage& page, std::string name, CheckSpec spec)
    : CheckBox(std::move(name)),
      FieldRow(page, spec.versions, false, spec.fillHidden, spec.when),
      spec_(std::move(spec)) {
  setRecord(spec_.record);
  setCaption(spec_.caption);
  setForeColor(spec_.role ? ColourOf(*spec_.role) : colors::kDarkBlue);
  page.placeRow(*this, spec_.at, {}, nullptr, {}, nullptr);
  air::Aircraft& doc = page.context().doc;
  onClick = [this, &page, &doc] {
    if (!page.editing()) return;
    if (spec_.store)
      spec_.store(value());
    else
      spec_.field.set(doc, FieldRules::StoredCheckState(value(), spec_.inverted));
    if (spec_.after) spec_.after();
  };
}

bool CheckField::fill() {
  fillEnabled(*this, spec_.enabledWhen);
  if (spec_.shows)
    setValue(spec_.shows());
  else
    FieldRules::FillCheck(*this, spec_.field.get(page_.context().doc), spec_.inverted);
  return true;
}

OptionField::OptionField(TabPage& page, std::string name, OptionSpec spec)
    : OptionButton(std::move(name)),
      FieldRow(page, spec.versions, false, spec.fillHidden, spec.when),
      spec_(std::move(spec)) {
  setRecord(spec_.record);
  setCaption(spec_.caption);
  setForeColor(colors::kDarkBlue);
  group = spec_.group;
  page.placeRow(*this, spec_.at, {}, nullptr, {}, nullptr);
  air::Aircraft& doc = page.context().doc;
  onClick = [this, &page, &doc] {
    if (!page.editing() || !value()) return;
    spec_.codec.store(spec_.field, doc, spec_.number);
    if (spec_.after) spec_.after();
  };
}

bool OptionField::fill() {
  fillEnabled(*this, spec_.enabledWhen);
  const double shown = spec_.codec.value(spec_.field.get(page_.context().doc));
  setValue(air::RoundHalfEven<int64_t>(shown) == spec_.number);
  return true;
}

void TabPage::FillRows(int version, FillMode mode) {
  for (FieldRow* row : rows_) {
    const Versions versions = row->versions();
    if (versions == kByPage) continue;
    const bool shown = row->shownFor(version);
    if (!row->panelShows()) row->setShown(shown);
    if (!shown && !row->fillsHidden()) continue;
    std::function<void()>* rule = row->ownRule();
    if (mode == FillMode::kShow || rule == nullptr || !*rule) {
      if (!row->fill()) return;
      continue;
    }
    // The row is set without its rule, which then runs once, whether or not the value changed, as a
    // change of the value would run it.
    std::function<void()> held = std::exchange(*rule, nullptr);
    const bool goOn = row->fill();
    *rule = std::move(held);
    (*rule)();
    if (!goOn) return;
  }
}

TabPage::RowLabels TabPage::placeRow(Control& control, const Place& at, const std::string& caption,
                                     Label* captionLabel, const std::string& unit, Label* unitLabel) {
  Control& in = at.in != nullptr ? *at.in : page_;
  put(in, control, at.cell);
  // "txtVS_ROC" gives "lblVS_ROC"; a group member keeps its number: "lblPerfSpec(0)".
  const std::string stem = control.name().substr(3);
  const auto make = [&](Label* given, const std::string& text, const std::string& name, Cell cell) -> Label* {
    if (given == nullptr && text.empty()) return nullptr;
    Label& l = given != nullptr ? *given : rowLabels_.emplace_back(name);
    if (!text.empty() || given->caption().empty()) l.setCaption(text);
    l.setForeColor(colors::kDarkBlue);
    return &put(in, l, cell);
  };
  const Cell& c = at.cell;
  RowLabels labels;
  labels.caption = make(captionLabel, caption, "lbl" + stem, {c.row, c.column - 1});
  labels.unit = make(unitLabel, unit, "lbl" + stem + "Unit", {c.row, c.column + std::max(1, c.columnSpan)});
  return labels;
}

}  // namespace editor
