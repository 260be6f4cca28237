// The fields of a page as rows of its tables. A row is the control itself, declared as a member of
// its page together with everything the page does with it: where it sits and its caption and unit
// labels, the document field and the codec between stored and shown value, the display mask, the
// tested bounds (and the bounds the range message shows, where they differ), the versions it is
// shown for, its colour and what runs after a store. The page runs its rows: it lays them out and
// attaches their rules when it is built, and its fill sets each row's visibility and fills it, in the
// order the rows are declared; steps of the fill that are no field are rows too (`FillStep`).
//
// Adding a numeric field is one row, a member of its page. The Description page's vertical speed:
//
//   NumberField txtVS_ROC{*this, "txtVS_ROC",
//                         {.at = {&frameAvionics, {0, 4}}, .unit = "fpm", .unitLabel = &lblFpm,
//                          .field = &Aircraft::VS_ROC, .codec = Scaled{65536}, .mask = "#,##0",
//                          .range = {0, 32767}, .versions = kByPage}};
//
// It is laid out in the avionics panel with its unit label ("fpm") beside it, stores a typed number
// times 65536 into `VS_ROC`, refuses numbers outside 0 to 32767 with the range message, and shows
// `VS_ROC` / 65536 in "#,##0" when it is filled, for the versions its page shows it for.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "air/format/codecs.h"
#include "air/format/version_text.h"
#include "editor/controls.h"
#include "editor/field_binding.h"
#include "editor/field_rules.h"
#include "editor/number_format.h"

namespace editor {

class TabPage;

// The versions a row is shown for, by family (the version codes of the open file).
class Versions {
 public:
  enum Family : unsigned { kFs5Files = 1, kWexoFiles = 2, kFs95Files = 4, kFs98Files = 8 };
  constexpr explicit Versions(unsigned families) : families_(families) {}
  constexpr bool has(int version) const { return (families_ & FamilyOf(version)) != 0; }
  constexpr bool operator==(const Versions&) const = default;

 private:
  static constexpr unsigned FamilyOf(int version) {
    if (version == air::kVersionFs98) return kFs98Files;
    if (version == air::kVersionFs95) return kFs95Files;
    if (version == air::kVersionWexo) return kWexoFiles;
    return kFs5Files;
  }
  unsigned families_;
};

inline constexpr Versions kAnyVersion{15};
inline constexpr Versions kNoVersion{0};
inline constexpr Versions kFs6{Versions::kFs95Files | Versions::kFs98Files};  // above WEXO
inline constexpr Versions kFs98{Versions::kFs98Files};
inline constexpr Versions kWexo{Versions::kWexoFiles};
inline constexpr Versions kFs5{Versions::kFs5Files};
inline constexpr Versions kFs95{Versions::kFs95Files};
inline constexpr Versions kFs5OrFs95{Versions::kFs5Files | Versions::kFs95Files};
inline constexpr Versions kFs5OrWexo{Versions::kFs5Files | Versions::kWexoFiles};
inline constexpr Versions kNotFs98{15 & ~Versions::kFs98Files};
inline constexpr Versions kNotWexo{15 & ~Versions::kWexoFiles};
inline constexpr Versions kNotFs95{15 & ~Versions::kFs95Files};
inline constexpr Versions kNotFs5{15 & ~Versions::kFs5Files};
// Rows that the page's own steps show, hide and fill; the page's fill passes them by.
inline constexpr Versions kByPage{0};

// An optional record of FS6 files, named by its identifier (0x1100) and resolved through the record
// catalogue; `versions`: the versions whose files keep the field there.
struct OptionalRecord {
  OptionalRecord(int32_t id, Versions versions = kFs6);  // NOLINT: a row names its record by identifier
  bool air::Aircraft::*has;
  std::string number;
  Versions versions;
};

// The optional records that a row's field is saved in. An FS6 file that holds none of them would lose
// a change, so the row's control is disabled for it; FS5 and WEXO files save every field they show.
class InRecord {
 public:
  InRecord() = default;
  InRecord(std::initializer_list<OptionalRecord> records) : records_(records) {}
  bool empty() const { return records_.empty(); }
  bool heldBy(const air::Aircraft& a) const;
  // Why a change would not be saved: "not in this file: record 0329".
  std::string missing(const air::Aircraft& a) const;

