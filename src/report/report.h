// The parameter report of the open aircraft: the header, the body of the open version's layout and
// the closing line, made in memory as the file holds them (Windows-1252, CR LF line ends, TAB between
// the fields of a line).
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "air/flow/host.h"
#include "air/flow/session.h"
#include "air/format/aircraft.h"
#include "editor/controls.h"
#include "report/layout.h"
#include "report/line_starts.h"
#include "report/pending_bytes.h"

namespace report {

// The name of the record 1100 window, whose boxes the layouts name as "frmCalc.NAME".
inline constexpr const char* kCalcForm = "frmCalc";

// One field line of a report body, its value as the boxes and the document give it (line ends not yet
// made CR LF).
struct Field {
  std::string code, label;
  std::string_view value;
};

// The field lines of one report. A value that is one box's or the document's text whole is a view of
// that text, so that a long description is not copied (valid while the boxes and the document stay
// as they were); any other value is kept here.
class FieldLines {
 public:
  std::vector<Field> lines;
  std::string_view Keep(std::string_view value) { return texts_.emplace_back(value); }
  void clear() {
    lines.clear();
    texts_.clear();
  }

 private:
  std::deque<std::string> texts_;  // a deque: the views stay valid as it grows
};

// Where a report's bytes go, piece by piece as they are made (the whole report is never held).
class ReportOutput {
 public:
  virtual ~ReportOutput() = default;
  virtual void Put(std::string_view bytes) = 0;
};

// A report output that collects the whole report.
class StringOutput : public ReportOutput {
 public:
  explicit StringOutput(std::string& text) : text_(text) {}
  void Put(std::string_view bytes) override { text_ += bytes; }

 private:
  std::string& text_;
};

// A report output into a stream (the stream's state says whether all went there).
class StreamOutput : public ReportOutput {
 public:
  explicit StreamOutput(std::ostream& stream) : stream_(stream) {}
  void Put(std::string_view bytes) override {
    stream_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::ostream& stream_;
};

// A report output that keeps nothing, for the field lines alone.
class NoOutput : public ReportOutput {
 public:
  void Put(std::string_view) override {}
};

// Every box the three layouts name, looked up among a window's controls: found once for as long as
// the window keeps the same controls, however many files it shows.
struct ReportBoxes {
  explicit ReportBoxes(const editor::ControlRegistry& registry);
  // The boxes found, by the leaf that names them and the member number of a row of boxes: a hash of
  // the name's address, as a report asks for about a thousand of them a file.
  struct LeafHash {
    std::size_t operator()(const std::pair<const char*, std::size_t>& key) const {
      return std::hash<const char*>{}(key.first) ^ (key.second * 0x9E3779B97F4A7C15ULL);
    }
  };
  std::unordered_map<std::pair<const char*, std::size_t>, const editor::TextBox*, LeafHash> found;
  // The boxes that were not found, by their names in the layouts: a name that no control has, a
  // control that is no text box, or a box of the other window. No report is made while any is.
  std::vector<std::string> missing;
};

class Report {
 public:
  // Looks up every box the three layouts name among `boxes`, once, before any line is written.
  Report(const air::Aircraft& doc, const air::ProgramState& state, const editor::ControlRegistry& boxes,
         air::Host& host);
  // With boxes looked up before.
  Report(const air::Aircraft& doc, const air::ProgramState& state, std::shared_ptr<const ReportBoxes> boxes,
         air::Host& host);

  const std::vector<std::string>& missing() const { return boxes_->missing; }

  // The whole report to `out`, and its field lines in `fields` when given (not the header's). False,
  // and nothing in either, for a document without a version code.
  bool Write(ReportOutput& out, FieldLines* fields = nullptr);
  bool Write(std::string& out, FieldLines* fields = nullptr);

  // Whether the layout of `version` reads any box of the record 1100 window.
  static bool ReadsCalcBoxes(int version);

  // Every box name the three layouts read (record 1100 boxes as "frmCalc.NAME").
  static std::vector<std::string> BoxNames();

 private:
  void WriteReportHeader();
  void WriteReportLine(std::string_view text);
  void WriteReportField(const LineStart& start, std::string_view value);
  // Writes `value` with each of its line breaks as CR LF.
  void PutWithLineEnds(std::string_view value);
  void WriteFs6Report() { WriteBody(Fs6Body()); }
  void WriteFs5Report() { WriteBody(Fs5Body()); }
  void WriteWexoReport() { WriteBody(WexoBody()); }
  void WriteBody(Body body);
  void WriteRow(const Row& row);
  // The value of a line; `entry` counts the lines of a run from 0. A view of the box's or the
  // document's text where the value is that text whole, else of value_.
  std::string_view ValueText(const Leaf& leaf, std::size_t entry = 0);
  void AppendLeaf(const Leaf& leaf, std::size_t entry);
  // Whether a leaf's value is a whole number of the document as the report writes it, and that number.
  static bool IsWholeNumber(Source source);
  int64_t WholeNumber(const Leaf& leaf, std::size_t entry) const;

  const air::Aircraft& doc_;
  const air::ProgramState& state_;
  air::Host& host_;
  std::shared_ptr<const ReportBoxes> boxes_;
  std::string title_;  // the .AIR title as header and closing line show it
  char decimal_ = '.';
  ReportOutput* out_ = nullptr;
  PendingBytes pending_{std::size_t{1} << 16};  // report bytes not yet passed to out_
  FieldLines* fields_ = nullptr;
  std::string value_;
};

}  // namespace report
