// The headless form model: named controls with properties and events, as plain objects.
//
// Setting a property through the model notifies the observers (the renderer) and, when the value
// really changed, fires the control's event at once, whoever made the change. A user's edit comes in
// through the same setters, so a rule that sets another control's text runs that control's rule
// nested, exactly as if the user had typed it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "air/format/field_types.h"

namespace editor {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool system = false;  // the host's window-text (or window-background) colour
  bool operator==(const Rgb&) const = default;
};

namespace colors {
inline constexpr Rgb kWindowText{0, 0, 0, true};
inline constexpr Rgb kWindow{255, 255, 255, true};
inline constexpr Rgb kPurple{192, 0, 192};
inline constexpr Rgb kRed{192, 0, 0};
inline constexpr Rgb kBlue{0, 0, 192};
inline constexpr Rgb kGreen{0, 128, 0};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kDarkGrey{64, 64, 64};
inline constexpr Rgb kDarkBlue{0, 0, 128};
inline constexpr Rgb kLightGrey{192, 192, 192};
inline constexpr Rgb kWhite{255, 255, 255};
}  // namespace colors

enum class ControlKind { kPage, kFrame, kLabel, kTextBox, kCheckBox, kOptionButton, kComboBox, kButton };
enum class Align { kLeft, kCenter, kRight };

// Where a control sits in its container's grid (the renderer lays containers out as grids).
struct Cell {
  int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
};

class Control;

// Everything about a control that code may set while the program runs, for every kind (what a kind
// does not have stays at its default): what a freshly built window shows, and what two windows are
// compared by.
struct ControlProperties {
  bool visible = true;
  bool enabled = true;
  bool locked = false;
  std::string caption;
  std::string toolTip;
  Rgb foreColor = colors::kWindowText;
  Rgb backColor = colors::kWindow;
  air::Text text;                  // text boxes, and lists with a text part
  std::string refusal;             // text boxes: why their own rule stored nothing of their text
  int value = 0;                   // a check box's state, an option's choice, a list's row
  std::vector<std::string> items;  // lists
  bool readOnly = false;
  Align alignment = Align::kLeft;
  bool bold = false;
  int maxLength = 0;
  bool multiLine = false;
  bool operator==(const ControlProperties&) const = default;
};

class ControlObserver {
 public:
  virtual ~ControlObserver() = default;
  virtual void ControlChanged(Control& control) = 0;
};

class Control {
 public:
  Control(ControlKind kind, std::string name) : kind_(kind), name_(std::move(name)) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind kind() const { return kind_; }
  // The documented name, with the member number of a group in parentheses: "txtPilotLoc(2)".
  const std::string& name() const { return name_; }

