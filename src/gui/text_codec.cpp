#include "gui/text_codec.h"

#include <QFile>
#include <QStringDecoder>

#include "air/format/code_page.h"

namespace gui {
namespace {

char16_t Decode(unsigned char byte) {
  return air::From1252(byte);
}

char Encode(char16_t c) {
  const int byte = air::To1252(c);
  return byte < 0 ? '?' : static_cast<char>(byte);
}

}  // namespace

QString FromAnsi(const std::string& bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (char b : bytes) text.append(QChar(Decode(static_cast<unsigned char>(b))));
  return text;
}

std::string ToAnsi(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) bytes.push_back(Encode(c.unicode()));
  return bytes;
}

QString FromMessage(const std::string& bytes) {
  bool ascii = true;
  for (char b : bytes) ascii = ascii && static_cast<unsigned char>(b) < 0x80;
  if (ascii) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  return utf8.hasError() ? FromAnsi(bytes) : decoded;
}

std::string PathBytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace gui
