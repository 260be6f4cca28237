// Which control and event shows which help text: the one table between the window's controls and
// the catalogue.
#pragma once

#include <string>
#include <vector>

#include "air/aircraft.h"
#include "air/host.h"
#include "air/session.h"
#include "editor/controls.h"
#include "help/catalogue.h"

namespace app {

enum class HelpEvent { kClick, kDblClick };

struct HelpTrigger {
  std::string control;  // the documented name, as the registry holds it
  HelpEvent event;
  help::Id text;
  // The catalogue's choice by the open file's version code, for the texts that have variants.
  help::Id (*byVersion)(int version) = nullptr;
};

// Every trigger once. A control hidden for the open file cannot be clicked, so its trigger needs no
// condition of its own.
const std::vector<HelpTrigger>& HelpTriggers();

// The entry `trigger` shows with a file of `version` open.
help::Id HelpTextOf(const HelpTrigger& trigger, int version);

// Attaches every trigger to its control, after whatever the control already does on that event:
// the text goes into MessageText and the help box shows it. Returns the names that `registry` does
// not hold (and so were not wired).
std::vector<std::string> WireHelpTriggers(editor::ControlRegistry& registry, const air::Aircraft& doc,
                                          air::ProgramState& state, air::Host& host);

}  // namespace app
