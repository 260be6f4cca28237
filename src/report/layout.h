// The vocabulary the three report layouts are declared in. A layout is a list of sections, each a
// list of rows; a row is one report line or one loop of lines (a table run), with its code, label,
// value source and the condition under which it is written. One writer reads every layout.
//
// Everything here is built at compile time: a row that names an entry its table does not have, a
// version choice that cannot be written as one value, or an edit of a derived layout that names a
// code its base does not have, fails the compilation.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "air/format/aircraft.h"

namespace report {

// Where a value comes from and how it becomes text.
enum class Source : uint8_t {
  kFixed,     // a text written as it stands
  kBox,       // the current text of a box of the main window
  kCalcBox,   // the current text of a box of the record 1100 window
  kBoxLines,  // the texts of boxes name(0) .. name(n - 1), each but the last followed by a line end
  kNumber,    // an integer of the document: signed decimal
  kUnsigned,  // a 16-bit table entry, plus 65536 when negative
  kColour,    // a colour entry, plus 4096 when negative
  kPercent,   // an integer over a divisor, in the mask "0%"
  kSingle,    // an integer over a divisor, as a single-precision number
  kText,      // a text of the document, up to its first zero character
};

// Element `index` of an integer field of the document (0 for a field that is no array; a 9 by 9
// table counts its entries row by row).
using NumberReader = int64_t (*)(const air::Aircraft&, std::size_t index);
using TextReader = std::string_view (*)(const air::Aircraft&);

struct Leaf {
  Source source = Source::kFixed;
  const char* text = "";  // the fixed text, or the name of the box
  NumberReader number = nullptr;
  TextReader docText = nullptr;
  std::size_t index = 0;    // the element a line shows; the entry a run starts at
  std::size_t entries = 1;  // how many entries the field holds from `index` on; kBoxLines: the boxes
  int divisor = 1;
};

inline constexpr Leaf kNa{Source::kFixed, "#na#"};          // not in this version, or its record is absent
inline constexpr Leaf kUndecoded{Source::kFixed, "#??#"};   // there, but not decoded for this version
inline constexpr Leaf kPresent{Source::kFixed, "Present"};  // an optional record is there; not listed

// Version codes as a set.
enum VersionSet : unsigned {
  kFs50 = 1,
  kFs50a = 2,
  kFs51 = 4,
  kWexo = 8,
  kFs95 = 16,
  kFs98 = 32,
  kAnyVersion = 63,
};

constexpr unsigned VersionBit(int version) {
  switch (version) {
    case air::kVersionFs50:
      return kFs50;
    case air::kVersionFs50a:
      return kFs50a;
    case air::kVersionFs51:
      return kFs51;
    case air::kVersionWexo:
      return kWexo;
    case air::kVersionFs95:
      return kFs95;
    case air::kVersionFs98:
      return kFs98;
    default:
      return 0;
  }
}

// A condition on the open aircraft: its version, a presence flag, its engine type.
struct When {
  unsigned versions = kAnyVersion;
  bool air::Aircraft::*flag = nullptr;
  bool flagSet = true;
  int engineType = -1;  // any

