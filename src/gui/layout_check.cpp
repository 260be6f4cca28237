/*
 * Walks a widget tree depth first and compares the width each named widget needs for its text, and
 * the place of its named siblings, with the geometry it has now. The layout must therefore be in
 * effect before the call. Problems gather in one list, parents before their children.
 */
#include "gui/layout_check.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

namespace gui {
namespace {

QString NameOf(const QWidget* w) {
  return w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
}

// The width a control needs to show its whole text.
int NeededWidth(const QWidget* w) {
  // A result of 0 means there is nothing to check, since no width falls short of it.
  if (const auto* label = qobject_cast<const QLabel*>(w)) {
    if (label->wordWrap() || label->text().isEmpty()) return 0;
    return label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(w))
    return button->text().isEmpty() ? 0 : button->minimumSizeHint().width();
  if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
    if (edit->text().isEmpty() || edit->toolTip() == edit->text()) return 0;
    return WholeTextWidth(*edit);
  }
  if (const auto* group = qobject_cast<const QGroupBox*>(w))
    return group->title().isEmpty() ? 0 : group->fontMetrics().horizontalAdvance(group->title()) + 16;
  return 0;
}

bool IsModelWidget(const QWidget* w) {
  // Qt gives its own inner widgets names that start with "qt_"; Walk reports none of them but
  // still descends into them.
  return !w->objectName().isEmpty() && !w->objectName().startsWith("qt_");
}

void Walk(const QWidget* w, QStringList& problems) {
  QList<const QWidget*> shown;
  for (const QObject* o : w->children()) {
    const auto* child = qobject_cast<const QWidget*>(o);
    // Visibility is asked relative to the parent, so a window not yet shown can be checked too; a
    // hidden child drops out with everything inside it.
    if (child == nullptr || child->isWindow() || !child->isVisibleTo(w)) continue;
    if (IsModelWidget(child)) {
      const int needed = NeededWidth(child);
      // One pixel of slack: at width 100, a need of 101 passes and 102 is reported.
      if (needed > child->width() + 1)
        problems << QString("%1: text cut off (%2 of %3 pixels shown)")
                        .arg(NameOf(child))
                        .arg(child->width())
                        .arg(needed);
      // Geometries share the parent's coordinates, so only siblings compare; looking at earlier
      // ones alone reports each pair once.
      for (const QWidget* other : shown)
        if (child->geometry().intersects(other->geometry()))
          problems << QString("%1 and %2 overlap").arg(NameOf(other), NameOf(child));
      shown << child;
    }
    Walk(child, problems);
  }
}

}  // namespace

int WholeTextWidth(const QLineEdit& edit) {
  // Text margins and the frame, as QLineEdit lays its text out.
  QStyleOptionFrame option;
  option.initFrom(&edit);
  const int frame = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
  return edit.fontMetrics().horizontalAdvance(edit.text()) + 2 * frame + 6;
}

QStringList LayoutProblems(const QWidget* root) {
  QStringList problems;
  Walk(root, problems);
  return problems;
}

}  // namespace gui
