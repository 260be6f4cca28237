// The recalculation: the nine groups that derive an FS5 or FS95 aircraft's secondary aerodynamics
// from its inputs. Each group delivers its results into the fields that show them, as text, so that
// every field's own rule tests and stores the value (a value out of range shows the field's range
// message and is not stored); a few results go straight into the document.
#pragma once

#include "editor/tabs.h"
#include "recalc/frm_calc.h"
#include "recalc/frm_recalc.h"

namespace recalc {

// Runs the groups `options` chooses, in their fixed order, on the document of `tabs`: into the
// fields of the Airframe and Miscellaneous pages and of the record 1100 window `calc`, which is
// created hidden and filled before its first delivery. A value the run cannot give (a divisor of 0,
// a field the open file does not keep, a design scalar FS98 files do not have) is left unchanged,
// and one status box at the end names every such value and why.
void RunRecalculation(const RecalcOptions& options, editor::Tabs& tabs, frmCalc& calc);

}  // namespace recalc
