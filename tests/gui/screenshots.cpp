// Renders the title screen and every page of a few aircraft to PNG files, without a display, and
// lists what would get in a person's way (controls on one another, texts cut off).
//
//   kelvaro_screenshots [FOLDER]     default: the build's screenshots folder

// Qt
#include <QApplication>
#include <QDir>
#include <QTabWidget>

// Std
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/frm_kelvaro.h"
#include "gui/layout_check.h"
#include "gui/main_window.h"
#include "support/fs5_fixture.h"
#include "support/fs6_file.h"
#include "support/scripted_host.h"
#include "support/wexo_file.h"

namespace {

struct Aircraft {
  const char* name;
  std::function<testing_support::Bytes()> bytes;
};

void WriteFile(const std::string& path, const testing_support::Bytes& bytes) {
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
}

int problems = 0;

void Shoot(gui::MainWindow& window, const QString& file) {
  window.grab().save(file);
  // The pages cover the title screen on purpose: look at whichever shows.
  const QWidget* shown =
      window.tabs()->isVisible() ? static_cast<QWidget*>(window.tabs()) : window.titleScreen();
  for (const QString& p : gui::LayoutProblems(shown)) {
    std::printf("  %s: %s\n", qPrintable(QFileInfo(file).fileName()), qPrintable(p));
    ++problems;
  }
}

// The window at the size it asks for, whatever the offscreen screen's size.
void Settle(gui::MainWindow& window) {
  window.show();
  window.resize(window.PreferredSize());
  QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(KELVARO_SCREENSHOT_DIR);
  QDir().mkpath(folder);
  // The aircraft stay beside their pictures, to be opened in the window as well.
  const std::string fixtures = (folder + "/aircraft").toStdString();
  std::filesystem::create_directories(fixtures);

  {
    testing_support::ScriptedHost host;
    app::frmKelvaro form(host);
    gui::MainWindow window(form.form(), form.tabControl(), [] {});
    form.Load("");
    Settle(window);
    Shoot(window, folder + "/title.png");
  }

  const std::vector<Aircraft> aircraft = {
      {"fs95", [] { return testing_support::MinimalFs95().bytes(); }},
      {"fs98", [] { return testing_support::TypicalFs98().bytes(); }},
      {"fs5",
       [] {
         // The patterned fixture with readable texts where a person reads them.
         testing_support::Fs5Fixture f(51);
         const auto fixed = [](std::string text, std::size_t length) {
           text.resize(length, ' ');
           return text;
         };
         const std::string description = "A four-seat high-wing single for the FS5.1 tests.";
         f.file.mainText(42, fixed(std::string("Cessna 182 (FS5)") + '\0', 30));
         f.file.mainText(72, fixed(std::string("c182") + '\0', 28));
         f.file.mainU8(f.blocks.description, static_cast<uint8_t>(description.size()));
         f.file.mainText(f.blocks.description + 1, fixed(description + '\0', 255));
         return f.bytes();
       }},
      {"wexo", [] { return testing_support::WexoFile().bytes(); }},
  };
  for (const Aircraft& a : aircraft) {
    const std::string path = fixtures + "/" + a.name + ".air";
    WriteFile(path, a.bytes());
    testing_support::ScriptedHost host;
    app::frmKelvaro form(host);
    gui::MainWindow window(form.form(), form.tabControl(), [] {});
    form.Load(path);
    if (!form.state().FileLoaded) {
      std::printf("%s: not opened: %s\n", a.name, form.lastOpen().message.c_str());
      continue;
    }
    Settle(window);
    auto* tabs = window.findChild<QTabWidget*>("SSTab1");
    for (int shown = 0; shown < 2; ++shown) {
      if (shown == 1)
        for (app::PanelGroup g : app::kPanelGroups) form.ShowGroup(g);
      for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        QApplication::processEvents();
        const QString tab = tabs->tabText(page).remove('&').toLower();
        Shoot(window, QString("%1/%2-%3-%4%5.png")
                          .arg(folder)
                          .arg(a.name)
                          .arg(page + 1)
                          .arg(tab)
                          .arg(shown ? "-shown" : ""));
      }
    }
    for (const auto& m : host.shown)
      std::printf("%s: message %s: %s\n", a.name, m.title.c_str(), m.text.c_str());
  }
  std::printf("Screenshots in %s\n", qPrintable(QDir(folder).absolutePath()));
  return problems == 0 ? 0 : 1;
}