  constexpr bool holds(const air::Aircraft& a) const {
    return (versions & VersionBit(a.Version)) != 0 && (flag == nullptr || a.*flag == flagSet) &&
           (engineType < 0 || a.EngineType == engineType);
  }
  constexpr bool always() const { return versions == kAnyVersion && flag == nullptr && engineType < 0; }
};

constexpr When Has(bool air::Aircraft::*flag) {
  return {.flag = flag};
}
constexpr When Lacks(bool air::Aircraft::*flag) {
  return {.flag = flag, .flagSet = false};
}
constexpr When ForVersions(unsigned versions) {
  return {.versions = versions};
}
constexpr When EngineTypeIs(int type) {
  return {.engineType = type};
}

// A value: `then` while `when` holds for the open aircraft, else `otherwise`.
struct Value {
  constexpr Value(Leaf leaf) : then(leaf) {}  // NOLINT: a leaf is a value that always holds
  constexpr Value(Leaf t, When w, Leaf o) : then(t), when(w), otherwise(o) {}
  Leaf then;
  When when{};
  Leaf otherwise = kNa;
};

namespace detail {

constexpr bool SameText(const char* a, const char* b) {
  while (*a != 0 && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}
constexpr bool SameFixed(const Leaf& a, const Leaf& b) {
  return a.source == Source::kFixed && b.source == Source::kFixed && SameText(a.text, b.text);
}
constexpr bool IsFixed(const Value& v) {
  return v.when.always() && v.then.source == Source::kFixed;
}

template <class T>
struct Entries {
  static constexpr std::size_t kCount = 1;
};
template <class T, std::size_t N>
struct Entries<std::array<T, N>> {
  static constexpr std::size_t kCount = N * Entries<T>::kCount;
};

template <auto Field>
int64_t ReadNumber(const air::Aircraft& a, std::size_t i) {
  const auto& f = a.*Field;
  using F = std::remove_cvref_t<decltype(f)>;
  if constexpr (std::is_integral_v<F>) {
    return f;
  } else if constexpr (std::is_integral_v<typename F::value_type>) {
    return f[i];
  } else {
    constexpr std::size_t columns = std::tuple_size_v<typename F::value_type>;
    return f[i / columns][i % columns];
  }
}

// A document text as it stands, a long one shared with its file not copied out of it.
inline std::string_view ViewOf(const air::Text& t) {
  return t.view();
}
inline std::string_view ViewOf(const std::string& s) {
  return s;
}
template <auto Field>
std::string_view ReadText(const air::Aircraft& a) {
  return ViewOf(a.*Field);
}

template <auto Field>
constexpr Leaf NumberLeaf(Source source, std::size_t index, int divisor = 1) {
  using F = std::remove_cvref_t<decltype(std::declval<air::Aircraft>().*Field)>;
  constexpr std::size_t kCount = Entries<F>::kCount;
  if (index >= kCount) throw "the field has no such element";
  return {source, "", &ReadNumber<Field>, nullptr, index, kCount - index, divisor};
}

}  // namespace detail

// `txtName` or `txtName(i)`: that box of the main window; `frmCalc.txtName`: of the record 1100
// window.
consteval Leaf Box(const char* name) {
  constexpr const char* kCalcPrefix = "frmCalc.";
  std::size_t i = 0;
  while (kCalcPrefix[i] != 0 && name[i] == kCalcPrefix[i]) ++i;
  if (kCalcPrefix[i] == 0) return {Source::kCalcBox, name + i};
  return {Source::kBox, name};
}
// The texts of the boxes name(0) .. name(count - 1), joined by line ends.
consteval Leaf BoxLines(const char* name, std::size_t count) {
  return {.source = Source::kBoxLines, .text = name, .entries = count};
}
// Element `index` of an integer field, signed.
template <auto Field>
consteval Leaf Doc(std::size_t index = 0) {
  return detail::NumberLeaf<Field>(Source::kNumber, index);
}
template <auto Field>
consteval Leaf Unsigned(std::size_t index = 0) {
  return detail::NumberLeaf<Field>(Source::kUnsigned, index);
}
template <auto Field>
consteval Leaf Colour(std::size_t index = 0) {
  return detail::NumberLeaf<Field>(Source::kColour, index);
}
// The field over `divisor`, shown with the mask "0%".
template <auto Field>
consteval Leaf Percent(int divisor) {
  return detail::NumberLeaf<Field>(Source::kPercent, 0, divisor);
}
// The field over `divisor` in single precision.
template <auto Field>
consteval Leaf Single(int divisor) {
  return detail::NumberLeaf<Field>(Source::kSingle, 0, divisor);
}
// A text field as a box shows it: up to its first zero character.
template <auto Field>
consteval Leaf Shown() {
  return {.source = Source::kText, .docText = &detail::ReadText<Field>};
}

// `x` when record NNNN was in the file that was read (`Has` NNNN), else `otherwise`.
consteval Value If(bool air::Aircraft::*flag, Leaf x, Leaf otherwise = kNa) {
  return {x, Has(flag), otherwise};
}

// One value for FS95 files, another for FS98 files. One of them is a fixed text; the other may test
// a presence flag, provided it falls back on that same text.
consteval Value Fs6(Value fs95, Value fs98) {
  const bool fixed98 = detail::IsFixed(fs98);
  if (!fixed98 && !detail::IsFixed(fs95)) throw "one of the two values must be a fixed text";
  const Value& chosen = fixed98 ? fs95 : fs98;
  const Leaf& other = fixed98 ? fs98.then : fs95.then;
  if (chosen.when.versions != kAnyVersion || chosen.when.engineType >= 0)
    throw "only a presence test can be combined";
  if (chosen.when.flag != nullptr && !detail::SameFixed(chosen.otherwise, other))
    throw "the presence test must fall back on the other version's text";
  When w = chosen.when;
  w.versions = fixed98 ? kFs95 : kFs98;
  return {chosen.then, w, other};
}

// `x` for the versions in `versions`, else "#na#".
consteval Value Only(unsigned versions, Leaf x) {
  return {x, ForVersions(versions), kNa};
}

enum class RowKind : uint8_t {
  kLine,   // one field line
  kRun,    // one line per table entry e: code prefix + (e + 1), label prefix + (e + first) + ": "
  kGrid,   // a 9 by 9 table as nine runs of nine: code prefix + (9r + e + 1) in three digits, label
           // prefix + (first + r) + "-" + e + ": "
  kQuads,  // rows n = 1 .. count of four lines c = a .. d: code prefix + n + c, label "? " + the
           // column's name + ": ", entry 4(n - 1) + c
};

// The longest code or label prefix of a loop.
inline constexpr std::size_t kLongestLoopPrefix = 40;

struct Row {
  RowKind kind = RowKind::kLine;
  const char* code = "";   // a loop's code prefix
  const char* label = "";  // a loop's label prefix
  Value value = kNa;
  int count = 1;
  int first = 0;
  When written{};  // the row is written only while this holds

