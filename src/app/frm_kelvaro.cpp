#include "app/frm_kelvaro.h"

#include <set>

#include "air/flow/messages.h"

namespace app {

using editor::Cell;
using editor::Control;
using editor::ControlKind;
using editor::Tab;

namespace {

// The commands' row below every page's panels, across the whole page.
constexpr Cell kStripCell{editor::Tabs::kFirstFreeRow, 0, 1, -1};

}  // namespace

frmKelvaro::PageCommands::PageCommands(int page)
    : strip("pnlCommands" + std::to_string(page)),
      cmdOpen("cmdOpen" + std::to_string(page)),
      cmdSave("cmdSave" + std::to_string(page)),
      cmdHelp("cmdHelp" + std::to_string(page)),
      cmdExit("cmdExit" + std::to_string(page)) {
  cmdOpen.setCaption("&Open .AIR");
  cmdSave.setCaption("&Save");
  cmdHelp.setCaption("&Help");
  cmdExit.setCaption("E&XIT");
}

frmKelvaro::frmKelvaro(air::Host& host)
    : host_(host), session_(host_), tabs_(editor::EditorContext{session_.doc, session_.state, host_}) {
  session_.SetFrontend(this);
  for (const auto& [name, control] : tabs_.registry().all()) registry_.add(*control);
  BuildTitleScreen();
  BuildCommands();
  BuildGroups();
  BuildCalc();
  BuildRecalc();
  // Last, so that each trigger runs after the control's own action on the same event.
  unwiredHelp_ = WireHelpTriggers(registry_, session_.doc, session_.state, host_);
  NameFieldsInMessages();
  for (const editor::ControlRegistry* controls : {&tabs_.registry(), &calc_.controls()})
    for (const auto& [name, control] : controls->all()) {
      switch (control->kind()) {
        case ControlKind::kTextBox:
        case ControlKind::kCheckBox:
        case ControlKind::kOptionButton:
        case ControlKind::kComboBox:
          inputs_.push_back(control);
          break;
        default:
          break;
      }
    }
  freshPages_ = editor::ControlSnapshot(PageControls());
  std::vector<Control*> title{&form_, &SSTab1};
  for (Control* c : form_.children())
    if (c != &SSTab1) title.push_back(c);
  freshTitle_ = editor::ControlSnapshot(title);
}

void frmKelvaro::StartOver() {
  for (editor::Page* window : {&calc_.form(), &recalc_.form()}) modals_.Close(*window);
  // Its boxes go back with every other control below.
  calc_.ForgetLoaded();
  recalc_.Unload();
  session_.doc = air::Aircraft{};
  session_.state = air::ProgramState{};
  groups_.Forget();
  freshPages_.restore();
  freshTitle_.restore();
  history_ = air::DocumentHistory{};
  modified_ = false;
  exitRequested_ = false;
  lastOpen_ = air::OpenResult{};
  print_.state = report::ReportState{};
}

std::vector<Control*> frmKelvaro::PageControls() {
  std::vector<Control*> all;
  std::set<const Control*> seen;
  const auto walk = [&](const auto& self, Control& c) -> void {
    if (!seen.insert(&c).second) return;
    all.push_back(&c);
    for (Control* child : c.children()) self(self, *child);
  };
  for (int i = 0; i < editor::Tabs::kPageCount; ++i) walk(walk, tabs_.page(i));
  walk(walk, calc_.form());
  walk(walk, recalc_.form());
  for (const auto& [name, c] : registry_.all())
    if (c != &SSTab1 && c->parent() != &form_) walk(walk, *c);
  return all;
}

void frmKelvaro::NameFieldsInMessages() {
  for (const auto& [name, control] : registry_.all()) {
    if (control->kind() != ControlKind::kTextBox) continue;
    auto& box = static_cast<editor::TextBox&>(*control);
    if (!box.onChange) continue;
    box.onChange = [this, &box, rule = std::move(box.onChange)] {
      const WindowHost::Subject subject(host_, [this, &box] { return SubjectOf(box); });
      rule();
    };
  }
}

namespace {

// A caption as a name: without its access key's "&" and its closing colon.
std::string PlainCaption(std::string caption) {
  std::erase(caption, '&');
  while (!caption.empty() && (caption.back() == ':' || caption.back() == ' ')) caption.pop_back();
  return caption;
}

}  // namespace

std::string frmKelvaro::SubjectOf(const editor::TextBox& box) {
  // A row's caption label sits in the column before its box.
  std::string field = box.name();
  if (const Control* in = box.parent(); in != nullptr)
    for (const Control* c : in->children())
      if (c->kind() == ControlKind::kLabel && c->cell().row == box.cell().row &&
          c->cell().column == box.cell().column - 1 && !PlainCaption(c->caption()).empty()) {
        field = PlainCaption(c->caption());
        break;
      }
  const Control& form = editor::FormOf(box);
  if (&form == &calc_.form()) return field + ", in the Secondary Aerodynamics (1100) window";
  if (&form == &recalc_.form()) return field + ", in the recalculation options window";
  for (const Control* up = &box; up != nullptr; up = up->parent())
    if (up->parent() == &SSTab1) return field + ", on the " + PlainCaption(up->caption()) + " page";
  return field;
}

void frmKelvaro::BuildGroups() {
  groups_.Build(
      PanelGroup::kLocations, cmdShowLocn, cmdHideLocn, tabs_.general().locationPanels(), "lblShowLocn",
      "To view/edit  Fuel Tank, Gear and Ground Scrape locations, click here or on the \"Show Locations\" "
      "button below");
  groups_.Build(
      PanelGroup::kSurfaces, cmdShowSurfaces, cmdHideSurfaces, tabs_.airframe().surfacePanels(),
      "lblShowSurfaces",
      "To view/edit  the Primary and Secondary Control Surface locations and associated stability factors, "
      "click here or on the \"Show\" button below");
  groups_.Build(
      PanelGroup::kEngineStats, cmdShowEng, cmdHideEng, tabs_.engines().statisticsPanels(), "lblShowEng",
      "To view/edit  engine parameters with (as yet) unknown usage, click here or on the \"Show\" button "
      "opposite");
  groups_.Build(PanelGroup::kScalars, cmdShowScal, cmdHideScal, tabs_.misc().scalarPanels(), "lblShowScal",
                "Click here to edit Template Scalars");
  cmdShowLocn.setCaption("Sho&w Locations");
  cmdHideLocn.setCaption("H&ide Locations");
}

void frmKelvaro::BuildCalc() {
  for (const auto& [name, control] : calc_.controls().all()) registry_.add(*control);
  cmdSecondary.onClick = [this] { ShowCalc(); };
  calc_.cmdBack.onClick = [this] { CloseCalc(); };
  calc_.form().onCloseRequest = [this] { CloseCalc(); };
  calc_.cmdExitC.onClick = [this] {
    if (!SaveChangesBefore("exiting")) return;
    CloseCalc();
    LeaveProgram();
  };
  calc_.cmdHelpC.onClick = [this] {
    if (onCalcHelp) onCalcHelp();
  };
  // Every version: the record 1100 window has no version guard.
  calc_.cmdRecalcS.onClick = [this] {
    if (state().EditingEnabled) ShowRecalc();
  };
}

void frmKelvaro::BuildRecalc() {
  for (const auto& [name, control] : recalc_.controls().all()) registry_.add(*control);
  for (auto& b : cmdRecalcP) b.onClick = [this] { OfferRecalc(); };
  recalc_.cmdRecalcNow.onClick = [this] {
    recalc::RunRecalculation(recalc_.options(), tabs_, calc_);
    CloseRecalc();
  };
  recalc_.cmdCancelCalc.onClick = [this] { CloseRecalc(); };
  recalc_.form().onCloseRequest = [this] { CloseRecalc(); };
}

void frmKelvaro::OfferRecalc() {
  // After a cancelled or refused open the fields store nothing, while direct writes would land.
  if (!state().EditingEnabled) return;
  if (const auto text = recalc::RecalcNotOfferedText(doc().Version)) {
    state().MessageText = *text;
    air::ShowStatus(session_.host(), state().MessageText);
    return;
  }
  ShowRecalc();
}

void frmKelvaro::ShowRecalc() {
  recalc_.Load();
  modals_.Open(recalc_.form());
}

void frmKelvaro::CloseRecalc() {
  modals_.Close(recalc_.form());
  recalc_.Unload();
}

void frmKelvaro::ShowCalc() {
  // Its first use creates it, which fills it; every later showing fills it again.
  if (calc_.loaded())
    calc_.FillCalcValues();
  else
    calc_.Load();
  modals_.Open(calc_.form());
}

void frmKelvaro::LoadCalcHidden() {
  if (calc_.loaded())
    calc_.FillCalcValues();
  else
    calc_.Load();
}

void frmKelvaro::CloseCalc() {
  modals_.Close(calc_.form());
  calc_.Unload();
}

frmKelvaro::~frmKelvaro() = default;

void frmKelvaro::BuildTitleScreen() {
  form_.setCaption(kStartCaption);
  lblTitle.setCaption(
      "A utility for viewing and editing the airframe and engine dynamics of all aircraft designed for "
      "MS Flight Simulator versions 5.0 thru 6.1 (FS98) and/or WEXO");
  lblTitle.alignment = editor::Align::kCenter;
  lblTitle.setForeColor(editor::colors::kWhite);
  lblVersion.setCaption("Kelvaro98 Version 1.4a   5 Feb 1998.");
  lblVersion.alignment = editor::Align::kRight;
  lblVersion.bold = true;
  lblVersion.setForeColor(editor::colors::kWhite);
  cmdAgree.setCaption("Open File");
  cmdAgree.onClick = [this] { Agree(); };
  cmdTitleRecords.setCaption("Show &Records...");
  cmdTitleRecords.onClick = [this] {
    if (onShowRecords) onShowRecords({});
  };
  // The text in the left half, the buttons below it in the right half, the version line at the bottom.
  form_.place(lblTitle, {1, 0});
  form_.place(cmdAgree, {3, 1});
  form_.place(cmdTitleRecords, {4, 1});
  form_.place(lblVersion, {5, 0, 1, 2});
  for (Control* c : form_.children()) registry_.add(*c);
  registry_.add(SSTab1);
  for (int i = 0; i < editor::Tabs::kPageCount; ++i) SSTab1.place(tabs_.page(i), {0, i});
}

void frmKelvaro::BuildCommands() {
  cmdPrint.setCaption("&Print");
  cmdPrint.onClick = [this] { PrintReport(); };
  for (auto& b : cmdRecalcP) b.setCaption("Re&calc");
  cmdSecondary.setCaption("Secondary Aerodynamics (&1100)");
  cmdTables.setCaption("&Tables");
  cmdTables.onClick = [this] {
    if (onShowTables) onShowTables();
  };
  cmdRecords.setCaption("&View Records");
  cmdRecords.onClick = [this] {
    if (onShowRecords) onShowRecords(state().AirFilePath);
  };

  for (int page = 0; page < editor::Tabs::kPageCount; ++page) {
    PageCommands& pc = commands_[static_cast<std::size_t>(page)];
    pc.cmdOpen.onClick = [this] { OpenAirFile(); };
    pc.cmdSave.onClick = [this] { SaveAirFile(); };
    pc.cmdExit.onClick = [this] { ExitProgram(); };
    tabs_.page(page).place(pc.strip, kStripCell);
    int column = 0;
    const auto add = [&](editor::Button& b) {
      pc.strip.place(b, {0, column++});
      registry_.add(b);
    };
    const auto addPair = [&](editor::Button& show, editor::Button& hide) {
      // One place for the pair: exactly one of them is visible.
      pc.strip.place(show, {0, column});
      pc.strip.place(hide, {0, column++});
      registry_.add(show);
      registry_.add(hide);
    };
    add(pc.cmdOpen);
    add(pc.cmdSave);
    switch (static_cast<Tab>(page)) {
      case Tab::kDescription:
        add(cmdPrint);
        break;
      case Tab::kGeneral:
        addPair(cmdShowLocn, cmdHideLocn);
        add(cmdRecalcP[2]);
        break;
      case Tab::kAirframe:
        addPair(cmdShowSurfaces, cmdHideSurfaces);
        add(cmdRecalcP[1]);
        break;
      case Tab::kEngines:
        addPair(cmdShowEng, cmdHideEng);
        break;
      case Tab::kMiscellaneous:
        addPair(cmdShowScal, cmdHideScal);
        add(cmdRecalcP[0]);
        break;
      case Tab::kReference:
        break;
    }
    add(pc.cmdHelp);
    add(pc.cmdExit);
    registry_.add(pc.strip);
  }
  // Below its note in a panel of the Miscellaneous page.
  tabs_.misc().secondaryPanel()->place(cmdSecondary, editor::MiscTab::kSecondaryButtonCell);
  registry_.add(cmdSecondary);
  // Beside it, the read-only charts of the aircraft's tables.
  tabs_.misc().secondaryPanel()->place(cmdTables, editor::MiscTab::kTablesButtonCell);
  registry_.add(cmdTables);
  // Below it, the open file's records as they are on disk.
  tabs_.misc().secondaryPanel()->place(cmdRecords, editor::MiscTab::kRecordsButtonCell);
  registry_.add(cmdRecords);
}

Control* frmKelvaro::Find(const std::string& name) const {
  return registry_.find(name);
}

void frmKelvaro::Load(const std::string& commandLine) {
  SSTab1.setVisible(false);
  for (PanelGroup g : kPanelGroups) HideGroup(g);
  state().EditingEnabled = false;
  state().UseCommandLine = false;
  state().CommandLine = commandLine;
  if (!commandLine.empty()) {
    state().UseCommandLine = true;
    cmdAgree.click();
  }
}

void frmKelvaro::Agree() {
  cmdAgree.setVisible(false);
  cmdTitleRecords.setVisible(false);
  OpenAirFile();
  if (state().FileLoaded)
    SSTab1.setVisible(true);
  else
    LeaveProgram();
}

void frmKelvaro::OpenAirFile() {
  if (!SaveChangesBefore("opening another file")) {
    lastOpen_ = {air::OpenOutcome::kCancelled, ""};
    return;
  }
  RunOpen([this] { return session_.OpenAirFile(); });
}

air::OpenOutcome frmKelvaro::OpenAirFileAt(const std::string& path) {
  if (!SaveChangesBefore("opening another file")) {
    lastOpen_ = {air::OpenOutcome::kCancelled, ""};
    return lastOpen_.outcome;
  }
  RunOpen([&] { return session_.OpenAirFileAt(path); });
  if (lastOpen_.outcome == air::OpenOutcome::kOpened && !SSTab1.visible()) {
    cmdAgree.setVisible(false);
    cmdTitleRecords.setVisible(false);
    SSTab1.setVisible(true);
  }
  return lastOpen_.outcome;
}

void frmKelvaro::RunOpen(const std::function<air::OpenResult()>& open) {
  lastOpen_ = open();
  const bool opened = lastOpen_.outcome == air::OpenOutcome::kOpened;
  if (opened) {
    history_.Reset(doc());
    // An FS5 or WEXO file is no record stream: it has no records to show.
    cmdRecords.setEnabled(doc().Version == air::kVersionFs95 || doc().Version == air::kVersionFs98);
  }
  ApplyEditingLock();
  NoteModified();
  if (opened) NoteDocumentChanged();
}

void frmKelvaro::ApplyEditingLock() {
  const bool locked = !state().EditingEnabled;
  for (Control* input : inputs_) input->setLocked(locked);
}

bool frmKelvaro::SaveAirFile() {
  // What the user changed before the save is a step of its own; what the save sets (the file's
  // length, an FS5 file's name) is none.
  history_.Checkpoint(doc());
  const bool saved = session_.SaveAirFile();
  if (saved) history_.MarkSaved(doc());
  NoteModified();
  return saved;
}

bool frmKelvaro::SaveChangesBefore(const std::string& leaving) {
  if (!state().FileLoaded || !history_.Modified(doc())) return true;
  switch (host_.AskSaveChanges("Save changes to " + state().AirFileTitle + " before " + leaving + "?")) {
    case air::SaveChanges::kSave:
      return SaveAirFile();
    case air::SaveChanges::kDiscard:
      return true;
    case air::SaveChanges::kCancel:
      break;
  }
  return false;
}

bool frmKelvaro::canUndo() const {
  return history_.canUndo();
}

bool frmKelvaro::canRedo() const {
  return history_.canRedo();
}

bool frmKelvaro::Undo() {
  return Step(&air::DocumentHistory::Undo);
}

bool frmKelvaro::Redo() {
  return Step(&air::DocumentHistory::Redo);
}

bool frmKelvaro::Step(bool (air::DocumentHistory::*step)(air::Aircraft&)) {
  // The options window's choices are no part of the document, and while it is open nothing else
  // takes input.
  if (modals_.isOpen(recalc_.form())) return false;
  const bool stepped = (history_.*step)(doc());
  if (stepped) Refill();
  NoteModified();
  if (stepped) NoteDocumentChanged();
  return stepped;
}

bool frmKelvaro::ReplaceTableEntries(const std::string& table, const std::vector<report::TableEntry>& entries,
                                     std::string& problem) {
  if (!state().FileLoaded) {
    problem = "No file is open";
    return false;
  }
  if (!state().EditingEnabled) {
    problem = table + " cannot be changed now: editing is disabled";
    return false;
  }
  if (modals_.isOpen(recalc_.form())) {
    problem = table + " cannot be changed now: " + recalc_.form().name() + " is open";
    return false;
  }
  // What earlier events left unrecorded is a step of its own, so that this edit is exactly one.
  const bool earlier = history_.Checkpoint(doc());
  const bool replaced = report::ReplaceTable(doc(), table, entries, problem);
  const bool stepped = replaced && history_.Checkpoint(doc());
  if (stepped) Refill();
  NoteModified();
  if (earlier || stepped) NoteDocumentChanged();
  return replaced;
}

void frmKelvaro::Refill() {
  const WindowHost::Mute mute(host_);
  const bool calcOpen = modals_.isOpen(calc_.form());
  const bool calcLoaded = calc_.loaded();
  // As in the open flow, the fills' texts reach the rules with editing off: they store nothing.
  // What a fill derives into the document (the panel index) stays as the step left it, so that the
  // document is exactly the one the step gives back.
  air::Aircraft stepped = doc();
  const bool editing = state().EditingEnabled;
  state().EditingEnabled = false;
  ResetPages();
  for (int tab = 0; tab < editor::Tabs::kPageCount; ++tab) FillTab(tab, doc().Version);
  if (calcLoaded) calc_.Load();
  state().EditingEnabled = editing;
  doc() = std::move(stepped);
  ApplyEditingLock();
  if (calcOpen) calc_.form().setVisible(true);
}

void frmKelvaro::UserEventDone() {
  const bool changed = history_.Checkpoint(doc());
  NoteModified();
  if (changed) NoteDocumentChanged();
}

void frmKelvaro::NoteDocumentChanged() {
  if (onDocumentChanged) onDocumentChanged();
}

void frmKelvaro::NoteModified() {
  const bool modified = history_.Modified(doc());
  if (modified == modified_) return;
  modified_ = modified;
  if (onModifiedChanged) onModifiedChanged();
}

void frmKelvaro::HideGroup(PanelGroup id) {
  groups_.Hide(id);
}

void frmKelvaro::ShowGroup(PanelGroup id) {
  groups_.Show(id);
}

void frmKelvaro::ExitProgram() {
  if (exitRequested_) return;  // closing the window runs it again
  if (!SaveChangesBefore("exiting")) return;
  LeaveProgram();
}

void frmKelvaro::LeaveProgram() {
  exitRequested_ = true;
  if (onExit) onExit();
}

void frmKelvaro::FillTab(int tab, int srcFormat) {
  tabs_.FillTab(tab, srcFormat);
  // A WEXO file keeps its scalars out of reach: the prompt and both buttons go; another file brings
  // the prompt back, and the buttons with the next click on it.
  if (static_cast<Tab>(tab) == Tab::kMiscellaneous)
    groups_.SetReachable(PanelGroup::kScalars, doc().Version != air::kVersionWexo);
}

void frmKelvaro::SetCaption(const std::string& caption) {
  form_.setCaption(caption);
}

void frmKelvaro::ResetPages() {
  freshPages_.restore();
  // The hidden record 1100 window is made again, from the new file, by its next use.
  calc_.Unload();
  // What the user chose stays: the groups shown or hidden, and the page in front (the tab control's).
  groups_.Reapply();
}

void frmKelvaro::ShowSavedFile() {
  tabs_.ShowSavedFile();
}

void frmKelvaro::ShowAirFileName() {
  tabs_.ShowAirFileName();
}

namespace {

// What is wrong with `gesture` for `c` (empty when it fits).
std::string GestureProblem(const Control& c, const std::string& value, Gesture gesture) {
  switch (gesture) {
    case Gesture::kInput:
      return c.inputProblem(value);
    case Gesture::kClick:
      // A box is clicked only where the click has a rule; any other control's click is its input.
      if (c.kind() != ControlKind::kTextBox) return c.inputProblem("");
      return c.onClick ? std::string() : c.name() + " does nothing when clicked";
    case Gesture::kDoubleClick:
      if (c.kind() != ControlKind::kLabel && c.kind() != ControlKind::kTextBox &&
          c.kind() != ControlKind::kFrame)
        return c.name() + " is not double-clicked: only labels, text boxes and frames are";
      return c.onDblClick ? std::string() : c.name() + " does nothing when double-clicked";
  }
  return {};
}

}  // namespace

ChangeOutcome frmKelvaro::CheckChange(const std::string& name, const std::string& value, std::string& problem,
                                      Gesture gesture) const {
  const Control* c = Find(name);
  if (c == nullptr) {
    problem = "unknown control " + name;
    return ChangeOutcome::kUnknownName;
  }
  problem = GestureProblem(*c, value, gesture);
  return problem.empty() ? ChangeOutcome::kDone : ChangeOutcome::kBadValue;
}

ChangeOutcome frmKelvaro::ChangeControl(const std::string& name, const std::string& value,
                                        std::string& problem, Gesture gesture) {
  const ChangeOutcome checked = CheckChange(name, value, problem, gesture);
  if (checked != ChangeOutcome::kDone) return checked;
  Control* c = Find(name);
  // Only what the user could reach in the window: in the window that takes input, shown and enabled
  // all the way up, and not read-only for a value (a read-only box can still be clicked).
  if (const editor::Page* active = modals_.active(); active != nullptr && &editor::FormOf(*c) != active) {
    problem = name + " cannot be changed now: " + active->name() + " is open";
    return ChangeOutcome::kUnreachable;
  }
  for (const Control* up = c; up != nullptr; up = up->parent()) {
    if (!up->visible() || !up->enabled()) {
      problem = name + " cannot be changed now: " + (up == c ? std::string("it is") : up->name() + " is") +
                (up->visible() ? " disabled" : " hidden");
      return ChangeOutcome::kUnreachable;
    }
  }
  switch (gesture) {
    case Gesture::kInput:
      if (c->locked()) {
        problem = name + " cannot be changed now: editing is disabled";
        return ChangeOutcome::kUnreachable;
      }
      if (c->kind() == ControlKind::kTextBox && static_cast<const editor::TextBox&>(*c).readOnly) {
        problem = name + " cannot be changed now: it is read-only";
        return ChangeOutcome::kUnreachable;
      }
      problem = c->input(value);
      break;
    case Gesture::kClick:
      if (c->kind() == ControlKind::kTextBox)
        c->click();
      else
        problem = c->input("");
      break;
    case Gesture::kDoubleClick:
      c->dblClick();
      break;
  }
  UserEventDone();
  return problem.empty() ? ChangeOutcome::kDone : ChangeOutcome::kBadValue;
}

}  // namespace app
