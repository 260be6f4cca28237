// The edit rules every field of the tabs shares, written once and instantiated per field: the
// editing gate, the number test, the range test and its message, the store conversions and the
// after-store actions; the text, check box, option and list patterns; the display masks.
//
// A rule never rewrites its own box: the typed text stays as typed. A rule that sets another box's
// text runs that box's rule at once (the form model fires the change), so derived values reach the
// document through their own fields.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "air/format/convert.h"
#include "editor/context.h"
#include "editor/controls.h"
#include "editor/field_binding.h"
#include "editor/number_format.h"

namespace editor {

// A stored text as a box shows it: up to its first zero character.
inline std::string ShownText(const std::string& stored) {
  return stored.substr(0, stored.find('\0'));
}
// The same for a text of the document, sharing its bytes where it is shown whole.
inline air::Text ShownText(const air::Text& stored) {
  return stored.untilZero();
}
// A typed text as a text field stores it: without its trailing space characters, ended by one zero
// character.
inline std::string StoredText(std::string typed) {
  typed.erase(typed.find_last_not_of(' ') + 1);
  return typed + '\0';
}

// The parameters of the numeric edit rule: the tested bounds, the bounds the range message shows
// (where they differ), the document field and the codec that stores a tested number into it, and
// what runs after a store.
struct Numeric {
  double lo = 0;
  double hi = 0;
  std::optional<double> shownLo{};
  std::optional<double> shownHi{};
  bool groupedBounds = false;  // the message writes the bounds with digit grouping: "-107,500"
  DocNumber field;
  FieldCodec codec = air::codec::Whole{};
  // A rule that fits no codec (a tank capacity, the thrust) tests and stores the number itself.
  std::function<void(double)> store{};
  // A warning on an accepted number before it is stored; the store goes on.
  std::function<void(double)> warn{};
  std::function<void()> after{};
};

class FieldRules {
 public:
  explicit FieldRules(EditorContext ctx) : ctx_(ctx) {}

  bool editing() const { return ctx_.state.EditingEnabled; }
  Separators separators() const { return {ctx_.host.DecimalSeparator(), ctx_.host.GroupSeparator()}; }
  std::string format(double value, Mask mask) const { return FormatMasked(value, mask, separators()); }

  // "Valid range for this field is LO to HI" in the data-error box; `grouped` writes the bounds as
  // "#,##0" does.
  void ShowRangeError(double lo, double hi, bool grouped = false);

  // The numeric edit rule on every change of `box`.
  void numeric(TextBox& box, Numeric field);
  // The same, with the parameters that `current` gives at the moment of the change (a field stored
  // otherwise for some versions).
  void numeric(TextBox& box, std::function<const Numeric&()> current);
  // A text field: `rule` gets the box's text on every change while editing is enabled.
  void text(TextBox& box, std::function<void(const std::string&)> rule);
  // A check box: its new state (0, 1, or 2 for greyed) into `field` on every click while editing is
  // enabled; an inverted box stores 1 when cleared and 0 when checked.
  template <class T>
  void check(CheckBox& box, T& field, bool inverted = false, std::function<void()> after = {}) {
    box.onClick = [this, &box, &field, inverted, after = std::move(after)] {
      if (!editing()) return;
      field = static_cast<T>(StoredCheckState(box.value(), inverted));
      if (after) after();
    };
  }
  // An option of a group: `value` into `field` when it is chosen while editing is enabled.
  template <class T>
  void option(OptionButton& button, T& field, T value, std::function<void()> after = {}) {
    button.onClick = [this, &button, &field, value, after = std::move(after)] {
      if (!editing() || !button.value()) return;
      field = value;
      if (after) after();
    };
  }
  // A selection list: `rule` gets the chosen row while editing is enabled. Typing into a list's text
  // part is no choice and runs nothing.
  void list(ComboBox& box, std::function<void(int row)> rule);
  // A click that acts only while editing is enabled.
  void clickWhileEditing(Control& c, std::function<void()> action);

  // Fill side of the check box pattern: 0 cleared, 2 greyed, any other value checked (inverted:
  // 0 checked, 2 greyed, any other cleared).
  static void FillCheck(CheckBox& box, int64_t stored, bool inverted = false);
  static int StoredCheckState(int state, bool inverted);

 protected:
  EditorContext ctx_;
  // For a rule that tests its number itself (`Numeric::store`): it stored nothing, for `why`.
  void refuseStoring(const std::string& why) {
    if (storing_ != nullptr) storing_->setRefusal(why);
  }

 private:
  // The box whose number is being tested or stored, which a range message refuses.
  TextBox* storing_ = nullptr;
};

// The refusal of a box whose text is no number.
inline constexpr const char* kNotANumber = "Not a number: not stored";
// The refusal of a box whose number has no stored form in its field, where the rule shows no message.
inline constexpr const char* kDoesNotFit = "Does not fit the field: not stored";

}  // namespace editor
