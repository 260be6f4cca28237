// Finds what a person would stumble over in a laid-out window: controls standing on one another and
// texts cut off by a control too small for them.
#pragma once

#include <QStringList>

class QLineEdit;
class QWidget;

namespace gui {

// The width `edit` needs to show its whole text, frame and margins included.
int WholeTextWidth(const QLineEdit& edit);

// One line per problem, naming the controls by their objectName. Only shown widgets are looked at;
// a box whose tip holds its whole text lets the user read it, and is not cut off.
QStringList LayoutProblems(const QWidget* root);

}  // namespace gui
