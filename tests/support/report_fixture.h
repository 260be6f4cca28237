// Report fixtures: a stand-in for the windows whose every box shows its own name, and an aircraft
// whose every value the report reads tells where it belongs, so that a report made of them can be
// checked by hand line by line.
#pragma once

#include <deque>
#include <string>

#include "air/format/aircraft.h"
#include "editor/controls.h"

namespace testing_support {

// A text box for every name the report layouts read, showing "[NAME]" (the record 1100 boxes on a
// form named frmCalc, as "[frmCalc.NAME]"); the description shows two lines.
class ReportBoxes {
 public:
  ReportBoxes();
  ReportBoxes(const ReportBoxes&) = delete;
  ReportBoxes& operator=(const ReportBoxes&) = delete;

  editor::ControlRegistry registry;
  // The box of that name as the layouts write it ("frmCalc.txt1100(2)" for the record 1100 window).
  editor::TextBox& box(const std::string& name);

 private:
  editor::Page calc_{"frmCalc"};
  std::deque<editor::TextBox> boxes_;
};

// An aircraft of `version` whose values name their report lines: a single value holds its code's
// digits (LandMe 314 for "0314"), an element its code's digits and letter number (Opt0329 3291, 3292,
// 3293 for "0329a" to "0329c"), an airframe table entry e the table number times 100 plus e (A04: 400
// to 416). The engine tables R02, 0504 and J06 and the colours hold negative entries for the unsigned
// and colour views. No presence flag is set.
air::Aircraft ReportAircraft(int version, int engineType = 0);

// Every presence flag set (FS6 fixtures).
void SetEveryFlag(air::Aircraft& a);

}  // namespace testing_support
