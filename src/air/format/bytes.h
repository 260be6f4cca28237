// Little-endian access to file bytes at explicit offsets.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "air/format/field_types.h"

namespace air {

// Reads from a file image. Offsets are 64-bit; a read that reaches past the end yields zeros for the
// missing bytes, so no stored offset or length can make a reader touch memory outside the file.
// Given a keeper of the bytes (a mapped file), long texts and blocks share them instead of copying.
class ByteView {
 public:
  explicit ByteView(std::span<const uint8_t> bytes, FileKeeper keeper = {})
      : bytes_(bytes), keeper_(std::move(keeper)) {}

  int64_t size() const { return static_cast<int64_t>(bytes_.size()); }
  uint8_t u8(int64_t at) const { return (at >= 0 && at < size()) ? bytes_[static_cast<std::size_t>(at)] : 0; }
  int16_t i16(int64_t at) const { return static_cast<int16_t>(u8(at) | (u8(at + 1) << 8)); }
  int32_t i32(int64_t at) const {
    return static_cast<int32_t>(static_cast<uint32_t>(u8(at)) | (static_cast<uint32_t>(u8(at + 1)) << 8) |
                                (static_cast<uint32_t>(u8(at + 2)) << 16) |
                                (static_cast<uint32_t>(u8(at + 3)) << 24));
  }
  // Up to `length` bytes from `at`, cut at the end of the file.
  std::span<const uint8_t> span(int64_t at, int64_t length) const {
    if (at < 0 || length <= 0 || at >= size()) return {};
    const int64_t n = std::min(length, size() - at);
    return bytes_.subspan(static_cast<std::size_t>(at), static_cast<std::size_t>(n));
  }
  std::string text(int64_t at, int64_t length) const {
    const auto s = span(at, length);
    return s.empty() ? std::string() : std::string(reinterpret_cast<const char*>(s.data()), s.size());
  }
  // The same as a document text or block: shared with the file when it is long and the file is kept.
  Text sharedText(int64_t at, int64_t length) const {
    const auto s = span(at, length);
    const std::string_view chars(reinterpret_cast<const char*>(s.data()), s.size());
    return shares(s) ? Text(keeper_, chars) : Text(std::string(chars));
  }
  ByteBlock block(int64_t at, int64_t length) const {
    const auto s = span(at, length);
    return shares(s) ? ByteBlock(keeper_, s) : ByteBlock(Bytes(s.begin(), s.end()));
  }
  // Whether the part is worth keeping the whole file for: a short one is copied.
  bool shares(std::span<const uint8_t> part) const { return keeper_ && part.size() >= kShareAtLeast; }
  const FileKeeper& keeper() const { return keeper_; }

  // Exactly `length` bytes from `at`, zeros past the end of the file.
  std::string fixedText(int64_t at, int64_t length) const {
    std::string s = text(at, length);
    s.resize(static_cast<std::size_t>(std::max<int64_t>(length, 0)), '\0');
    return s;
  }

 private:
  static constexpr std::size_t kShareAtLeast = 64 * 1024;
  std::span<const uint8_t> bytes_;
  FileKeeper keeper_;
};

// Builds an output file image. Writes at an offset grow the image as needed; the gap is zero-filled.
class ByteSink {
 public:
  // Room for `size` bytes at once, so that growing to it copies nothing.
  void reserve(std::size_t size) { bytes_.reserve(size); }
  std::vector<uint8_t>& bytes() { return bytes_; }
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::size_t size() const { return bytes_.size(); }

  // Most fields follow the one before: the image grows by the byte appended.
  void u8(std::size_t at, uint8_t v) {
    if (at < bytes_.size()) {
      bytes_[at] = v;
      return;
    }
    if (at > bytes_.size()) bytes_.resize(at, 0);
    bytes_.push_back(v);
  }
  void i16(std::size_t at, int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    u8(at, static_cast<uint8_t>(u));
    u8(at + 1, static_cast<uint8_t>(u >> 8));
  }
  void i32(std::size_t at, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) u8(at + static_cast<std::size_t>(i), static_cast<uint8_t>(u >> (8 * i)));
  }
  // Bytes from `at` on, over whatever the image holds there.
  void block(std::size_t at, std::span<const uint8_t> b) {
    if (b.empty()) return;
    if (at + b.size() > bytes_.size()) bytes_.resize(at + b.size(), 0);
    std::copy(b.begin(), b.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(at));
  }
  void text(std::size_t at, const std::string& s) {
    block(at, {reinterpret_cast<const uint8_t*>(s.data()), s.size()});
  }

 private:
  std::vector<uint8_t> bytes_;
};

// An output file as a writer makes it: the bytes it formed, and between them large parts that the
// document holds (texts, the rest of a file), which stay where they are until the file is written. A
// save then needs no second copy of them.
class FileImage {
 public:
  ByteSink& formed() { return formed_; }
  // `part` follows the bytes formed so far; the document must keep it unchanged until the image is
  // written.
  void hold(std::span<const uint8_t> part) {
    if (!part.empty()) held_.push_back({formed_.size(), part});
  }
  uint64_t size() const {
    uint64_t n = formed_.size();
    for (const Held& h : held_) n += h.part.size();
    return n;
  }
  // The file's bytes in order, as parts.
  std::vector<std::span<const uint8_t>> parts() const {
    std::vector<std::span<const uint8_t>> parts;
    const std::span<const uint8_t> formed(formed_.bytes());
    std::size_t from = 0;
    for (const Held& h : held_) {
      if (h.after > from) parts.push_back(formed.subspan(from, h.after - from));
      parts.push_back(h.part);
      from = h.after;
    }
    if (formed.size() > from) parts.push_back(formed.subspan(from));
    return parts;
  }
  // The file's bytes in one block.
  std::vector<uint8_t> flat() const {
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(size()));
    for (const auto& part : parts()) bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
  }

 private:
  struct Held {
    std::size_t after;  // formed bytes before the part
    std::span<const uint8_t> part;
  };
  ByteSink formed_;
  std::vector<Held> held_;
};

}  // namespace air