  bool visible() const { return visible_; }
  void setVisible(bool v) { assign(visible_, v); }
  bool enabled() const { return enabled_; }
  // A row of a page takes part in this (its record may keep it disabled).
  virtual void setEnabled(bool v) { assign(enabled_, v); }
  const std::string& toolTip() const { return toolTip_; }
  void setToolTip(const std::string& t) { assign(toolTip_, t); }
  // An input that takes nothing while editing is disabled after a file was shown (a cancelled or
  // refused open), so that what the user sees is what a save would write.
  bool locked() const { return locked_; }
  void setLocked(bool v) { assign(locked_, v); }
  // Caption of labels, buttons, frames, pages, check boxes and option buttons.
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c) { assign(caption_, c); }
  Rgb foreColor() const { return foreColor_; }
  void setForeColor(Rgb c) { assign(foreColor_, c); }
  Rgb backColor() const { return backColor_; }
  void setBackColor(Rgb c) { assign(backColor_, c); }

  // Layout: the container it sits in and its cell there.
  Control* parent() const { return parent_; }
  const Cell& cell() const { return cell_; }
  const std::vector<Control*>& children() const { return children_; }
  void place(Control& child, Cell cell) {
    child.parent_ = this;
    child.cell_ = cell;
    children_.push_back(&child);
  }

  // Events every control may have; a rule is attached by the page that owns the control.
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  void click() {
    if (onClick) onClick();
  }
  void dblClick() {
    if (onDblClick) onDblClick();
  }

  // A user's input given as text, as the command line gives it: what is wrong with `value` for this
  // kind of control (empty when it fits), and the change itself, through the control's own entry
  // point (empty when made, else why it could not be).
  virtual std::string inputProblem(const std::string& /*value*/) const { return name_ + " takes no input"; }
  std::string input(const std::string& value) {
    std::string problem = inputProblem(value);
    return problem.empty() ? take(value) : problem;
  }

  void addObserver(ControlObserver* o) { observers_.push_back(o); }
  void removeObserver(ControlObserver* o) { std::erase(observers_, o); }

  ControlProperties properties() const {
    ControlProperties p;
    p.visible = visible_;
    p.enabled = enabled_;
    p.locked = locked_;
    p.caption = caption_;
    p.toolTip = toolTip_;
    p.foreColor = foreColor_;
    p.backColor = backColor_;
    addOwnProperties(p);
    return p;
  }
  // How many changes the control has had: every change of a property is told to the observers and
  // counted here, so that a snapshot given back passes over the hundreds of controls a file left as
  // they were when it was taken.
  uint64_t changeCount() const { return changeCount_; }
  void countChange() { ++changeCount_; }
  // Every property back to `p` at once, as code that sets no event off: the observers hear of a
  // change once, and no rule runs.
  void restore(const ControlProperties& p) {
    bool changed = replace(visible_, p.visible);
    changed = replace(enabled_, p.enabled) || changed;
    changed = replace(locked_, p.locked) || changed;
    changed = replace(caption_, p.caption) || changed;
    changed = replace(toolTip_, p.toolTip) || changed;
    changed = replace(foreColor_, p.foreColor) || changed;
    changed = replace(backColor_, p.backColor) || changed;
    changed = restoreOwnProperties(p) || changed;
    restored();
    if (changed) notify();
  }

 protected:
  // The properties of the control's kind.
  virtual void addOwnProperties(ControlProperties& /*p*/) const {}
  virtual bool restoreOwnProperties(const ControlProperties& /*p*/) { return false; }
  // After a restore: what the control keeps beside its properties follows them.
  virtual void restored() {}
  template <class T>
  static bool replace(T& member, const T& value) {
    if (member == value) return false;
    member = value;
    return true;
  }
  // The change an input that fits stands for: a click, unless the kind says otherwise.
  virtual std::string take(const std::string& /*value*/) {
    click();
    return {};
  }
  template <class T>
  bool assign(T& member, const T& value) {
    if (member == value) return false;
    member = value;
    notify();
    return true;
  }
  void notify() {
    ++changeCount_;
    for (ControlObserver* o : observers_) o->ControlChanged(*this);
  }

 private:
  ControlKind kind_;
  std::string name_;
  uint64_t changeCount_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  bool locked_ = false;
  std::string caption_;
  std::string toolTip_;
  Rgb foreColor_ = colors::kWindowText;
  Rgb backColor_ = colors::kWindow;
  Control* parent_ = nullptr;
  Cell cell_;
  std::vector<Control*> children_;
  std::vector<ControlObserver*> observers_;
};

// A page of the tab control and a frame (panel): containers with a caption.
class Page : public Control {
 public:
  explicit Page(std::string name) : Control(ControlKind::kPage, std::move(name)) {}
  // A form's own answer to the close control of its window (its Back or EXIT command); a form
  // without one stays open.
  std::function<void()> onCloseRequest;
  // The button of a form that Enter presses wherever the keys are in its window (none: only the
  // button that has them).
  Control* defaultButton = nullptr;
};

class Frame : public Control {
 public:
  explicit Frame(std::string name) : Control(ControlKind::kFrame, std::move(name)) {}
};

// The input of controls that are clicked: no value.
inline std::string ClickProblem(const std::string& name, const std::string& value) {
  return value.empty() ? std::string() : name + " is clicked: give no value";
}

class Label : public Control {
 public:
  explicit Label(std::string name) : Control(ControlKind::kLabel, std::move(name)) {}
  Align alignment = Align::kLeft;
  bool bold = false;

  // Only a label with a click rule takes input: a click.
  std::string inputProblem(const std::string& value) const override {
    if (!onClick) return name() + " is a label and takes no input";
    return ClickProblem(name(), value);
  }

 protected:
  void addOwnProperties(ControlProperties& p) const override {
    p.alignment = alignment;
    p.bold = bold;
  }
  bool restoreOwnProperties(const ControlProperties& p) override {
    const bool changed = replace(alignment, p.alignment);
    return replace(bold, p.bold) || changed;
  }
};

class Button : public Control {
 public:
  explicit Button(std::string name) : Control(ControlKind::kButton, std::move(name)) {}
  std::string inputProblem(const std::string& value) const override { return ClickProblem(name(), value); }
};

class TextBox : public Control {
 public:
  explicit TextBox(std::string name) : Control(ControlKind::kTextBox, std::move(name)) {}

  const std::string& text() const { return text_.str(); }
  // The same without making a string of a long text shared with its file.
  std::string_view textView() const { return text_.view(); }
  // The one entry point for the user and for code: a real change fires onChange at once.
  // The text is taken over, not copied: a box may show a text as long as its file, and a fill
  // gives it the document's own text where it shows that unchanged, which is then equal to what the
  // box holds by sharing alone.
  void setText(air::Text t) {
    if (text_ == t) return;
    text_ = std::move(t);
    refusal_.clear();
    notify();
    if (onChange) onChange();
  }
  std::function<void()> onChange;