  // The same row, written only while `w` holds.
  consteval Row only(When w) const {
    Row r = *this;
    r.written = w;
    return r;
  }
};

consteval Row Line(const char* code, const char* label, Value value) {
  return {RowKind::kLine, code, label, value};
}

namespace detail {
consteval void CheckPrefixes(const char* code, const char* label) {
  if (std::string_view(code).size() > kLongestLoopPrefix ||
      std::string_view(label).size() > kLongestLoopPrefix)
    throw "a loop's prefix is longer than kLongestLoopPrefix";
}
consteval void CheckEntries(const Value& v, std::size_t needed) {
  for (const Leaf* l : {&v.then, &v.otherwise})
    if (l->source != Source::kFixed && l->entries < needed) throw "the table has fewer entries than the run";
}
}  // namespace detail

// `count` lines, one for each entry of the value's table from its first on. The label of entry e
// counts from `first` (0 as a rule: the code counts from 1, the label from 0).
consteval Row Run(const char* codePrefix, const char* labelPrefix, int count, Value value, int first = 0) {
  detail::CheckPrefixes(codePrefix, labelPrefix);
  detail::CheckEntries(value, static_cast<std::size_t>(count));
  return {RowKind::kRun, codePrefix, labelPrefix, value, count, first};
}
consteval Row Grid(const char* codePrefix, const char* labelPrefix, int firstRow, Value value) {
  detail::CheckPrefixes(codePrefix, labelPrefix);
  detail::CheckEntries(value, 81);
  return {RowKind::kGrid, codePrefix, labelPrefix, value, 9, firstRow};
}
consteval Row Quads(const char* codePrefix, int rows, Value value) {
  detail::CheckPrefixes(codePrefix, "");
  detail::CheckEntries(value, 4 * static_cast<std::size_t>(rows));
  return {RowKind::kQuads, codePrefix, "", value, rows};
}

// ---------------------------------------------------------------------------------------------------
// Layouts derived from another: a base layout's rows, changed by edits keyed by the code of the row
// they change (a loop's code prefix). An edit whose code no row of its base has fails the compilation.

struct Edit {
  enum class Kind : uint8_t { kDrop, kValue, kKeep, kLabel, kCode, kBefore, kAfter };
  const char* code;
  Kind kind;
  Value value = kNa;
  const char* text = "";  // the new label or code
  std::span<const Row> rows{};
  const char* through = nullptr;  // the last code of a run of rows the edit changes alike
};

// The row is not written.
consteval Edit Drop(const char* code) {
  return {code, Edit::Kind::kDrop};
}
// The row shows `value`.
consteval Edit Shows(const char* code, Value value) {
  return {code, Edit::Kind::kValue, value};
}
// The row shows its base's value, in a derivation that starts from "#na#"; or every row from
// `code` through `last`.
consteval Edit Kept(const char* code) {
  return {code, Edit::Kind::kKeep};
}
consteval Edit KeptThrough(const char* code, const char* last) {
  return {.code = code, .kind = Edit::Kind::kKeep, .through = last};
}
// The row shows "#na#".
consteval Edit NotAvailable(const char* code) {
  return Shows(code, kNa);
}
consteval Edit Relabel(const char* code, const char* label) {
  return {code, Edit::Kind::kLabel, kNa, label};
}
consteval Edit Recode(const char* code, const char* newCode) {
  return {code, Edit::Kind::kCode, kNa, newCode};
}
// `rows` are written before or after the row.
consteval Edit Before(const char* code, std::span<const Row> rows) {
  return {code, Edit::Kind::kBefore, kNa, "", rows};
}
consteval Edit After(const char* code, std::span<const Row> rows) {
  return {code, Edit::Kind::kAfter, kNa, "", rows};
}

// What a derived row is, before its edits.
enum class Derivation : uint8_t {
  // The base's FS95 value, without its presence test; a row written only for FS98 is left out.
  kFs95Values,
  // The base's code and label with "#na#": the edits give the values. Loops keep their values in
  // `kNaLinesKeptLoops` and are left out in `kNaLines`.
  kNaLinesKeptLoops,
  kNaLines,
};

namespace detail {

consteval bool Fs95Writes(const Row& r) {
  return (r.written.versions & kFs95) != 0;
}
consteval Value Fs95Value(const Value& v) {
  const Leaf& leaf = (v.when.versions & kFs95) != 0 ? v.then : v.otherwise;
  if (v.when.engineType >= 0) throw "an engine-type value has no single FS95 value";
  return leaf;
}

consteval bool Included(const Row& r, Derivation d) {
  switch (d) {
    case Derivation::kFs95Values:
      return Fs95Writes(r);
    case Derivation::kNaLinesKeptLoops:
      return true;
    case Derivation::kNaLines:
      return r.kind == RowKind::kLine;
  }
  return false;
}

consteval Row Start(const Row& r, Derivation d) {
  Row out = r;
  out.written = {};
  if (d == Derivation::kFs95Values)
    out.value = Fs95Value(r.value);
  else if (r.kind == RowKind::kLine)
    out.value = kNa;
  return out;
}

// Writes the derived rows in order to `out` unless it is null; gives their number.
consteval std::size_t DeriveEach(std::span<const Row> base, std::span<const Edit> edits, Derivation d,
                                 Row* out) {
  const auto position = [&](const char* code) {
    for (std::size_t i = 0; i < base.size(); ++i)
      if (SameText(base[i].code, code)) return i;
    throw "an edit names a code that no row of its base has";
  };
  const auto applies = [&](const Edit& e, std::size_t i) {
    if (e.through == nullptr) return SameText(e.code, base[i].code);
    return position(e.code) <= i && i <= position(e.through);
  };
  for (const Edit& e : edits) {
    position(e.code);
    if (e.through != nullptr && position(e.through) < position(e.code))
      throw "a run of rows ends before it starts";
  }
  std::size_t n = 0;
  const auto put = [&](const Row& r) {
    if (out != nullptr) out[n] = r;
    ++n;
  };
  for (std::size_t i = 0; i < base.size(); ++i) {
    const Row& r = base[i];
    if (!Included(r, d)) continue;
    Row row = Start(r, d);
    bool dropped = false;
    for (const Edit& e : edits) {
      if (!applies(e, i)) continue;
      switch (e.kind) {
        case Edit::Kind::kBefore:
          for (const Row& x : e.rows) put(x);
          break;
        case Edit::Kind::kDrop:
          dropped = true;
          break;
        case Edit::Kind::kValue:
          row.value = e.value;
          break;
        case Edit::Kind::kKeep:
          row.value = d == Derivation::kFs95Values ? Fs95Value(r.value) : r.value;
          break;
        case Edit::Kind::kLabel:
          row.label = e.text;
          break;
        case Edit::Kind::kCode:
          row.code = e.text;
          break;
        case Edit::Kind::kAfter:
          break;
      }
    }
    if (!dropped) put(row);
    for (const Edit& e : edits)
      if (applies(e, i) && e.kind == Edit::Kind::kAfter)
        for (const Row& x : e.rows) put(x);
  }
  return n;
}

consteval std::size_t DerivedCount(std::span<const Row> base, std::span<const Edit> edits, Derivation d) {
  return DeriveEach(base, edits, d, nullptr);
}

template <std::size_t N>
consteval std::array<Row, N> DeriveRows(std::span<const Row> base, std::span<const Edit> edits,
                                        Derivation d) {
  std::array<Row, N> out{};
  DeriveEach(base, edits, d, out.data());
  return out;
}

}  // namespace detail

inline constexpr std::array<Edit, 0> kNoEdits{};

// The rows of `Base` as `How` derives them, changed by `Edits`.
template <const auto& Base, Derivation How, const auto& Edits = kNoEdits>
inline constexpr auto kDerived = detail::DeriveRows<detail::DerivedCount(Base, Edits, How)>(Base, Edits, How);

// A plain line with the title, then the rows; nothing at all unless `written` holds.
struct Section {
  const char* title;
  std::span<const Row> rows;
  When written{};
};

using Body = std::span<const Section>;

// The three bodies.
Body Fs6Body();
Body Fs5Body();
Body WexoBody();

}  // namespace report
