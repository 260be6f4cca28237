// The main window: the title screen on its background picture, and over it the tab control, which
// fills the window whenever it is shown.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "editor/controls.h"
#include "gui/form_renderer.h"

class QGridLayout;
class QTabWidget;

namespace gui {

class MainWindow : public QWidget, private editor::ControlObserver {
 public:
  // `form` holds the caption and the title screen's controls, `tabControl` the pages. `onClose` is
  // the model's way of leaving the program; the window's close control runs it.
  MainWindow(editor::Control& form, editor::Control& tabControl, std::function<void()> onClose);
  ~MainWindow() override;

  FormRenderer& renderer() { return renderer_; }
  QWidget* titleScreen() const { return title_; }
  QTabWidget* tabs() const { return tabs_; }
  // Room for the largest page without scrolling, and never less than the title picture.
  QSize PreferredSize() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ControlChanged(editor::Control& control) override;
  // Grows the window to show the largest page whole, as far as the screen allows.
  void FitPages();

  editor::Control& form_;
  editor::Control& tabControl_;
  bool fitted_ = false;
  std::function<void()> onClose_;
  FormRenderer renderer_;
  QWidget* title_ = nullptr;
  QTabWidget* tabs_ = nullptr;
};

}  // namespace gui