  // Why the box's own rule stored nothing of its text (its range message, or that the text is no
  // number); empty while what it shows was stored or filled. A new text clears it.
  const std::string& refusal() const { return refusal_; }
  void setRefusal(const std::string& why) { assign(refusal_, why); }

  // The whole new text in one change, as a paste gives it.
  std::string inputProblem(const std::string&) const override { return {}; }

  bool readOnly = false;
  // A box that a fill locks or unlocks for the open version: the renderer follows at once.
  void setReadOnly(bool v) {
    if (readOnly == v) return;
    readOnly = v;
    notify();
  }
  Align alignment = Align::kLeft;
  int maxLength = 0;  // 0: no limit (typing only; code may set any text)
  bool multiLine = false;

 protected:
  std::string take(const std::string& value) override {
    setText(value);
    return {};
  }
  void addOwnProperties(ControlProperties& p) const override {
    p.text = text_;
    p.refusal = refusal_;
    p.readOnly = readOnly;
    p.alignment = alignment;
    p.maxLength = maxLength;
    p.multiLine = multiLine;
  }
  bool restoreOwnProperties(const ControlProperties& p) override {
    bool changed = replace(text_, p.text);
    changed = replace(refusal_, p.refusal) || changed;
    changed = replace(readOnly, p.readOnly) || changed;
    changed = replace(alignment, p.alignment) || changed;
    changed = replace(maxLength, p.maxLength) || changed;
    return replace(multiLine, p.multiLine) || changed;
  }

 private:
  air::Text text_;
  std::string refusal_;
};

class CheckBox : public Control {
 public:
  explicit CheckBox(std::string name) : Control(ControlKind::kCheckBox, std::move(name)) {}

  static constexpr int kUnchecked = 0, kChecked = 1, kGrayed = 2;
  int value() const { return value_; }
  // A real change fires onClick, as a click by the user does.
  void setValue(int v) {
    if (assign(value_, v)) click();
  }

  // The new state: 0, 1 or 2.
  std::string inputProblem(const std::string& value) const override {
    if (value == "0" || value == "1" || value == "2") return {};
    return name() + " is a check box: give 0, 1 or 2";
  }

 protected:
  std::string take(const std::string& value) override {
    setValue(value[0] - '0');
    return {};
  }
  void addOwnProperties(ControlProperties& p) const override { p.value = value_; }
  bool restoreOwnProperties(const ControlProperties& p) override { return replace(value_, p.value); }

 private:
  int value_ = kUnchecked;
};

// Option buttons of one group share a `group` key; choosing one clears the others of its container.
class OptionButton : public Control {
 public:
  explicit OptionButton(std::string name) : Control(ControlKind::kOptionButton, std::move(name)) {}

  bool value() const { return value_; }
  // Setting true clears the other options of the same group and fires onClick; setting false fires nothing.
  void setValue(bool v);
  std::string group;
  // An option whose click acts again when it is chosen a second time.
  bool clicksWhenChosen = false;

  // A click chooses it.
  std::string inputProblem(const std::string& value) const override { return ClickProblem(name(), value); }

 protected:
  std::string take(const std::string&) override {
    setValue(true);
    return {};
  }
  void addOwnProperties(ControlProperties& p) const override { p.value = value_ ? 1 : 0; }
  bool restoreOwnProperties(const ControlProperties& p) override { return replace(value_, p.value != 0); }

 private:
  void clearSilently() { assign(value_, false); }
  bool value_ = false;
};

class ComboBox : public Control {
 public:
  explicit ComboBox(std::string name) : Control(ControlKind::kComboBox, std::move(name)) {}

  const std::vector<std::string>& items() const { return items_; }
  void clear() {
    items_.clear();
    listIndex_ = -1;
    text_.clear();
    notify();
  }
  void addItem(const std::string& item) {
    items_.push_back(item);
    notify();
  }
  // The rows of `all` from the first this list lacks on, in one change.
  void addMissingItems(const std::vector<std::string>& all) {
    if (items_.size() >= all.size()) return;
    items_.insert(items_.end(), all.begin() + static_cast<std::ptrdiff_t>(items_.size()), all.end());
    notify();
  }
  int listIndex() const { return listIndex_; }
  // Choosing a row (or -1 for none); a real change fires onClick. The text part shows the row.
  void setListIndex(int index) {
    if (index < -1 || index >= static_cast<int>(items_.size())) return;
    if (index >= 0) text_ = items_[static_cast<std::size_t>(index)];
    if (assign(listIndex_, index)) click();
  }
  // The text part of a list that has one; typing there fires onChange only.
  const std::string& text() const { return text_; }
  void setText(const std::string& t) {
    if (assign(text_, t) && onChange) onChange();
  }
  std::function<void()> onChange;
  bool hasTextPart = false;

