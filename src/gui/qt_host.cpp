#include "gui/qt_host.h"

// Qt
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

// Std
#include <algorithm>

#include "air/flow/messages.h"
#include "gui/system_locale.h"
#include "gui/text_codec.h"

namespace gui {
namespace {

const QScreen* ScreenOf(const QWidget* window) {
  return window != nullptr ? window->screen() : QGuiApplication::primaryScreen();
}

// The help box: a message box of its own, because a help text's longest lines are wider than the
// host's message box lets itself grow (it then breaks words anywhere) and a text may be taller than
// the screen. As wide as the longest line, up to nearly the screen's width, so that a line wraps
// only where the screen is narrower; taller than the screen, the text scrolls.
void ShowHelpBox(QWidget* parent, const QString& title, const QString& text) {
  QDialog dialog(parent);
  dialog.setObjectName("helpBox");
  dialog.setWindowTitle(title);
  auto* label = new QLabel(text);
  label->setObjectName("helpText");
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* scroll = new QScrollArea;
  scroll->setObjectName("helpScroll");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidgetResizable(true);
  scroll->setWidget(label);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(scroll);
  layout->addWidget(buttons);

  int widest = 0;
  for (const QString& line : text.split('\n'))
    widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
  const QScreen* screen = ScreenOf(parent);
  const QSize room = screen != nullptr ? screen->availableSize() : QSize(1024, 768);
  const QMargins m = layout->contentsMargins();
  const int scrollBar = scroll->verticalScrollBar()->sizeHint().width();
  // The frame the window manager adds, and a little air, stay off the screen's edge.
  const int edge = 40;
  const int textWidth = std::min(widest + 2, room.width() - edge - m.left() - m.right() - scrollBar);
  const int textHeight = label->heightForWidth(textWidth);
  const int chrome = m.top() + m.bottom() + layout->spacing() + buttons->sizeHint().height();
  const int shownHeight = std::min(textHeight, room.height() - edge - chrome);
  scroll->setMinimumSize(textWidth + (shownHeight < textHeight ? scrollBar : 0), shownHeight);
  dialog.exec();
}

}  // namespace

QStringList NameFilters(const std::string& filter) {
  const QStringList parts = FromAnsi(filter).split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    const QString patterns = QString(parts[i + 1]).replace(';', ' ').trimmed();
    filters << (description.endsWith("(" + patterns + ")") ? description
                                                           : description + " (" + patterns + ")");
  }
  return filters;
}

int QtHost::MessageBox(const std::string& text, int style, const std::string& title) {
  return Show(text, style, title, {});
}

int QtHost::MessageBoxAbout(const std::string& text, int style, const std::string& title,
                            const std::string& subject) {
  return Show(text, style, title, subject);
}

int QtHost::Show(const std::string& text, int style, const std::string& title, const std::string& subject) {
  if (style == air::kStyleOk) {
    ShowHelpBox(window_, FromMessage(title), FromMessage(text).replace("\r\n", "\n").replace('\r', '\n'));
    return air::kAnswerOk;
  }
  QMessageBox box(window_);
  box.setWindowTitle(FromMessage(title));
  // Breaks inside a message are carriage returns.
  box.setText(FromMessage(text).replace("\r\n", "\n").replace('\r', '\n'));
  box.setTextFormat(Qt::PlainText);
  if (!subject.empty()) box.setInformativeText(FromMessage(subject));
  // As wide as its longest line, as far as a message box may grow on the screen: the box wraps only
  // what does not fit, not each line past a width of its own choice.
  if (auto* label = box.findChild<QLabel*>("qt_msgbox_label")) {
    int widest = 0;
    for (const QString& line : box.text().split('\n'))
      widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    const QScreen* screen = ScreenOf(window_);
    const int screenWidth = screen != nullptr ? screen->availableSize().width() : 1024;
    // Qt's widest box on this screen, less the icon and the margins.
    const int room = (screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000)) - 120;
    label->setMinimumWidth(std::min(widest, room));
  }
  switch (style) {
    case air::kStyleStopOk:
      box.setIcon(QMessageBox::Critical);
      break;
    case air::kStyleInformationOk:
      box.setIcon(QMessageBox::Information);
      break;
    case air::kStyleExclamationOk:
    case air::kStyleExclamationYesNo:
      box.setIcon(QMessageBox::Warning);
      break;
    default:
      box.setIcon(QMessageBox::NoIcon);
      break;
  }
  if (style == air::kStyleExclamationYesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? air::kAnswerYes : air::kAnswerNo;
  }
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
  return air::kAnswerOk;
}

