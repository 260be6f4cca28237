// Every control of a main window model, to compare two windows (or one window at two moments).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "air/format/aircraft.h"
#include "app/frm_kelvaro.h"
#include "editor/controls.h"

namespace testing_support {

// Every control of the window (the title screen, the pages and both secondary windows), by its place
// in the window and its name.
std::map<std::string, editor::ControlProperties> AllProperties(app::frmKelvaro& w);

// A control's properties in one line.
std::string Describe(const editor::ControlProperties& p);

// The controls whose properties differ, each with both sides.
std::vector<std::string> Differences(const std::map<std::string, editor::ControlProperties>& a,
                                     const std::map<std::string, editor::ControlProperties>& b);
inline std::vector<std::string> Differences(app::frmKelvaro& reused, app::frmKelvaro& fresh) {
  return Differences(AllProperties(reused), AllProperties(fresh));
}

// The document as the command line's --dump writes it.
std::string Json(const air::Aircraft& a);

}  // namespace testing_support
