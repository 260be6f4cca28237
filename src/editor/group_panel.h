// A panel that belongs to one of the main window's show/hide groups, and the versions it is shown for
// while its group is shown. Each page names its own group's panels here, once.
#pragma once

#include "editor/controls.h"
#include "editor/field_rows.h"

namespace editor {

struct GroupPanel {
  Control* panel = nullptr;
  Versions versions = kAnyVersion;
};

}  // namespace editor