air::SaveChanges QtHost::AskSaveChanges(const std::string& text) {
  QMessageBox box(window_);
  box.setObjectName("saveChangesBox");
  box.setWindowTitle(QStringLiteral("Kelvaro98"));
  box.setIcon(QMessageBox::Warning);
  box.setTextFormat(Qt::PlainText);
  box.setText(FromMessage(text));
  box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save:
      return air::SaveChanges::kSave;
    case QMessageBox::Discard:
      return air::SaveChanges::kDiscard;
    default:
      return air::SaveChanges::kCancel;
  }
}

std::optional<air::ChosenFile> QtHost::Choose(const air::FileDialog& dialog, bool save) {
  // Qt's own dialog on every desktop: it honours the filters, the default suffix and leaving the
  // overwrite question to the save flow, which a native one may not.
  QFileDialog fd(window_, save ? QStringLiteral("Save As") : QStringLiteral("Open"));
  fd.setOption(QFileDialog::DontUseNativeDialog);
  fd.setOption(QFileDialog::DontConfirmOverwrite);
  fd.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  fd.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList filters = NameFilters(dialog.filter);
  fd.setNameFilters(filters);
  if (!filters.isEmpty())
    fd.selectNameFilter(filters.at(std::clamp<qsizetype>(dialog.filterIndex - 1, 0, filters.size() - 1)));
  QString ext = FromAnsi(dialog.defaultExt);
  if (ext.startsWith('.')) ext.remove(0, 1);
  if (!ext.isEmpty()) fd.setDefaultSuffix(ext);
  if (!folder_.isEmpty()) fd.setDirectory(folder_);
  if (!dialog.presetName.empty()) fd.selectFile(FromMessage(dialog.presetName));
  if (fd.exec() != QDialog::Accepted || fd.selectedFiles().isEmpty()) return std::nullopt;
  const QFileInfo chosen(fd.selectedFiles().front());
  folder_ = chosen.absolutePath();
  return air::ChosenFile{PathBytes(chosen.absoluteFilePath()), PathBytes(chosen.fileName())};
}

void QtHost::StartDialogsBeside(const std::string& path) {
  if (folder_.isEmpty() && !path.empty())
    folder_ = QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).absolutePath();
}

std::optional<air::ChosenFile> QtHost::ChooseOpenFile(const air::FileDialog& dialog) {
  return Choose(dialog, false);
}

std::optional<air::ChosenFile> QtHost::ChooseSaveFile(const air::FileDialog& dialog) {
  return Choose(dialog, true);
}

std::string QtHost::LongDate() {
  // A report reads the date, then the time: one box for each report, before its header is written.
  if (const app::SourceDate given = app::ReadSourceDate(); given.invalid())
    air::ShowWarning(*this,
                     "SOURCE_DATE_EPOCH is \"" + given.text +
                         "\", which is not a whole number of seconds: the clock's date and time are used.");
  return SystemLocale().longDate();
}

std::string QtHost::LongTime() {
  return SystemLocale().longTime();
}

char QtHost::DecimalSeparator() {
  return SystemLocale().decimal();
}

char QtHost::GroupSeparator() {
  return SystemLocale().group();
}

}  // namespace gui
