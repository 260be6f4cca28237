// kelvaro98: the editor's window, or the headless command line when the first argument is an option.

#include <QDateTime>
#include <QLocale>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

// The command line takes its separators and clock from the same source as the window, so that a
// report made here matches one made there.
app::Locale SystemLocale() {
  const QLocale locale = QLocale::system();
  app::Locale l;
  const QString dec = locale.decimalPoint();
  const QString grp = locale.groupSeparator();
  l.decimal = dec.isEmpty() ? '.' : dec.at(0).toLatin1();
  l.group = grp.isEmpty() ? ',' : grp.at(0).toLatin1();
  l.longDate = [] {
    return QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat).toStdString();
  };
  l.longTime = [] {
    return QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat).toStdString();
  };
  return l;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (app::IsCommandLineRequest(args)) return app::RunCommandLine(args, SystemLocale(), std::cout, std::cerr);
  // Until the window lands, a path given alone is checked as the window would open it.
  if (args.empty()) return app::RunCommandLine({"--help"}, SystemLocale(), std::cout, std::cerr);
  std::string path = args[0];
  for (std::size_t i = 1; i < args.size(); ++i) path += " " + args[i];
  return app::RunCommandLine({"--check", path}, SystemLocale(), std::cout, std::cerr);
}
