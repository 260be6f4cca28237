// What every tab works on: the one document, the program state beside it and the host.
#pragma once

#include "air/flow/host.h"
#include "air/flow/session.h"
#include "air/format/aircraft.h"

namespace editor {

struct EditorContext {
  air::Aircraft& doc;
  air::ProgramState& state;
  air::Host& host;
};

}  // namespace editor
