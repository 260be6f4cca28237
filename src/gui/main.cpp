// kelvaro98-gui.so: the editor's window, which bin/kelvaro98 loads for it only (window_main.h).

// Qt
#include <QApplication>

// Std
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "air/format/file_io.h"
#include "app/frm_kelvaro.h"
#include "gui/main_window.h"
#include "gui/qt_form_host.h"
#include "gui/qt_host.h"
#include "gui/records_view.h"
#include "gui/tables_view.h"
#include "gui/window_main.h"

namespace {

constexpr const char* kNoDisplay =
    "no display: the editor needs a graphical session; the command-line options work without one, see "
    "--help\n";

bool Named(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// Qt ends the program with an abort when its window system cannot be reached. While the application
// object is made, such an end becomes the line above and exit status 1; the messages before it are
// held back and given out as usual once the window system is there.
std::vector<QString> heldMessages;
QtMessageHandler previousHandler = nullptr;

void HoldWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(kNoDisplay, stderr);
    std::_Exit(1);
  }
  heldMessages.push_back(qFormatLogMessage(type, context, text));
}

void GiveOutHeldMessages() {
  qInstallMessageHandler(previousHandler);
  for (const QString& m : heldMessages) std::fprintf(stderr, "%s\n", m.toLocal8Bit().constData());
  heldMessages.clear();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int KelvaroWindowMain(int argc, char** argv) {
  // Without a platform of its own choosing, Qt needs an X or Wayland display.
  if (!Named("QT_QPA_PLATFORM") && !Named("DISPLAY") && !Named("WAYLAND_DISPLAY")) {
    std::fputs(kNoDisplay, stderr);
    return 1;
  }
  previousHandler = qInstallMessageHandler(HoldWhileStarting);
  QApplication application(argc, argv);
  GiveOutHeldMessages();
  // The start-up path is the whole argument text, as one line, once Qt has taken its own options
  // (-style and the like) out of it.
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }

  air::MapLongFiles(false);
  gui::QtHost host;
  app::frmKelvaro form(host);
  gui::MainWindow window(form);
  host.SetWindow(&window);
  // After the form and the window, so that it closes the forms still open while both are there.
  gui::QtFormHost formHost;
  formHost.SetWindow(&window);
  form.modals().SetHost(&formHost);
  formHost.onUserAction = [&window] { window.UserActionDone(); };
  gui::WireTablesView(form, &window);
  gui::WireRecordsView(form, &window, host);
  form.onExit = [] {
    QApplication::closeAllWindows();
    QApplication::quit();
  };
  // A box that the start-up open raises (a missing or refused file) centres on the window where
  // it really stands.
  window.ShowOnScreen();
  form.Load(commandLine);
  if (form.state().FileLoaded) host.StartDialogsBeside(form.state().AirFilePath);
  // A first open that failed or was cancelled has ended the program before its event loop began.
  if (form.exitRequested()) return 0;
  return QApplication::exec();
}
