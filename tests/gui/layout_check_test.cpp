#include "gui/layout_check.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLayout>
#include <memory>

#include "editor/controls.h"
#include "gui/form_renderer.h"

namespace gui {
namespace {

using namespace editor;

TEST(LayoutCheck, FindsControlsOnOneAnotherAndTextsCutOffButPassesAFairLayout) {
  Page page{"tabTest"};
  Label lblSpan{"lblSpan"}, lblChord{"lblChord"};
  TextBox txtName{"txtName"};
  lblSpan.setCaption("Wing Span:");
  lblChord.setCaption("Mean Chord:");
  page.place(lblSpan, {0, 0});
  page.place(lblChord, {1, 0});
  page.place(txtName, {2, 0});
  FormRenderer renderer;
  std::unique_ptr<QWidget> w(renderer.Render(page));
  w->show();
  EXPECT_TRUE(LayoutProblems(w.get()).isEmpty()) << LayoutProblems(w.get()).join("; ").toStdString();

  // Two controls in one cell, and a box far too narrow for its text.
  auto* grid = w->layout();
  grid->removeWidget(renderer.WidgetOf(lblChord));
  renderer.WidgetOf(lblChord)->setGeometry(renderer.WidgetOf(lblSpan)->geometry());
  txtName.setText(std::string(80, 'W'));
  renderer.WidgetOf(txtName)->setFixedWidth(40);
  QApplication::processEvents();
  const QStringList problems = LayoutProblems(w.get());
  EXPECT_TRUE(problems.contains("lblSpan and lblChord overlap")) << problems.join("; ").toStdString();
  EXPECT_TRUE(problems.filter("txtName: text cut off").size() == 1) << problems.join("; ").toStdString();
}

}  // namespace
}  // namespace gui
