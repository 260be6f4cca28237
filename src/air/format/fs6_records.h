// The FS6 record catalogue: every record the FS95/FS98 record stream may hold, declared once for the
// reader and the writer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "air/format/aircraft.h"
#include "air/format/layout_io.h"

namespace air {

class LayoutNamer;

struct Fs6Record {
  int32_t id;
  bool Aircraft::*flag;  // presence flag set on reading, or nullptr
  bool makesFs98;        // reading it promotes the file to FS98 (version 61)
  void (*read)(LayoutReader&, Aircraft&);
  void (*write)(LayoutWriter&, Aircraft&);
  void (*name)(LayoutNamer&, Aircraft&);  // notes the fields the layout fills (air/layout_namer.h)
};

// A record identifier as records are named: four hexadecimal digits (784 is record 0310).
std::string RecordName(int32_t id);

// The catalogue entry for a record identifier, or nullptr when the record is not one the program knows.
const Fs6Record* FindFs6Record(int32_t id);
std::span<const Fs6Record> Fs6Catalogue();

// One 16- or 32-bit number of a document, found in it: a member, or one element of an array member.
template <class T>
using NumberIn = T& (*)(Aircraft&);

template <auto Member, int Element = -1>
auto& NumberAt(Aircraft& a) {
  if constexpr (Element < 0)
    return a.*Member;
  else
    return (a.*Member)[Element];
}

// Record 1101 repeats numbers of records 1000 and 1100 in cells of its own: the reader copies each
// cell into its number, the writer each number back into its cell. A control of such a number is
// saved by record 1101 as well.
class Rec1101Copy {
 public:
  // How a cell reads as its number.
  enum class Reading {
    kAsItIs,
    kCdFlaps,    // the flaps drag, in units of the record's own
    kCdSpoiler,  // the spoiler drag, likewise
  };
  template <class T>
  Rec1101Copy(NumberIn<T> number, NumberIn<T> cell, Reading reading = Reading::kAsItIs)
      : places_(Places<T>{number, cell}), reading_(reading) {}

  void intoDocument(Aircraft& a) const;
  void intoRecord(Aircraft& a) const;
  // Whether the number at `number`, an address inside `a`, is the one this copy keeps.
  bool keeps(const Aircraft& a, const void* number) const;

 private:
  template <class T>
  struct Places {
    NumberIn<T> number;
    NumberIn<T> cell;
  };
  std::variant<Places<int16_t>, Places<int32_t>> places_;
  Reading reading_;
};

// Every number record 1101 repeats, in the record's order.
std::span<const Rec1101Copy> Rec1101Copies();
// Whether record 1101 keeps the number at `number`, an address inside `a`.
bool Rec1101Keeps(const Aircraft& a, const void* number);

// Field `number` of record 1100 in `a`, as the record's declaration places it: the numbers 1101 to
// 1155 name its first 55 numbers in order, 1173 to 1176 its last four. Any other number (the
// locations, impacts and scrape points between them, which other pages show) names none.
using Rec1100Number = std::variant<std::monostate, int16_t*, int32_t*>;
Rec1100Number Rec1100Field(Aircraft& a, int number);

// Reader errors that belong to the stream rather than to one record.
inline constexpr int kErrUnknownFs95Record = 6960;
// A record whose header or stored payload length does not lie inside the file (negative, or running
// past its end). Such a file is damaged; opening it would silently drop the rest of the stream.
inline constexpr int kErrRecordOutsideFile = 6990;

}  // namespace air
