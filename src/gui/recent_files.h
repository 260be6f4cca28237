// The files opened last, kept between runs in the user's settings: the one piece of state the
// program keeps, so that the title screen and the Open buttons can offer them again.
#pragma once

#include <QString>
#include <QStringList>

namespace gui {

class RecentFiles {
 public:
  static constexpr int kMost = 8;

  // In the user's settings for the program, or where `file` says (an INI file; the tests' own).
  explicit RecentFiles(QString file = {});

  // The files, the last opened first; a file that is no longer there leaves the list.
  QStringList files();
  // `path` (a full path) first, once.
  void Add(const QString& path);
  void Remove(const QString& path);

 private:
  void Write(const QStringList& files);
  QStringList Read() const;

  QString file_;
};

}  // namespace gui