 private:
  std::vector<OptionalRecord> records_;
};

// What the colour of a field tells the user about its part in recalculation.
enum class Role {
  kRecalcInput,     // purple: after changing it the user should recalculate
  kRecalculated,    // red: a recalculation overwrites it
  kIndependent,     // blue: neither used nor changed by a recalculation
  kIdentification,  // green: what file is open
  kDerived,         // black: a read-only value derived from others
  kDerivedGrey,     // dark grey: the same, in a lighter tone
  kPlain,           // the window's text colour
};
Rgb ColourOf(Role role);

// Whole numbers shown without a mask are plain signed decimals, which is what "0" gives for them.
inline constexpr Mask kPlain = "0";

// The container a row sits in and the cell of its control there; a caption label goes into the
// column before it, a unit label into the column after it.
struct Place {
  Control* in = nullptr;
  Cell cell{};
};

struct Range {
  double lo = 0;
  double hi = 0;
};
// For a rule that tests its numbers itself.
inline constexpr Range kAnyNumber{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()};

// One row of a page. Rows register with their page as they are built, so the order of the members
// is the order of the fill.
class FieldRow {
 public:
  // `panelShows`: the row sits in a panel that is shown for the same versions, so the row leaves
  // showing and hiding to the panel and is only filled for its versions. `fillHidden`: the row is
  // filled for every version, also while it is hidden. `when`: shown only while it also holds.
  FieldRow(TabPage& page, Versions versions, bool panelShows = false, bool fillHidden = false,
           std::function<bool()> when = {});
  virtual ~FieldRow() = default;
  FieldRow(const FieldRow&) = delete;
  FieldRow& operator=(const FieldRow&) = delete;

  Versions versions() const { return versions_; }
  bool shownFor(int version) const { return versions_.has(version) && (!when_ || when_()); }
  bool panelShows() const { return panelShows_; }
  bool fillsHidden() const { return fillHidden_; }
  // Shows or hides the row's control with its labels.
  virtual void setShown(bool shown) = 0;
  // Sets the row's control from the document; false ends the page's fill here.
  virtual bool fill() = 0;
  // The event that runs the control's own rule (none for a step of the fill).
  virtual std::function<void()>* ownRule() { return nullptr; }
  // Whether the open file keeps the row's field, so that a change of it is saved; where it does not,
  // why: "not in this file: record 1100".
  bool keptByFile() const;
  std::string notKeptReason() const;

 protected:
  // The control is enabled while the row's rules want it and the open file holds the row's record;
  // without the record its tooltip names it.
  void wantEnabled(Control& control, bool wanted);
  // After a fill: `when`, where the row has one, is what the rules want now.
  void fillEnabled(Control& control, const std::function<bool()>& when);
  // After the control's properties were given back: the rules want what it shows.
  void followRestored(const Control& control) { wanted_ = control.enabled(); }
  void setRecord(InRecord record) { record_ = std::move(record); }

  TabPage& page_;

 private:
  Versions versions_;
  bool panelShows_;
  bool fillHidden_;
  std::function<bool()> when_;
  InRecord record_;
  bool wanted_ = true;
};

// How a row stores and shows its number for some versions, where that differs from the row's own
// field and codec. A form without a range or an after-store action has the row's.
struct OtherForm {
  Versions versions;
  DocNumber field;
  FieldCodec codec = air::codec::Whole{};
  std::optional<Range> range{};
  // The bounds the range message shows, where they differ; a form without a range of its own has the
  // row's.
  std::optional<Range> message{};
  // What a fill shows where it is no codec's view of the field.
  std::function<double()> shows{};
  std::function<void()> after{};
};

// A row's caption before its control and unit after it, each a text (the page makes the label:
// "lbl" + the control's name without its prefix, and that + "Unit") or a label of the page with a name
// of its own.
struct NumberParams {
  Place at{};
  std::string caption{};
  Label* label = nullptr;
  std::string unit{};
  Label* unitLabel = nullptr;
  // A heading of the panel's grid (a row or column caption) that shows and hides with this row.
  Label* shownWith = nullptr;
  // The caption and unit stay when the box is hidden.
  bool labelsStay = false;
  DocNumber field;
  FieldCodec codec = air::codec::Whole{};
  Mask mask = kPlain;
  Range range{};
  std::optional<Range> message{};  // the bounds the range message shows, where they differ
  bool groupedMessage = false;     // the range message writes its bounds with digit grouping
  // The first form whose versions hold the open version stands for the field, codec and range.
  std::vector<OtherForm> forms{};
  Versions versions = kAnyVersion;
  std::function<bool()> when{};  // shown only while this also holds
  bool fillHidden = false;       // filled also while hidden
  // Read-only for these versions; a box read-only for every version has no edit rule.
  Versions readOnly = kNoVersion;
  std::function<bool()> enabledWhen{};  // enabled after a fill only while this holds
  InRecord record{};
  Role role = Role::kIndependent;
  Align align = Align::kRight;
  // A named rule of the page where no codec fits: it gets the number and tests and stores it itself.
  std::function<void(double)> store{};
  // A warning on an accepted number before it is stored.
  std::function<void(double)> warn{};
  std::function<void()> after{};
};

// A numeric field: the numeric edit rule on every change, the masked stored value on a fill.
class NumberField : public TextBox, public FieldRow {
 public:
  NumberField(TabPage& page, std::string name, NumberParams params);
  void setShown(bool shown) override;
  bool fill() override;
  std::function<void()>* ownRule() override { return &onChange; }
  void setEnabled(bool v) override { wantEnabled(*this, v); }
  // The bounds the range test takes a number between, for the open version.
  Range testedRange() const { return *form().range; }
  const Label* captionLabel() const { return caption_; }

