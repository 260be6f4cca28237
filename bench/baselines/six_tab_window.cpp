// Baseline for the first window: a plain Qt 6 window of six tabs, each a grid of labelled boxes,
// built in full and shown.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QTabWidget window;
  for (int tab = 0; tab < 6; ++tab) {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    for (int row = 0; row < 12; ++row) {
      grid->addWidget(new QLabel(QString("Value %1:").arg(row + 1)), row, 0);
      grid->addWidget(new QLineEdit(QString::number(row * 100)), row, 1);
    }
    window.addTab(page, QString("Page %1").arg(tab + 1));
  }
  window.setWindowTitle("Six tabs");
  window.show();
  return QApplication::exec();
}
