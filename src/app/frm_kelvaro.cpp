#include "app/frm_kelvaro.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace app {

using editor::Cell;
using editor::Control;
using editor::ControlKind;

namespace {

constexpr int kDescription = 0, kGeneral = 1, kAirframe = 2, kEngines = 3, kMiscellaneous = 4, kReference = 5;

// The commands' row below every page's panels, across the whole page.
constexpr Cell kStripCell{editor::Tabs::kFirstFreeRow, 0, 1, -1};

bool ParseRow(const std::string& value, int& row) {
  if (value.empty() || value.size() > 9 ||
      !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  row = std::atoi(value.c_str());
  return true;
}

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
    : session_(host), tabs_(editor::EditorContext{session_.doc, session_.state, host}) {
  session_.SetFrontend(this);
  for (const auto& [name, control] : tabs_.registry().all()) registry_.add(*control);
  BuildTitleScreen();
  BuildCommands();

  BuildGroup(
      PanelGroup::kLocations, cmdShowLocn, cmdHideLocn,
      {"Frame1(4)", "Frame1(5)", "framFuelLoc(0)", "framFuelLoc(1)"}, "lblShowLocn",
      "To view/edit  Fuel Tank, Gear and Ground Scrape locations, click here or on the \"Show Locations\" "
      "button below");
  BuildGroup(
      PanelGroup::kSurfaces, cmdShowSurfaces, cmdHideSurfaces, {"Frame1(13)", "Frame1(14)"},
      "lblShowSurfaces",
      "To view/edit  the Primary and Secondary Control Surface locations and associated stability factors, "
      "click here or on the \"Show\" button below");
  BuildGroup(
      PanelGroup::kEngineStats, cmdShowEng, cmdHideEng, {"framUnknownProp", "framUnknownJet", "framPropRPM"},
      "lblShowEng",
      "To view/edit  engine parameters with (as yet) unknown usage, click here or on the \"Show\" button "
      "opposite");
  BuildGroup(PanelGroup::kScalars, cmdShowScal, cmdHideScal, {"framTab4(0)", "framTab4(1)", "framTab4(2)"},
             "lblShowScal", "Click here to edit Template Scalars");
  cmdShowLocn.setCaption("Show Locations");
  cmdHideLocn.setCaption("Hide Locations");
}

frmKelvaro::~frmKelvaro() {
  for (Group& g : groups_)
    for (Control* panel : g.panels) panel->removeObserver(this);
}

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
  // The text in the left half, the button below it in the right half, the version line at the bottom.
  form_.place(lblTitle, {1, 0});
  form_.place(cmdAgree, {3, 1});
  form_.place(lblVersion, {5, 0, 1, 2});
  for (Control* c : form_.children()) registry_.add(*c);
  registry_.add(SSTab1);
  for (int i = 0; i < editor::Tabs::kPageCount; ++i) SSTab1.place(tabs_.page(i), {0, i});
}

void frmKelvaro::BuildCommands() {
  cmdPrint.setCaption("&Print");
  cmdPrint.onClick = [this] {
    if (onPrint) onPrint();
  };
  for (auto& b : cmdRecalcP) {
    b.setCaption("Re&calc");
    b.onClick = [this] {
      if (onRecalc) onRecalc();
    };
  }
  cmdSecondary.setCaption("Secondary Aerodynamics (&1100)");
  cmdSecondary.onClick = [this] {
    if (onSecondary) onSecondary();
  };

  for (int page = 0; page < editor::Tabs::kPageCount; ++page) {
    PageCommands& pc = commands_[static_cast<std::size_t>(page)];
    pc.cmdOpen.onClick = [this] { OpenAirFile(); };
    pc.cmdSave.onClick = [this] { SaveAirFile(); };
    pc.cmdHelp.onClick = [this, page] {
      if (onPageHelp) onPageHelp(page);
    };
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
    switch (page) {
      case kDescription:
        add(cmdPrint);
        break;
      case kGeneral:
        addPair(cmdShowLocn, cmdHideLocn);
        add(cmdRecalcP[2]);
        break;
      case kAirframe:
        addPair(cmdShowSurfaces, cmdHideSurfaces);
        add(cmdRecalcP[1]);
        break;
      case kEngines:
        addPair(cmdShowEng, cmdHideEng);
        break;
      case kMiscellaneous:
        addPair(cmdShowScal, cmdHideScal);
        add(cmdRecalcP[0]);
        // Beside its note in the panel of the record 1100 button, when the page has that panel.
        if (Control* panel = tabs_.registry().find("framTab4(6)")) {
          panel->place(cmdSecondary, kStripCell);
          registry_.add(cmdSecondary);
        } else {
          add(cmdSecondary);
        }
        break;
      default:
        break;
    }
    add(pc.cmdHelp);
    add(pc.cmdExit);
    registry_.add(pc.strip);
  }
}

void frmKelvaro::BuildGroup(PanelGroup id, editor::Button& show, editor::Button& hide,
                            const std::vector<std::string>& panelNames, const std::string& promptName,
                            const std::string& promptText) {
  Group& g = group(id);
  g.show = &show;
  g.hide = &hide;
  show.setCaption("Show");
  hide.setCaption("Hide");
  show.onClick = [this, id] { ShowGroup(id); };
  hide.onClick = [this, id] { HideGroup(id); };
  for (const std::string& name : panelNames)
    if (Control* panel = tabs_.registry().find(name)) g.panels.push_back(panel);

  // One prompt in every container that holds panels of the group (the Engines group has its panels
  // in the reciprocating and in the jet panel).
  std::vector<Control*> containers;
  for (Control* panel : g.panels)
    if (panel->parent() != nullptr &&
        std::find(containers.begin(), containers.end(), panel->parent()) == containers.end())
      containers.push_back(panel->parent());
  for (std::size_t i = 0; i < containers.size(); ++i) {
    Control* container = containers[i];
    // The Engines prompts are a group of their own, one per engine panel.
    const bool numbered = id == PanelGroup::kEngineStats;
    auto prompt = std::make_unique<Prompt>(numbered ? editor::MemberName(promptName, i) : promptName);
    int top = INT_MAX, left = INT_MAX, bottom = 0, right = 0;
    for (Control* panel : g.panels) {
      if (panel->parent() != container) continue;
      prompt->covers.push_back(panel);
      const Cell& c = panel->cell();
      top = std::min(top, c.row);
      left = std::min(left, c.column);
      bottom = std::max(bottom, c.row + c.rowSpan);
      right = std::max(right, c.column + std::max(1, c.columnSpan));
    }
    // The space all the group's panels take, unless another control stands inside it; then the
    // space of the first panel.
    Cell space{top, left, bottom - top, right - left};
    for (Control* other : container->children()) {
      if (std::find(prompt->covers.begin(), prompt->covers.end(), other) != prompt->covers.end()) continue;
      const Cell& c = other->cell();
      const int otherRight = c.columnSpan < 0 ? INT_MAX : c.column + c.columnSpan;
      if (c.row < bottom && c.row + c.rowSpan > top && c.column < right && otherRight > left) {
        space = prompt->covers.front()->cell();
        break;
      }
    }
    prompt->label.setCaption(promptText);
    prompt->label.setForeColor(editor::colors::kBlue);
    prompt->label.alignment = editor::Align::kCenter;
    prompt->label.onClick = [this, id] { ShowGroup(id); };
    container->place(prompt->label, space);
    registry_.add(prompt->label);
    g.prompts.push_back(std::move(prompt));
  }
  for (Control* panel : g.panels) panel->addObserver(this);
  RefreshPrompts(g);
}

void frmKelvaro::RefreshPrompts(Group& g) {
  for (auto& prompt : g.prompts) {
    const bool covered = std::any_of(prompt->covers.begin(), prompt->covers.end(),
                                     [](const Control* panel) { return panel->visible(); });
    prompt->label.setVisible(g.linkShown && !covered);
  }
}

void frmKelvaro::ControlChanged(Control& control) {
  for (Group& g : groups_)
    if (std::find(g.panels.begin(), g.panels.end(), &control) != g.panels.end()) RefreshPrompts(g);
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
  OpenAirFile();
  if (state().FileLoaded)
    SSTab1.setVisible(true);
  else
    ExitProgram();
}

void frmKelvaro::OpenAirFile() {
  lastOpen_ = session_.OpenAirFile();
}

void frmKelvaro::SaveAirFile() {
  session_.SaveAirFile();
}

void frmKelvaro::HideGroup(PanelGroup id) {
  Group& g = group(id);
  for (Control* panel : g.panels) panel->setVisible(false);
  g.show->setVisible(true);
  g.hide->setVisible(false);
}

void frmKelvaro::ShowGroup(PanelGroup id) {
  Group& g = group(id);
  const int version = doc().Version;
  const auto show = [this](const char* name, bool visible) {
    if (Control* c = Find(name)) c->setVisible(visible);
  };
  switch (id) {
    case PanelGroup::kLocations:
      show("Frame1(4)", true);
      show("Frame1(5)", true);
      show("framFuelLoc(0)", version != air::kVersionWexo);
      show("framFuelLoc(1)", version == air::kVersionWexo);
      break;
    case PanelGroup::kSurfaces:
      show("Frame1(13)", true);
      show("Frame1(14)", true);
      break;
    case PanelGroup::kEngineStats:
      if (version > air::kVersionWexo) show("framPropRPM", true);
      show("framUnknownProp", version != air::kVersionWexo);
      show("framUnknownJet", version != air::kVersionWexo);
      break;
    case PanelGroup::kScalars:
      for (Control* panel : g.panels) panel->setVisible(true);
      break;
  }
  g.show->setVisible(false);
  g.hide->setVisible(true);
}

void frmKelvaro::ExitProgram() {
  if (exitRequested_) return;  // closing the window runs it again
  exitRequested_ = true;
  if (onExit) onExit();
}

void frmKelvaro::FillTab(int tab, int srcFormat) {
  tabs_.FillTab(tab, srcFormat);
  if (tab == kMiscellaneous) {
    // A WEXO file keeps its scalars out of reach: the prompt and both buttons go; another file
    // brings the prompt back, and the buttons with the next click on it.
    Group& g = group(PanelGroup::kScalars);
    g.linkShown = doc().Version != air::kVersionWexo;
    if (!g.linkShown) {
      g.show->setVisible(false);
      g.hide->setVisible(false);
    }
    RefreshPrompts(g);
  }
}

void frmKelvaro::SetCaption(const std::string& caption) {
  form_.setCaption(caption);
}

void frmKelvaro::ShowAirFilePath(const std::string& path) {
  tabs_.ShowAirFilePath(path);
}

void frmKelvaro::ShowAirFileName() {
  if (Control* c = Find("txtAIRfileName"); c != nullptr && c->kind() == ControlKind::kTextBox)
    static_cast<editor::TextBox*>(c)->setText(doc().AIRfileName);
}

ChangeOutcome frmKelvaro::CheckChange(const std::string& name, const std::string& value,
                                      std::string& problem) const {
  const Control* c = Find(name);
  if (c == nullptr) {
    problem = "unknown control " + name;
    return ChangeOutcome::kUnknownName;
  }
  int row = 0;
  switch (c->kind()) {
    case ControlKind::kTextBox:
      return ChangeOutcome::kDone;
    case ControlKind::kCheckBox:
      if (value == "0" || value == "1" || value == "2") return ChangeOutcome::kDone;
      problem = name + " is a check box: give 0, 1 or 2";
      return ChangeOutcome::kBadValue;
    case ControlKind::kComboBox:
      if (ParseRow(value, row)) return ChangeOutcome::kDone;
      problem = name + " is a list: give the row number from 0";
      return ChangeOutcome::kBadValue;
    case ControlKind::kOptionButton:
    case ControlKind::kButton:
      if (value.empty()) return ChangeOutcome::kDone;
      problem = name + " is clicked: give no value";
      return ChangeOutcome::kBadValue;
    case ControlKind::kLabel:
      if (c->onClick && value.empty()) return ChangeOutcome::kDone;
      problem = c->onClick ? name + " is clicked: give no value" : name + " is a label and takes no input";
      return ChangeOutcome::kBadValue;
    default:
      problem = name + " takes no input";
      return ChangeOutcome::kBadValue;
  }
}

ChangeOutcome frmKelvaro::ChangeControl(const std::string& name, const std::string& value,
                                        std::string& problem) {
  const ChangeOutcome checked = CheckChange(name, value, problem);
  if (checked != ChangeOutcome::kDone) return checked;
  Control* c = Find(name);
  // Only what the user could reach in the window: shown and enabled all the way up.
  for (const Control* up = c; up != nullptr; up = up->parent()) {
    if (!up->visible() || !up->enabled()) {
      problem = name + " cannot be changed now: " + (up == c ? std::string("it is") : up->name() + " is") +
                (up->visible() ? " disabled" : " hidden");
      return ChangeOutcome::kUnreachable;
    }
  }
  switch (c->kind()) {
    case ControlKind::kTextBox: {
      auto& box = static_cast<editor::TextBox&>(*c);
      if (box.readOnly) {
        problem = name + " cannot be changed now: it is read-only";
        return ChangeOutcome::kUnreachable;
      }
      box.setText(value);
      break;
    }
    case ControlKind::kCheckBox:
      static_cast<editor::CheckBox&>(*c).setValue(value[0] - '0');
      break;
    case ControlKind::kComboBox: {
      auto& list = static_cast<editor::ComboBox&>(*c);
      int row = 0;
      ParseRow(value, row);
      if (row >= static_cast<int>(list.items().size())) {
        problem = name + " has " + std::to_string(list.items().size()) + " rows";
        return ChangeOutcome::kBadValue;
      }
      list.setListIndex(row);
      break;
    }
    case ControlKind::kOptionButton:
      static_cast<editor::OptionButton&>(*c).setValue(true);
      break;
    default:
      c->click();
      break;
  }
  return ChangeOutcome::kDone;
}

}  // namespace app
