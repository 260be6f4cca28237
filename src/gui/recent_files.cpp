#include "gui/recent_files.h"

// Qt
#include <QFileInfo>
#include <QSettings>

// Std
#include <memory>

namespace gui {
namespace {

constexpr const char* kKey = "recentFiles";

std::unique_ptr<QSettings> SettingsAt(const QString& file) {
  if (file.isEmpty())
    return std::make_unique<QSettings>(QStringLiteral("Kelvaro98"), QStringLiteral("Kelvaro98"));
  return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

}  // namespace

RecentFiles::RecentFiles(QString file) : file_(std::move(file)) {}

QStringList RecentFiles::Read() const {
  return SettingsAt(file_)->value(kKey).toStringList();
}

void RecentFiles::Write(const QStringList& files) {
  auto settings = SettingsAt(file_);
  settings->setValue(kKey, files);
  settings->sync();
}

QStringList RecentFiles::files() {
  const QStringList all = Read();
  QStringList there;
  for (const QString& path : all)
    if (QFileInfo(path).isFile()) there << path;
  if (there != all) Write(there);
  return there;
}

void RecentFiles::Add(const QString& path) {
  QStringList files = Read();
  files.removeAll(path);
  files.prepend(path);
  while (files.size() > kMost) files.removeLast();
  Write(files);
}

void RecentFiles::Remove(const QString& path) {
  QStringList files = Read();
  if (files.removeAll(path) > 0) Write(files);
}

}  // namespace gui
