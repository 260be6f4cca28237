// The main window as a model: the title screen, the tab control with its six pages, the per-page
// commands, the four show/hide panel groups and leaving the program. No toolkit: the window front end
// renders it, the command line drives it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "air/flow/session.h"
#include "air/format/document_history.h"
#include "app/help_triggers.h"
#include "app/panel_groups.h"
#include "app/window_host.h"
#include "editor/controls.h"
#include "editor/modal_forms.h"
#include "editor/tabs.h"
#include "recalc/frm_calc.h"
#include "recalc/frm_recalc.h"
#include "recalc/recalculation.h"
#include "report/print_command.h"
#include "report/table_access.h"

namespace app {

// What a change by name came to.
enum class ChangeOutcome { kDone, kUnknownName, kBadValue, kUnreachable };

// How a change by name is made: a value given to the control, a click on a control that also takes
// a value (a text box whose click shows a status text), or a double-click.
enum class Gesture { kInput, kClick, kDoubleClick };

class frmKelvaro : public air::FlowFrontend {
 public:
  explicit frmKelvaro(air::Host& host);
  ~frmKelvaro() override;
  frmKelvaro(const frmKelvaro&) = delete;
  frmKelvaro& operator=(const frmKelvaro&) = delete;

  // Window load and start-up: title screen, all groups hidden, editing off; a non-empty command
  // line is opened at once, as if "Open File" had been pressed.
  void Load(const std::string& commandLine);
  // The model exactly as it was built, before its first Load: no document, every control as built
  // (the title screen in front again), the secondary windows closed, the groups hidden, no history,
  // unmodified and not leaving. Building a model costs far more than this, so that files opened one
  // after another share one model.
  void StartOver();

  // The window itself: its caption, and the title screen's controls as its children.
  editor::Page& form() { return form_; }
  // The tab control, whose children are the six pages.
  editor::Frame& tabControl() { return SSTab1; }
  // Every control of the window and its pages by documented name.
  editor::ControlRegistry& registry() { return registry_; }

  air::AirSession& session() { return session_; }
  air::Aircraft& doc() { return session_.doc; }
  const air::Aircraft& doc() const { return session_.doc; }
  air::ProgramState& state() { return session_.state; }
  editor::Tabs& tabs() { return tabs_; }
  // The secondary windows open over this one.
  editor::ModalForms& modals() { return modals_; }
  // The record 1100 window.
  recalc::frmCalc& calc() { return calc_; }
  // The recalculation options window.
  recalc::frmRecalc& recalcOptions() { return recalc_; }
  // How the last open attempt ended.
  const air::OpenResult& lastOpen() const { return lastOpen_; }
  // The help triggers whose control is not in the registry (none, when the table and the window
  // agree).
  const std::vector<std::string>& unwiredHelp() const { return unwiredHelp_; }

  // The Open buttons: after the unsaved-changes question, the open flow with its dialog.
  void OpenAirFile();
  // The open flow for the file at `path` (a recent file, a file dropped on the window), after the
  // unsaved-changes question. On the title screen an accepted file shows the pages, and anything
  // else leaves the title screen as it was.
  air::OpenOutcome OpenAirFileAt(const std::string& path);
  // The Save buttons; true when the file was written.
  bool SaveAirFile();
  // The Print button: the parameter report of the open aircraft, to a text file the user names.
  void PrintReport() { print_.Print(); }
  // The report exactly as Print writes it, in `bytes`; false, and in `problem` why, when it cannot
  // be made.
  bool MakeReport(std::string& bytes, std::string& problem) { return print_.MakeReport(bytes, problem); }
  bool MakeReport(report::ReportOutput& out, std::string& problem, report::FieldLines* fields = nullptr) {
    return print_.MakeReport(out, problem, fields);
  }
  const report::ReportState& reportState() const { return print_.state; }
  void ShowGroup(PanelGroup group);
  void HideGroup(PanelGroup group);
  // Leaves the program, after the unsaved-changes question: a cancelled question or a save that
  // did not write the file keeps it running.
  void ExitProgram();
  bool exitRequested() const { return exitRequested_; }

  // The undo history of the open document. Each user event (a change by name, or whatever the
  // window front end delivers before it calls UserEventDone) is one step, with everything its rules
  // changed; opening a file clears the history.
  bool Undo();
  bool Redo();
  bool canUndo() const;
  bool canRedo() const;
  // The window front end calls this after each user event it delivered (an edit, a click).
  void UserEventDone();
  // Whether the document differs from the file it was opened from or last saved as.
  bool documentModified() const { return modified_; }
  // After the document became modified or unmodified.
  std::function<void()> onModifiedChanged;
  // After the document changed as a whole or behind the window's back: a file opened, an undo or a
  // redo, a table edit, or a user event whose rules changed it (a recalculation rewrites tables). The
  // Tables window redraws from the document here.
  std::function<void()> onDocumentChanged;

  // Every edit of the Tables window: table `table` takes `entries` (as ReplaceTable takes them) as
  // one step of the history, the pages are filled again from the document, and the document is
  // modified. Refused, with why in `problem` and nothing changed, while no file is open, editing is
  // off (after a cancelled or refused open), the recalculation options window is open, or the table
  // refuses the entries. Entries equal to the table's are no step and no change.
  bool ReplaceTableEntries(const std::string& table, const std::vector<report::TableEntry>& entries,
                           std::string& problem);
  // The question "Save changes to NAME before `leaving`?" when the document differs from its file, and
  // the save when the user asks for it: true when the program may go on to leave the document.
  bool SaveChangesBefore(const std::string& leaving);

