#include "editor/field_rules.h"

#include <utility>

#include "air/flow/messages.h"

namespace editor {

void FieldRules::ShowRangeError(double lo, double hi, bool grouped) {
  const Separators sep = separators();
  const auto bound = [&](double b) { return grouped ? FormatMasked(b, "#,##0", sep) : PlainNumber(b, sep); };
  ctx_.state.MessageText = "Valid range for this field is " + bound(lo) + " to " + bound(hi);
  // A rule that tests its number itself refuses it here too.
  refuseStoring(ctx_.state.MessageText);
  air::ShowDataError(ctx_.host, ctx_.state.MessageText);
}

void FieldRules::numeric(TextBox& box, Numeric field) {
  numeric(box, [field = std::move(field)]() -> const Numeric& { return field; });
}

void FieldRules::numeric(TextBox& box, std::function<const Numeric&()> current) {
  box.onChange = [this, &box, current = std::move(current)] {
    if (!editing()) return;
    const std::optional<double> x = ParseNumber(box.text(), separators());
    if (!x) {
      box.setRefusal(kNotANumber);
      return;
    }
    const Numeric& field = current();
    // Tested unrounded: 32767.5 is outside 0..32767 although it would round to the bound. The fit
    // test is part of the range test: a number whose stored form, after the store conversion and
    // rounding, does not fit the field's width is refused as an out-of-range number is, with the
    // field's own message, nothing stored and none of its warnings or actions. The same holds for a
    // number that code writes into a box. A rule that stores the number itself tests it itself.
    if (*x < field.lo || *x > field.hi || (!field.store && !field.codec.fits(field.field, *x))) {
      TextBox* outer = std::exchange(storing_, &box);
      ShowRangeError(field.shownLo.value_or(field.lo), field.shownHi.value_or(field.hi), field.groupedBounds);
      storing_ = outer;
      return;
    }
    if (field.warn) field.warn(*x);
    if (field.store) {
      TextBox* outer = std::exchange(storing_, &box);
      field.store(*x);
      storing_ = outer;
    } else
      field.codec.store(field.field, ctx_.doc, *x);
    if (field.after) field.after();
  };
}

void FieldRules::text(TextBox& box, std::function<void(const std::string&)> rule) {
  box.onChange = [this, &box, rule = std::move(rule)] {
    if (editing()) rule(box.text());
  };
}

void FieldRules::list(ComboBox& box, std::function<void(int row)> rule) {
  box.onClick = [this, &box, rule = std::move(rule)] {
    if (editing() && box.listIndex() >= 0) rule(box.listIndex());
  };
  box.onChange = nullptr;
}

void FieldRules::clickWhileEditing(Control& c, std::function<void()> action) {
  c.onClick = [this, action = std::move(action)] {
    if (editing()) action();
  };
}

void FieldRules::FillCheck(CheckBox& box, int64_t stored, bool inverted) {
  if (stored == 2) {
    box.setValue(CheckBox::kGrayed);
  } else if ((stored != 0) != inverted) {
    box.setValue(CheckBox::kChecked);
  } else {
    box.setValue(CheckBox::kUnchecked);
  }
}

int FieldRules::StoredCheckState(int state, bool inverted) {
  if (!inverted || state == CheckBox::kGrayed) return state;
  return state == CheckBox::kChecked ? 0 : 1;
}

}  // namespace editor
