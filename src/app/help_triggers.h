// Wires the help texts to the window's controls, as the catalogue's entries list their triggers.
#pragma once

#include <string>
#include <vector>

#include "air/flow/host.h"
#include "air/flow/session.h"
#include "air/format/aircraft.h"
#include "editor/controls.h"

namespace app {

// Attaches every trigger of the catalogue to its control, after whatever the control already does on
// that event: the text the open file's version chooses goes into MessageText and the help box shows
// it. A control hidden for the open file cannot be clicked, so a trigger needs no condition of its
// own. Returns the names that `registry` does not hold (and so were not wired).
std::vector<std::string> WireHelpTriggers(editor::ControlRegistry& registry, const air::Aircraft& doc,
                                          air::ProgramState& state, air::Host& host);

}  // namespace app