  // A user's change of the control `name`, through the control's own entry point: a text box gets
  // `value` as its whole new text, a check box the state 0, 1 or 2, a list the row number from 0; an
  // option button, a button and a clickable label are clicked (empty `value`). A click or a
  // double-click (no value) is made on a control with a rule for it, a read-only box included.
  // Refused, with a reason in `problem`, when the name is unknown, the value or gesture does not fit
  // the control, or the user could not reach the control now (hidden, disabled, read-only for a
  // value, or behind an open secondary window).
  ChangeOutcome ChangeControl(const std::string& name, const std::string& value, std::string& problem,
                              Gesture gesture = Gesture::kInput);
  // The same test without making the change: whether `name` exists and `value` or `gesture` fits
  // its kind.
  ChangeOutcome CheckChange(const std::string& name, const std::string& value, std::string& problem,
                            Gesture gesture = Gesture::kInput) const;

  // The window front end leaves the program here (closing every window).
  std::function<void()> onExit;
  // What the record 1100 window's Help button does.
  std::function<void()> onCalcHelp;
  // The Miscellaneous page's Tables button asks the window front end to show the open aircraft's
  // tables; without a front end (the command line) its click shows nothing.
  std::function<void()> onShowTables;
  // The Records buttons ask the window front end to show the records of the file at `path`, read-only
  // and without opening it as a document: the Miscellaneous page's button the open file's, the title
  // screen's any file the user picks (an empty path). Without a front end their clicks show nothing.
  std::function<void(const std::string& path)> onShowRecords;

  // The flows' calls up into the window.
  void FillTab(int tab, int srcFormat) override;
  void SetCaption(const std::string& caption) override;
  void ResetPages() override;
  void ShowSavedFile() override;
  void ShowAirFileName() override;

  static constexpr const char* kStartCaption = "Kelvaro98 - The Kelvaro for FS98";

  // Title screen.
  editor::Page form_{"frmKelvaro"};
  editor::Label lblTitle{"lblTitle"};
  editor::Label lblVersion{"lblVersion"};
  editor::Button cmdAgree{"cmdAgree"};
  editor::Button cmdTitleRecords{"cmdTitleRecords"};
  editor::Frame SSTab1{"SSTab1"};

  // The commands every page has, in a strip below the page's panels.
  struct PageCommands {
    explicit PageCommands(int page);
    editor::Page strip;
    editor::Button cmdOpen, cmdSave, cmdHelp, cmdExit;
  };
  std::array<PageCommands, editor::Tabs::kPageCount> commands_{
      PageCommands(0), PageCommands(1), PageCommands(2), PageCommands(3), PageCommands(4), PageCommands(5)};
  editor::Button cmdPrint{"cmdPrint"};
  editor::ControlGroup<editor::Button, 3> cmdRecalcP{"cmdRecalcP"};  // Miscellaneous, Airframe, General
  editor::Button cmdSecondary{"cmdSecondary"};
  editor::Button cmdTables{"cmdTables"};
  editor::Button cmdRecords{"cmdRecords"};

  editor::Button cmdShowLocn{"cmdShowLocn"}, cmdHideLocn{"cmdHideLocn"};
  editor::Button cmdShowSurfaces{"cmdShowSurfaces"}, cmdHideSurfaces{"cmdHideSurfaces"};
  editor::Button cmdShowEng{"cmdShowEng"}, cmdHideEng{"cmdHideEng"};
  editor::Button cmdShowScal{"cmdShowScal"}, cmdHideScal{"cmdHideScal"};

 private:
  void Agree();
  void BuildTitleScreen();
  void BuildCommands();
  void BuildGroups();
  void BuildCalc();
  // The record 1100 window shown by the Miscellaneous page's button, and closed by its Back.
  void ShowCalc();
  void CloseCalc();
  // The record 1100 window made ready for reading without being shown.
  void LoadCalcHidden();
  void BuildRecalc();
  // A main-window Recalc button: the options window, or for a version it does not serve a status box.
  void OfferRecalc();
  // The options window created with its defaults and shown; closing discards it.
  void ShowRecalc();
  void CloseRecalc();
  editor::Control* Find(const std::string& name) const;
  // The open flow, with the editing lock and the history that follow it.
  void RunOpen(const std::function<air::OpenResult()>& open);
  // After a cancelled or refused open the pages still show a file but store nothing: their inputs
  // take nothing until an open succeeds.
  void ApplyEditingLock();
  void LeaveProgram();
  bool Step(bool (air::DocumentHistory::*step)(air::Aircraft&));
  // Every page (and the record 1100 window, where open) filled again from the document, raising none
  // of the fills' boxes; the groups and the page in front stay.
  void Refill();
  void NoteModified();
  void NoteDocumentChanged();
  // Every field's rule names its field in the boxes it raises.
  void NameFieldsInMessages();
  // "Fuel Density, on the General page": the caption before `box` and the page or window it is on.
  std::string SubjectOf(const editor::TextBox& box);
  // Every control of the pages and the secondary windows: all but the title screen and the tab control.
  std::vector<editor::Control*> PageControls();

  WindowHost host_;
  air::AirSession session_;
  editor::Tabs tabs_;
  recalc::frmCalc calc_{tabs_.context()};
  recalc::frmRecalc recalc_;
  editor::ControlRegistry registry_;
  PanelGroups groups_{registry_, session_.doc.Version};
  editor::ModalForms modals_;
  air::OpenResult lastOpen_;
  bool exitRequested_ = false;
  std::vector<std::string> unwiredHelp_;
  report::PrintCommand print_{session_, registry_, [this] { LoadCalcHidden(); }};
  editor::ControlSnapshot freshPages_;    // as the window is built, before any fill
  std::vector<editor::Control*> inputs_;  // the controls the editing lock locks
  editor::ControlSnapshot freshTitle_;    // the title screen and the tab control, as built
  air::DocumentHistory history_;
  bool modified_ = false;
};

}  // namespace app
