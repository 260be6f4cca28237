#include "gui/tables_view.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "gui/table_plot.h"
#include "gui/text_codec.h"
#include "report/tables.h"

namespace gui {

QDialog* MakeTablesDialog(const air::Aircraft& doc, const std::string& heading, QWidget* parent) {
  auto* dialog = new QDialog(parent);
  dialog->setObjectName("frmTables");
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setModal(true);
  dialog->setWindowTitle(heading.empty() ? QString("Tables") : "Tables - " + FromMessage(heading));

  auto* picture = new QLabel;
  picture->setObjectName("imgTables");
  picture->setPixmap(QPixmap::fromImage(DrawTablePlot(report::FileTables(doc), heading)));
  auto* scroll = new QScrollArea;
  scroll->setWidget(picture);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  buttons->button(QDialogButtonBox::Close)->setObjectName("cmdCloseTables");
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(scroll);
  layout->addWidget(buttons);

  // The whole picture where the screen has room for it; otherwise as much as fits, scrolled.
  const QSize margin(48, 96);
  QSize size = picture->sizeHint() + margin;
  if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableSize() * 9 / 10);
  dialog->resize(size);
  return dialog;
}

void WireTablesView(app::frmKelvaro& form, QWidget* parent) {
  form.onShowTables = [&form, parent] {
    QDialog* dialog = MakeTablesDialog(form.doc(), form.state().AirFileTitle, parent);
    dialog->show();
    // From the first chart, top left.
    auto* scroll = dialog->findChild<QScrollArea*>();
    scroll->horizontalScrollBar()->setValue(0);
    scroll->verticalScrollBar()->setValue(0);
  };
}

}  // namespace gui
