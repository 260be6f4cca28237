// Finds what a person would stumble over in a laid-out window: controls standing on one another and
// texts cut off by a control too small for them.
#pragma once

#include <QStringList>

class QWidget;

namespace gui {

// One line per problem, naming the controls by their objectName. Only shown widgets are looked at.
QStringList LayoutProblems(const QWidget* root);

}  // namespace gui
