// What every tab works on: the one document, the program state beside it and the host.
#pragma once

#include "air/aircraft.h"
#include "air/host.h"
#include "air/session.h"

namespace editor {

struct EditorContext {
  air::Aircraft& doc;
  air::ProgramState& state;
  air::Host& host;
};

}  // namespace editor
