// The parameter report of the open aircraft: the header, the body of the open version's layout and
// the closing line, made in memory as the file holds them (Windows-1252, CR LF line ends, TAB between
// the fields of a line).
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "air/aircraft.h"
#include "air/host.h"
#include "air/session.h"
#include "editor/controls.h"
#include "report/layout.h"

namespace report {

// The name of the record 1100 window, whose boxes the layouts name as "frmCalc.NAME".
inline constexpr const char* kCalcForm = "frmCalc";

// One field line of a report body, its value as the boxes and the document give it (line ends not yet
// made CR LF).
struct Field {
  std::string code, label, value;
};

class Report {
 public:
  // Looks up every box the three layouts name among `boxes`, once, before any line is written.
  Report(const air::Aircraft& doc, const air::ProgramState& state, const editor::ControlRegistry& boxes,
         air::Host& host);

  // The boxes that were not found, by their names in the layouts: a name that no control has, a
  // control that is no text box, or a box of the other window. No report is made while any is.
  const std::vector<std::string>& missing() const { return missing_; }

  // The whole report in `out`, and its field lines in `fields` when given (not the header's). False,
  // and nothing in either, for a document without a version code.
  bool Write(std::string& out, std::vector<Field>* fields = nullptr);

  // Every box name the three layouts read (record 1100 boxes as "frmCalc.NAME").
  static std::vector<std::string> BoxNames();

 private:
  void WriteReportHeader();
  void WriteReportLine(std::string_view text);
  void WriteReportField(std::string_view code, std::string_view label, std::string_view value);
  void WriteFs6Report() { WriteBody(Fs6Body()); }
  void WriteFs5Report() { WriteBody(Fs5Body()); }
  void WriteWexoReport() { WriteBody(WexoBody()); }
  void WriteBody(Body body);
  void WriteRow(const Row& row);
  // The value of a line; `entry` counts the lines of a run from 0.
  const std::string& ValueText(const Value& value, std::size_t entry = 0);
  void AppendLeaf(const Leaf& leaf, std::size_t entry);

  const air::Aircraft& doc_;
  const air::ProgramState& state_;
  const editor::ControlRegistry& registry_;
  air::Host& host_;
  // The boxes found, by the leaf that names them and the member number of a row of boxes.
  std::map<std::pair<const char*, std::size_t>, const editor::TextBox*> boxes_;
  std::vector<std::string> missing_;
  std::string title_;  // the .AIR title as header and closing line show it
  char decimal_ = '.';
  std::string* out_ = nullptr;
  std::vector<Field>* fields_ = nullptr;
  std::string value_;
};

}  // namespace report
