#include "gui/main_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QStackedLayout>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include "gui/text_codec.h"
#include "gui/title_picture.h"

namespace gui {
namespace {

class TitleScreen : public QWidget {
 public:
  explicit TitleScreen(QWidget* parent) : QWidget(parent) {}

 protected:
  // The picture fills the window; it is drawn again for each new size rather than scaled.
  void paintEvent(QPaintEvent*) override {
    if (picture_.size() != size()) picture_ = TitlePicture(size());
    QPainter(this).drawImage(0, 0, picture_);
  }

 private:
  QImage picture_;
};

}  // namespace

MainWindow::MainWindow(editor::Control& form, editor::Control& tabControl, std::function<void()> onClose)
    : form_(form), tabControl_(tabControl), onClose_(std::move(onClose)) {
  setWindowIcon(QIcon(QPixmap::fromImage(WindowIconPicture())));
  auto* stack = new QStackedLayout(this);
  stack->setStackingMode(QStackedLayout::StackAll);

  title_ = new TitleScreen(this);
  QFont titleFont = title_->font();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
  title_->setFont(titleFont);
  QGridLayout* grid = renderer_.RenderInto(form, title_);
  // The descriptive text in the left half, the button below it on the right, the version line along
  // the bottom edge.
  grid->setContentsMargins(24, 24, 16, 10);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(0, 3);
  grid->setRowStretch(2, 2);
  for (int i = 0; i < grid->count(); ++i)
    if (QWidget* w = grid->itemAt(i)->widget(); w != nullptr && w->inherits("QPushButton")) {
      grid->setAlignment(w, Qt::AlignCenter);
      w->setMinimumSize(w->sizeHint().width() + 48, w->sizeHint().height() + 10);
    }
  stack->addWidget(title_);

  QWidget* tabs = renderer_.Render(tabControl, this);
  stack->addWidget(tabs);
  stack->setCurrentWidget(tabs);

  form_.addObserver(this);
  ControlChanged(form_);

  tabs_ = qobject_cast<QTabWidget*>(tabs);
  QSize size = PreferredSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableSize() * 0.95);
  resize(size);
}

QSize MainWindow::PreferredSize() const {
  // Pages scroll, so a scroll area would ask for little: ask the pages themselves.
  QSize pages(0, 0);
  if (tabs_ != nullptr) {
    for (int i = 0; i < tabs_->count(); ++i) {
      const auto* scroll = qobject_cast<const QScrollArea*>(tabs_->widget(i));
      if (scroll != nullptr && scroll->widget() != nullptr)
        pages = pages.expandedTo(scroll->widget()->sizeHint());
    }
    const int frame = 2 * tabs_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
    pages += QSize(frame, tabs_->tabBar()->sizeHint().height() + frame);
  }
  return pages.expandedTo(QSize(kTitlePictureWidth, kTitlePictureHeight));
}

MainWindow::~MainWindow() {
  form_.removeObserver(this);
}

void MainWindow::ControlChanged(editor::Control& control) {
  if (&control == &form_) setWindowTitle(FromMessage(form_.caption()));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (onClose_) onClose_();
}

}  // namespace gui
