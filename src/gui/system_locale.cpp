#include "gui/system_locale.h"

// Qt
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

// Std
#include <algorithm>
#include <ctime>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "gui/text_codec.h"

namespace gui {
namespace {

// Separators are single bytes in the document's texts; a locale whose separator is not one byte of
// 1252 (a narrow no-break space, say) falls back to the nearest plain one.
char SeparatorByte(const QString& s, char fallback) {
  if (s.size() != 1) return fallback;
  if (s.at(0) == QChar(0x202F)) return static_cast<char>(0xA0);
  const std::string b = ToAnsi(s);
  return b == "?" ? fallback : b[0];
}

// The clock, or the time SOURCE_DATE_EPOCH stands for it (in UTC, so that it reads the same
// everywhere), held within the 292 million years either side of 1970 that a QDateTime can show.
QDateTime Now() {
  if (const std::optional<int64_t> epoch = app::ReadSourceDate().seconds) {
    constexpr int64_t kMost = std::numeric_limits<qint64>::max() / 1000;
    return QDateTime::fromSecsSinceEpoch(std::clamp(*epoch, -kMost, kMost), Qt::UTC);
  }
  return QDateTime::currentDateTime();
}

// A run over many files asks for the date and the time once a file. Both show whole seconds, so the
// text made in one second of the clock serves every file of that second: the locale's formatting and
// the time zone's file are not gone through again for each. The threads of a parallel run share it.
class TextOfTheSecond {
 public:
  explicit TextOfTheSecond(std::function<std::string(const QDateTime&)> make) : make_(std::move(make)) {}
  std::string operator()() {
    const std::time_t second = std::time(nullptr);
    const std::lock_guard<std::mutex> hold(mutex_);
    if (!second_ || *second_ != second) {
      text_ = make_(Now());
      second_ = second;
    }
    return text_;
  }

 private:
  std::function<std::string(const QDateTime&)> make_;
  std::mutex mutex_;
  std::optional<std::time_t> second_;
  std::string text_;
};

std::function<std::string()> OncePerSecond(std::function<std::string(const QDateTime&)> make) {
  return [text = std::make_shared<TextOfTheSecond>(std::move(make))] { return (*text)(); };
}

}  // namespace

app::Locale SystemLocale() {
  app::Locale l;
  const char decimal = SeparatorByte(QLocale::system().decimalPoint(), '.');
  const char group = SeparatorByte(QLocale::system().groupSeparator(), ',');
  l.decimal = [decimal] { return decimal; };
  l.group = [group] { return group; };
  l.longDate = OncePerSecond([](const QDateTime& now) {
    return ToAnsi(QLocale::system().toString(now.date(), QLocale::LongFormat));
  });
  // As a moment, so that a time zone in the format names the moment's own.
  l.longTime = OncePerSecond([](const QDateTime& now) {
    const QLocale system = QLocale::system();
    return ToAnsi(system.toString(now, system.timeFormat(QLocale::LongFormat)));
  });
  return l;
}

}  // namespace gui