 private:
  void restored() override { followRestored(*this); }
  // The form for the open version.
  const OtherForm& form() const;
  // The rule's parameters for the open version, made once for each form.
  const Numeric& rule() const;
  Numeric MakeRule(const OtherForm& f) const;

  NumberParams params_;
  std::vector<OtherForm> forms_;        // the other forms, then the row's own
  mutable std::vector<Numeric> rules_;  // by form, once a rule needs them
  Label* caption_ = nullptr;
  Label* unit_ = nullptr;
};

struct TextParams {
  Place at{};
  std::string caption{};
  Label* label = nullptr;
  std::string unit{};
  Label* unitLabel = nullptr;
  Versions versions = kAnyVersion;
  bool panelShows = false;
  bool fillHidden = false;
  Role role = Role::kPlain;
  bool readOnly = false;
  InRecord record{};
  Align align = Align::kLeft;
  int maxLength = 0;
  bool multiLine = false;
  // What the box shows after a fill (none: the page's fill sets it).
  std::function<air::Text()> shows{};
  // The edit rule: the box's text on every change while editing is enabled (none: read-only).
  std::function<void(const std::string&)> rule{};
};

class TextField : public TextBox, public FieldRow {
 public:
  TextField(TabPage& page, std::string name, TextParams params);
  void setShown(bool shown) override;
  bool fill() override;
  std::function<void()>* ownRule() override { return &onChange; }
  void setEnabled(bool v) override { wantEnabled(*this, v); }
  const Label* captionLabel() const { return caption_; }

 private:
  void restored() override { followRestored(*this); }
  TextParams params_;
  Label* caption_ = nullptr;
  Label* unit_ = nullptr;
};

struct CheckParams {
  Place at{};
  std::string caption{};
  DocNumber field;
  bool inverted = false;
  Versions versions = kAnyVersion;
  std::function<bool()> when{};  // shown only while this also holds
  bool fillHidden = false;
  std::function<bool()> enabledWhen{};  // enabled after a fill only while this holds
  InRecord record{};
  std::optional<Role> role{};  // none: the dark blue of captions
  // Where the box is no plain state of its field: the state a fill sets, and what a click stores.
  std::function<int()> shows{};
  std::function<void(int state)> store{};
  std::function<void()> after{};
};

// A check box: its state into the field on every click while editing is enabled, the field's state
// on a fill.
class CheckField : public CheckBox, public FieldRow {
 public:
  CheckField(TabPage& page, std::string name, CheckParams params);
  void setShown(bool shown) override { setVisible(shown); }
  bool fill() override;
  std::function<void()>* ownRule() override { return &onClick; }
  void setEnabled(bool v) override { wantEnabled(*this, v); }

 private:
  void restored() override { followRestored(*this); }
  CheckParams params_;
};

struct OptionParams {
  Place at{};
  std::string caption{};
  std::string group{};
  DocNumber field;
  FieldCodec codec = air::codec::Whole{};
  // Chosen: the number is stored through the codec. Filled: chosen exactly when the field's value
  // through the codec, rounded, is the number.
  int number = 0;
  Versions versions = kAnyVersion;
  std::function<bool()> when{};  // shown only while this also holds
  bool fillHidden = false;
  std::function<bool()> enabledWhen{};  // enabled after a fill only while this holds
  InRecord record{};
  std::function<void()> after{};
};

// An option of a group.
class OptionField : public OptionButton, public FieldRow {
 public:
  OptionField(TabPage& page, std::string name, OptionParams params);
  void setShown(bool shown) override { setVisible(shown); }
  bool fill() override;
  std::function<void()>* ownRule() override { return &onClick; }
  void setEnabled(bool v) override { wantEnabled(*this, v); }

 private:
  void restored() override { followRestored(*this); }
  OptionParams params_;
};

// A step of the page's fill that is no field of its own; it returns false to end the fill.
class FillStep : public FieldRow {
 public:
  FillStep(TabPage& page, std::function<bool()> step) : FieldRow(page, kAnyVersion), step_(std::move(step)) {}
  void setShown(bool) override {}
  bool fill() override { return step_(); }

 private:
  std::function<bool()> step_;
};

}  // namespace editor
