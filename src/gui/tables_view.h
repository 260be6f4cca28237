// The Tables window: the open aircraft's tables as the same charts that --plot draws, read-only, in a
// modal dialog over the main window.
#pragma once

#include <QDialog>
#include <string>

#include "air/format/aircraft.h"
#include "app/frm_kelvaro.h"

namespace gui {

// The dialog "frmTables" (not yet shown): the charts of `doc`'s tables under `heading`, in a scroll area
// when they do not fit the screen, and a Close button. It deletes itself when closed.
QDialog* MakeTablesDialog(const air::Aircraft& doc, const std::string& heading, QWidget* parent);

// Makes the Tables button of `form` draw the document's tables anew at each click and show them
// modally over `parent`.
void WireTablesView(app::frmKelvaro& form, QWidget* parent);

}  // namespace gui