  // The row chosen, numbered from 0.
  std::string inputProblem(const std::string& value) const override {
    if (RowOf(value) >= 0) return {};
    return name() + " is a list: give the row number from 0";
  }

 protected:
  void addOwnProperties(ControlProperties& p) const override {
    p.text = text_;
    p.value = listIndex_;
    p.items = items_;
  }
  bool restoreOwnProperties(const ControlProperties& p) override {
    bool changed = replace(items_, p.items);
    changed = replace(listIndex_, p.value) || changed;
    return replace(text_, p.text.str()) || changed;
  }
  std::string take(const std::string& value) override {
    const int row = RowOf(value);
    if (row >= static_cast<int>(items_.size()))
      return name() + " has " + std::to_string(items_.size()) + " rows";
    setListIndex(row);
    return {};
  }

 private:
  // Up to nine digits and nothing else; -1 for any other text.
  static int RowOf(const std::string& value) {
    if (value.empty() || value.size() > 9) return -1;
    int row = 0;
    for (char c : value) {
      if (c < '0' || c > '9') return -1;
      row = row * 10 + (c - '0');
    }
    return row;
  }

  std::vector<std::string> items_;
  int listIndex_ = -1;
  std::string text_;
};

inline void OptionButton::setValue(bool v) {
  if (!v) {
    assign(value_, false);
    return;
  }
  if (parent() != nullptr) {
    for (Control* c : parent()->children()) {
      if (c != this && c->kind() == ControlKind::kOptionButton) {
        auto* other = static_cast<OptionButton*>(c);
        if (other->group == group) other->clearSilently();
      }
    }
  }
  if (assign(value_, true) || clicksWhenChosen) click();
}

// Every control of a window by its documented name.
class ControlRegistry {
 public:
  // A second control of the same name is kept out and noted: names are how the command line, the
  // window and the tests reach a control, so each must name one.
  void add(Control& c) {
    const auto [it, added] = byName_.emplace(c.name(), &c);
    if (!added && it->second != &c) clashes_.push_back(c.name());
  }
  template <class Group>
  void addGroup(Group& group) {
    for (auto& c : group) add(c);
  }
  Control* find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
  }
  const std::map<std::string_view, Control*, std::less<>>& all() const { return byName_; }
  // The names given to more than one control.
  const std::vector<std::string>& clashes() const { return clashes_; }

 private:
  // By views of the controls' own names, which live as long as the controls they point to: a window
  // of a thousand controls and its registries are built without a copy of any name.
  std::map<std::string_view, Control*, std::less<>> byName_;
  std::vector<std::string> clashes_;
};

// The properties of a set of controls at one moment, to give them all back at once.
class ControlSnapshot {
 public:
  ControlSnapshot() = default;
  explicit ControlSnapshot(const std::vector<Control*>& controls) {
    for (Control* c : controls) {
      seen_.push_back({c, c->changeCount()});
      properties_.push_back(c->properties());
    }
  }
  // Gives every control its properties back; a control that has not changed since it last had them is
  // passed over.
  void restore() {
    for (std::size_t i = 0; i < seen_.size(); ++i) {
      Seen& s = seen_[i];
      if (s.control->changeCount() == s.changesWhenEqual) continue;
      s.control->restore(properties_[i]);
      s.changesWhenEqual = s.control->changeCount();
    }
  }

 private:
  // Apart from the properties: the pass over a thousand controls reads these alone.
  struct Seen {
    Control* control;
    uint64_t changesWhenEqual;  // the control's change count when it last had its properties
  };
  std::vector<Seen> seen_;
  std::vector<ControlProperties> properties_;
};

// "txtPilotLoc" and 2 give "txtPilotLoc(2)".
inline std::string MemberName(const std::string& group, std::size_t index) {
  return group + "(" + std::to_string(index) + ")";
}

// A group of like controls addressed by number from 0, each named after the group: txtPilotLoc(0)...
template <class T, std::size_t N>
class ControlGroup {
 public:
  explicit ControlGroup(const std::string& base) : ControlGroup(base, std::make_index_sequence<N>{}) {}
  // Members that differ in more than their names: member i is `make(i, name)`.
  template <class Make>
  ControlGroup(const std::string& base, Make make)
      : ControlGroup(base, make, std::make_index_sequence<N>{}) {}
  T& operator[](std::size_t i) { return items_[i]; }
  const T& operator[](std::size_t i) const { return items_[i]; }
  static constexpr std::size_t size() { return N; }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  template <std::size_t... I>
  ControlGroup(const std::string& base, std::index_sequence<I...>) : items_{T(MemberName(base, I))...} {}
  template <class Make, std::size_t... I>
  ControlGroup(const std::string& base, Make& make, std::index_sequence<I...>)
      : items_{make(I, MemberName(base, I))...} {}
  std::array<T, N> items_;
};

}  // namespace editor
