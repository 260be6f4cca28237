// The records of a record stream as a listing shows them: each with what the editor's FS6 catalogue
// knows of it.
#pragma once

#include <string>
#include <vector>

#include "air/format/fs6_records.h"
#include "air/format/layout_namer.h"
#include "air/format/record_stream.h"

namespace air {

struct ListedRecord {
  const StreamRecord* record = nullptr;
  const Fs6Record* known = nullptr;  // the catalogue's entry, or nullptr
  std::string name;                  // the fields its layout fills, shortly; empty for an unknown record
  bool decoded = false;
  std::vector<NamedField> fields;  // as stored, when decoded
};

// Every record of `stream` in order. A known record is named after the fields its layout fills; its
// fields are decoded only in a stream whose every record the catalogue knows (an FS95 or FS98 file),
// read as the editor's reader reads them (FS98 layouts from the first record that makes the file an
// FS98 file on). In a later simulator's file a record of a known identifier may hold another layout,
// so it keeps its name but stays raw.
std::vector<ListedRecord> ListRecords(const RecordStream& stream);

// How many records of `stream` the catalogue knows.
std::size_t KnownRecordCount(const RecordStream& stream);

}  // namespace air
