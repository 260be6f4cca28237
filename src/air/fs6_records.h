// The FS6 record catalogue: every record the FS95/FS98 record stream may hold, declared once for the
// reader and the writer.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "air/aircraft.h"
#include "air/layout_io.h"

namespace air {

struct Fs6Record {
  int32_t id;
  bool Aircraft::*flag;  // presence flag set on reading, or nullptr
  bool makesFs98;        // reading it promotes the file to FS98 (version 61)
  void (*read)(LayoutReader&, Aircraft&);
  void (*write)(LayoutWriter&, Aircraft&);
};

// A record identifier as records are named: four hexadecimal digits (784 is record 0310).
std::string RecordName(int32_t id);

// The catalogue entry for a record identifier, or nullptr when the record is not one the program knows.
const Fs6Record* FindFs6Record(int32_t id);
std::span<const Fs6Record> Fs6Catalogue();

// Reader errors that belong to the stream rather than to one record.
inline constexpr int kErrUnknownFs95Record = 6960;
// A record whose header or stored payload length does not lie inside the file (negative, or running
// past its end). Such a file is damaged; opening it would silently drop the rest of the stream.
inline constexpr int kErrRecordOutsideFile = 6990;

}  // namespace air
