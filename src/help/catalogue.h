// The help texts: every text a Help button or a double-click on a panel shows, and which control
// shows which.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace help {

// One text each, named after the control that shows it. Texts that differ by version are one entry
// per variant; the members of a group of frames that show different texts are one entry per member.
enum class Id {
  // The Help buttons of the six pages and of the record 1100 window.
  kCmdHelp0,  // Description
  kCmdHelp1,  // General
  kCmdHelp2,  // Airframe
  kCmdHelp3,  // Engines
  kCmdHelp4,  // Miscellaneous
  kCmdHelp5,  // Reference
  kCmdHelpC,  // frmCalc
  kFramCalc,  // all seven frames of frmCalc
  kFrmRecalcFrame1,
  // Frame1(0) .. Frame1(23) of the main window; Frame1(3) is also shown by lblColNote.
  kFrame1_0,
  kFrame1_1,
  kFrame1_2,
  kFrame1_3,
  kFrame1_4,
  kFrame1_5,
  kFrame1_6,
  kFrame1_7,
  kFrame1_8,
  kFrame1_9,
  kFrame1_10,
  kFrame1_11,
  kFrame1_12,
  kFrame1_13,
  kFrame1_14,
  kFrame1_15,
  kFrame1_16,
  kFrame1_17,
  kFrame1_18,
  kFrame1_19,
  kFrame1_20,
  kFrame1_21,
  kFrame1_22,
  kFrame1_23,
  // framTab4(5) and framTab4(6) show nothing.
  kFramTab4_0,
  kFramTab4_1,
  kFramTab4_2,
  kFramTab4_3,
  kFramTab4_4,
  kFramTab4_7,
  kFramEngStats,
  kFramEngLoc,
  kFramUnknown,  // framUnknownProp and framUnknownJet
  kFramPropRPM,
  kLblTab3,      // every member of the group
  kFramFuelLoc,  // framFuelLoc(0) and framFuelLoc(1)
  kFramF6Perf,
  kFramWEXOPerf,
  kFramFileNamesFs5,      // versions below 59
  kFramFileNamesWexoFs6,  // versions 59 and above
  kFramIdentFs5,          // versions below 59
  kFramIdentWexoFs6,      // versions 59 and above
  kFramConfigOptions,
  kFramUnused,
};

inline constexpr std::size_t kIdCount = static_cast<std::size_t>(Id::kFramUnused) + 1;

// The values a text takes from outside the catalogue.
struct Inserts {
  std::string_view productWebPage;
  std::string_view windowToolkit;
};

// One element of a text, in order: a piece of fixed text, a line break (one carriage return), a
// double quotation mark, or one of the inserts.
struct Token {
  enum Kind { kPiece, kBreak, kQuote, kProductWebPage, kWindowToolkit };
  Kind kind;
  std::string_view piece;  // kPiece only

  // Implicit, so that a table of tokens reads as its text.
  constexpr Token(Kind k) : kind(k) {}
  constexpr Token(const char* text) : kind(kPiece), piece(text) {}
};

enum class Event { kClick, kDblClick };

// A control and event that shows an entry: the control's documented name, as the window's registry
// holds it, and the open files it shows the entry for (by version code).
struct Trigger {
  enum Versions { kAny, kBelow59, kFrom59 };
  std::string_view control;
  Event event = Event::kDblClick;
  Versions versions = kAny;

  constexpr bool holdsFor(int version) const {
    return versions == kAny || (versions == kBelow59) == (version < 59);
  }
};

// The triggers of one entry: as many as a group of controls that shows one text has members.
class Triggers {
 public:
  static constexpr std::size_t kMost = 7;
  constexpr Triggers(std::initializer_list<Trigger> triggers) {
    if (triggers.size() > kMost) throw "more triggers than an entry holds";
    for (const Trigger& t : triggers) list_[size_++] = t;
  }
  constexpr const Trigger* begin() const { return list_.data(); }
  constexpr const Trigger* end() const { return list_.data() + size_; }

 private:
  std::array<Trigger, kMost> list_{};
  std::size_t size_ = 0;
};

struct Entry {
  Id id;
  Triggers shownBy;
  std::span<const Token> tokens;
};

// Every entry once, in the order of Id.
std::span<const Entry> Entries();
const Entry& EntryOf(Id id);

// The message text of an entry: its elements joined, line breaks as single carriage returns.
std::string HelpText(Id id, const Inserts& inserts);

// The entry that `event` on `control` shows with a file of `version` open; none for a control that
// shows no help (framTab4(5) and framTab4(6), which have no caption).
std::optional<Id> TextShownBy(std::string_view control, Event event, int version);

}  // namespace help
