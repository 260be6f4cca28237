#include "report/print_command.h"

#include <filesystem>
#include <system_error>

#include "air/flow/messages.h"
#include "air/format/file_io.h"
#include "report/report.h"

namespace report {
namespace {

std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// The report's internal errors, as the error box shows them before its request to report them.
constexpr const char* kNoVersionText =
    "Error 995. There was an internal error in Kelvaro !!  File could not be saved.";

std::string MissingBoxesText(const Report& report) {
  std::string names;
  for (const std::string& n : report.missing()) names += (names.empty() ? "" : ", ") + n;
  return "Error 995. There was an internal error in Kelvaro !!  The report reads boxes the windows do not "
         "have: " +
         names + ".";
}

// The report going into a file being saved; the first failure is kept and ends the writing.
class FileOutput : public ReportOutput {
 public:
  explicit FileOutput(air::FileReplacement& file) : file_(file) {}
  void Put(std::string_view bytes) override {
    if (reason_.empty()) file_.Write({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, reason_);
  }
  const std::string& reason() const { return reason_; }

 private:
  air::FileReplacement& file_;
  std::string reason_;
};

// A number as the failure message shows it: a space where a minus would be.
std::string Signed(int n) {
  return (n < 0 ? "" : " ") + std::to_string(n);
}

}  // namespace

std::string ProposedReportName(const std::string& airFileTitle) {
  const std::size_t air = LowerAscii(airFileTitle).find(".air");
  if (air != std::string::npos) return airFileTitle.substr(0, air);
  const std::size_t dot = airFileTitle.rfind('.');
  return dot == std::string::npos || dot == 0 ? airFileTitle : airFileTitle.substr(0, dot);
}

bool IsAircraftFile(const std::string& path, const std::string& airFilePath) {
  if (airFilePath.empty()) return false;
  std::error_code ec;
  return std::filesystem::equivalent(path, airFilePath, ec) && !ec;
}

bool SaveReport(const std::string& path, air::Overwrite overwrite,
                const std::function<bool(ReportOutput&)>& make, std::string& reason) {
  air::FileReplacement file;
  if (!file.Begin(path, reason)) return false;
  FileOutput output(file);
  if (!make(output)) {
    reason.clear();
    return false;
  }
  reason = output.reason();
  return reason.empty() && file.Commit(overwrite, reason);
}

PrintCommand::PrintCommand(air::AirSession& session, const editor::ControlRegistry& boxes,
                           std::function<void()> fillSecondary)
    : session_(session), boxes_(boxes), fillSecondary_(std::move(fillSecondary)) {}

void PrintCommand::Print() {
  air::ProgramState& ps = session_.state;
  if (fillSecondary_) fillSecondary_();
  if (WriteReportFile()) {
    ps.MessageText = ps.AirFileTitle + " parameters printed to text file: " + state.ReportTitle + " !!";
    air::ShowStatus(session_.host(), ps.MessageText);
  } else {
    ps.MessageText = kNotSaved;
    air::ShowWarning(session_.host(), ps.MessageText);
  }
}

bool PrintCommand::WriteReportFile() {
  air::Host& host = session_.host();
  air::ProgramState& ps = session_.state;
  if (!ps.FileLoaded) {
    // After a refused open the pages show one file and the document holds parts of another.
    ps.MessageText = "No .AIR file is open.";
    air::ShowWarning(host, ps.MessageText);
    return false;
  }
  Report report(session_.doc, ps, Boxes(), host);
  if (!report.missing().empty()) {
    ps.MessageText = MissingBoxesText(report);
    air::ShowErrorReport(host, ps.MessageText);
    return false;
  }

  // The dialog's stages, as the failure message traces them.
  int stage = 1;
  air::FileDialog dialog;
  dialog.presetName = ProposedReportName(ps.AirFileTitle);
  stage = 2;
  dialog.filter = kReportFilter;
  stage = 3;
  dialog.filterIndex = 1;
  stage = 4;
  dialog.defaultExt = "txt";
  stage = 5;
  const std::optional<air::ChosenFile> chosen = host.ChooseSaveFile(dialog);
  if (!chosen) {
    const std::string br(1, air::kBreak);
    ps.MessageText = "FilePrintAs Error: " + Signed(state.ReportFileNo) + br + br +
                     "FileTitle: " + ps.AirFileTitle + br + "FileName: " + dialog.presetName + br +
                     "Trace: " + Signed(stage) + br;
    air::ShowStatus(host, ps.MessageText);
    return false;
  }

  if (IsAircraftFile(chosen->path, ps.AirFilePath)) {
    ps.MessageText =
        "The report would replace the open aircraft file " + chosen->path + ".  Choose another name.";
    air::ShowWarning(host, ps.MessageText);
    return false;
  }
  // The old report is replaced only once the new one is complete, and only a file the user agreed
  // to replace: one that appears after the question stays.
  const bool exists = air::FileExists(chosen->path);
  if (exists && !air::ConfirmOverwrite(host, chosen->path)) return false;

  state.ReportFileNo = 1;
  state.ReportTitle = chosen->title;
  state.ReportPath = chosen->path;
  std::string reason;
  if (!SaveReport(
          state.ReportPath, exists ? air::Overwrite::kReplace : air::Overwrite::kRefuse,
          [&](ReportOutput& out) { return report.Write(out); }, reason)) {
    ps.MessageText = reason.empty()
                         ? kNoVersionText
                         : "The report could not be written to " + state.ReportPath + ": " + reason + ".";
    air::ShowErrorReport(host, ps.MessageText);
    return false;
  }
  return true;
}

std::shared_ptr<const ReportBoxes> PrintCommand::Boxes() {
  // A window's controls are only ever added to: the same number of them is the same controls.
  if (!found_ || foundAmong_ != boxes_.all().size()) {
    found_ = std::make_shared<const ReportBoxes>(boxes_);
    foundAmong_ = boxes_.all().size();
  }
  return found_;
}

bool PrintCommand::MakeReport(std::string& bytes, std::string& problem) {
  bytes.clear();
  StringOutput out(bytes);
  return MakeReport(out, problem);
}

bool PrintCommand::MakeReport(ReportOutput& out, std::string& problem, FieldLines* fields) {
  // A layout that reads none of the record 1100 window's boxes is written without loading it: the
  // load sets its boxes from the document and stores back the whole numbers they show, which are the
  // document's own.
  if (fillSecondary_ && Report::ReadsCalcBoxes(session_.doc.Version)) fillSecondary_();
  Report report(session_.doc, session_.state, Boxes(), session_.host());
  if (!report.missing().empty()) {
    problem = MissingBoxesText(report);
    return false;
  }
  if (!report.Write(out, fields)) {
    problem = kNoVersionText;
    return false;
  }
  return true;
}

}  // namespace report
