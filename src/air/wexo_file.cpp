#include "air/wexo_file.h"

#include <algorithm>

#include "air/bytes.h"
#include "air/container_header.h"
#include "air/convert.h"
#include "air/wexo_template.h"

namespace air {
namespace {

// Offsets from offset 102 of the main block.
constexpr int64_t kMarker = 0;
constexpr int64_t kDescription = 1;
constexpr int64_t kTplFlag = 256;
constexpr int64_t kTplWord = 258;
constexpr int64_t kTplSeed = 260;
constexpr int64_t kTplCipher = 264;
constexpr int64_t kExtra = kTplCipher + 2 * static_cast<int64_t>(kWexoTemplateWords);  // 788
// Offsets from the start of the second block.
constexpr int64_t kExtraFlag = 2;
constexpr int64_t kExtraSeed = 4;
constexpr int64_t kExtraCipher = 8;

bool IsBlockFlag(int16_t flag) {
  return flag == 0 || flag == -1;
}

// The second block is a byte count; it is held as words, and an odd last byte as the low half of a
// last word whose high half is 0 (in the stored and in the plain form).
void ReadExtraBlock(const ByteView& view, int64_t at, Aircraft& a) {
  const int64_t length = a.WexoExtraLen;  // 0 to 65535: the stored word read as unsigned
  a.WexoExtraCipher.assign(static_cast<std::size_t>((length + 1) / 2), 0);
  for (std::size_t i = 0; i < a.WexoExtraCipher.size(); ++i)
    a.WexoExtraCipher[i] = view.i16(at + 2 * static_cast<int64_t>(i));
  a.WexoExtra = a.WexoExtraCipher;
  ScrambleWords(static_cast<uint32_t>(a.WexoExtraSeed), a.WexoExtra);
  if (length % 2 != 0) {
    a.WexoExtraCipher.back() = static_cast<int16_t>(a.WexoExtraCipher.back() & 0xFF);
    a.WexoExtra.back() = static_cast<int16_t>(a.WexoExtra.back() & 0xFF);
  }
}

}  // namespace

int ReadWexoFile(std::span<const uint8_t> file, int64_t readOffset, Aircraft& a) {
  // Reads past the end of the file give zeros: a file cut inside the second block is read as if the
  // block were complete, and its tail is empty.
  const ByteView view(file);
  const int64_t pos = readOffset;
  a.Fs5DescriptionLen = view.u8(pos + kMarker);
  if (a.Fs5DescriptionLen != 255) return kErrWexoMarker;
  a.Fs5Description = view.fixedText(pos + kDescription, 255);
  a.WexoTplFlag = view.i16(pos + kTplFlag);
  if (!IsBlockFlag(a.WexoTplFlag)) return kErrWexoTemplateFlag;
  a.WexoTplWord = view.i16(pos + kTplWord);
  a.WexoTplSeed = view.i32(pos + kTplSeed);
  for (std::size_t i = 0; i < kWexoTemplateWords; ++i)
    a.WexoTplCipher[i] = view.i16(pos + kTplCipher + 2 * static_cast<int64_t>(i));
  a.WexoTpl = a.WexoTplCipher;
  ScrambleWords(static_cast<uint32_t>(a.WexoTplSeed), a.WexoTpl);
  UnpackTemplate(a);

  const int64_t extra = pos + kExtra;
  a.WexoExtraLen = WordToUnsigned(view.i16(extra));
  a.WexoExtraFlag = view.i16(extra + kExtraFlag);
  if (!IsBlockFlag(a.WexoExtraFlag)) return kErrWexoExtraFlag;
  a.WexoExtraSeed = view.i32(extra + kExtraSeed);
  ReadExtraBlock(view, extra + kExtraCipher, a);

  if (a.WexoTplFlag == 0) {
    const int64_t tail = extra + kExtraCipher + a.WexoExtraLen;
    a.WexoTail.clear();
    if (tail >= 0 && tail < view.size()) a.WexoTail.assign(file.begin() + tail, file.end());
  }
  return 0;
}

std::vector<uint8_t> WriteWexoFile(Aircraft& a) {
  ByteSink out;
  const auto pos = static_cast<int64_t>(WriteContainerHeader(a, out));
  const auto at = [pos](int64_t offset) { return static_cast<std::size_t>(pos + offset); };
  out.u8(at(kMarker), a.Fs5DescriptionLen);
  out.text(at(kDescription), a.Fs5Description.str());

  PackTemplate(a);
  a.WexoTplCipher = a.WexoTpl;
  ScrambleWords(static_cast<uint32_t>(a.WexoTplSeed), a.WexoTplCipher);
  out.i16(at(kTplFlag), a.WexoTplFlag);
  out.i16(at(kTplWord), a.WexoTplWord);
  out.i32(at(kTplSeed), a.WexoTplSeed);
  for (std::size_t i = 0; i < kWexoTemplateWords; ++i)
    out.i16(at(kTplCipher + 2 * static_cast<int64_t>(i)), a.WexoTplCipher[i]);

  // The second block goes out as stored: its length word and exactly that many bytes.
  const int64_t extra = kExtra;
  const int32_t length = std::clamp(a.WexoExtraLen, 0, 65535);
  out.i16(at(extra), static_cast<int16_t>(static_cast<uint16_t>(length)));
  out.i16(at(extra + kExtraFlag), a.WexoExtraFlag);
  out.i32(at(extra + kExtraSeed), a.WexoExtraSeed);
  for (int32_t b = 0; b < length; ++b) {
    const std::size_t word = static_cast<std::size_t>(b / 2);
    const auto w =
        word < a.WexoExtraCipher.size() ? static_cast<uint16_t>(a.WexoExtraCipher[word]) : uint16_t{0};
    out.u8(at(extra + kExtraCipher + b), static_cast<uint8_t>(b % 2 == 0 ? w & 0xFF : w >> 8));
  }

  if (a.WexoTplFlag == 0) out.append(a.WexoTail);
  return out.bytes();
}

}  // namespace air
