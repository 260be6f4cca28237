// The value types the aircraft document is built from.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace air {

using Bytes = std::vector<uint8_t>;

// What keeps bytes of a file alive that parts of the document share instead of copying them (a
// long text, the rest of a file): the file's mapping. Empty for bytes the document owns.
using FileKeeper = std::shared_ptr<const void>;

// A text of the document: raw bytes in the file's code page, zero bytes included. Copies share one
// store until one of them is given a new text, so that copies of a document (its undo history) hold a
// long text once. A long text read from a mapped file shares the file's bytes; it is copied into a
// string of its own only if someone asks for one (str()), which the readers, writers and checks never do.
class Text {
 public:
  Text() = default;
  // A text short enough for a string's own room is held as that string: the pages show hundreds of
  // short numbers a file, each without a store of its own to make and free.
  Text(std::string s)  // NOLINT: a text is made from its bytes
      : store_(s.size() <= kHeldInline ? nullptr : std::make_shared<const Store>(std::move(s))) {
    if (!store_) inline_ = std::move(s);
  }
  Text(const char* s) : Text(std::string(s)) {}  // NOLINT
  // `bytes` of a file that `keeper` keeps alive, not copied.
  Text(FileKeeper keeper, std::string_view bytes)
      : store_(bytes.empty() ? nullptr : std::make_shared<const Store>(std::move(keeper), bytes)) {}

  std::string_view view() const { return store_ ? store_->bytes : std::string_view(inline_); }
  const std::string& str() const { return store_ ? store_->owned() : inline_; }
  operator const std::string&() const { return str(); }  // NOLINT: reads as the bytes it holds
  std::size_t size() const { return view().size(); }
  bool empty() const { return view().empty(); }
  const char* data() const { return view().data(); }
  auto begin() const { return view().begin(); }
  auto end() const { return view().end(); }
  char operator[](std::size_t i) const { return view()[i]; }
  std::string substr(std::size_t at, std::size_t n = std::string::npos) const {
    return std::string(view().substr(at, n));
  }
  void clear() {
    store_.reset();
    inline_.clear();
  }
  // Whether both hold the same store (a short text: the same bytes): equal without comparing a long
  // text's bytes.
  bool sharesWith(const Text& o) const {
    return store_ ? store_ == o.store_ : !o.store_ && inline_ == o.inline_;
  }

  // The bytes before the first zero byte, as a box shows the text. A text without one is given back
  // itself; the cut part of one with a zero is made once per store and then shared, so showing a long
  // text again and again (each undo refills the pages) neither searches nor copies it again.
  Text untilZero() const {
    if (!store_) return Text(inline_.substr(0, inline_.find('\0')));
    const Store& s = *store_;
    std::call_once(s.cut, [&s] {
      s.zeroAt = s.bytes.find('\0');
      if (s.zeroAt == std::string::npos || s.zeroAt == 0) return;
      s.beforeZero = s.keeper ? std::make_shared<const Store>(s.keeper, s.bytes.substr(0, s.zeroAt))
                              : std::make_shared<const Store>(std::string(s.bytes.substr(0, s.zeroAt)));
    });
    if (s.zeroAt == std::string::npos) return *this;
    Text cut;
    cut.store_ = s.beforeZero;
    return cut;
  }

  bool operator==(const Text& o) const { return (store_ && store_ == o.store_) || view() == o.view(); }
  bool operator==(const std::string& o) const { return view() == o; }
  bool operator==(const char* o) const { return view() == o; }

 private:
  struct Store {
    explicit Store(std::string b) : own(std::move(b)), bytes(own) {}
    Store(FileKeeper k, std::string_view b) : keeper(std::move(k)), bytes(b) {}
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    const std::string& owned() const {
      if (keeper) std::call_once(copied, [this] { own = std::string(bytes); });
      return own;
    }
    mutable std::string own;  // the bytes, or for a shared text their copy once str() asks for it
    FileKeeper keeper;
    std::string_view bytes;
    mutable std::once_flag copied;
    // Where the first zero byte is, and the bytes before it, found by the first untilZero().
    mutable std::once_flag cut;
    mutable std::size_t zeroAt = std::string::npos;
    mutable std::shared_ptr<const Store> beforeZero;
  };
  // What a string holds without memory of its own.
  static constexpr std::size_t kHeldInline = 15;
  std::shared_ptr<const Store> store_;
  std::string inline_;  // the bytes of a text without a store
};

template <std::size_t N>
using I16s = std::array<int16_t, N>;
template <std::size_t N>
using I32s = std::array<int32_t, N>;
using I16Grid = std::array<std::array<int16_t, 9>, 9>;
using I16Vec = std::vector<int16_t>;

// A text of exactly N characters: a shorter assignment is padded with spaces, a longer one cut.
template <std::size_t N>
class FixedText {
 public:
  static constexpr std::size_t kLength = N;
  FixedText() : bytes_(N, ' ') {}
  FixedText(const std::string& s) { assign(s); }  // NOLINT: assignment from text is the point
  FixedText& operator=(const std::string& s) {
    assign(s);
    return *this;
  }
  const std::string& str() const { return bytes_; }
  operator const std::string&() const { return bytes_; }  // NOLINT
  char& operator[](std::size_t i) { return bytes_[i]; }
  char operator[](std::size_t i) const { return bytes_[i]; }
  bool operator==(const FixedText&) const = default;

 private:
  void assign(const std::string& s) {
    bytes_ = s.substr(0, N);
    bytes_.resize(N, ' ');
  }
  std::string bytes_;
};

// Bytes carried over from the file as they were read. Blocks cut from one store share it, so that
// blocks which overlap in the file (the sections of the FS5 table may) are held once; blocks of a
// mapped file share its bytes.
class ByteBlock {
 public:
  ByteBlock() = default;
  ByteBlock(Bytes bytes)  // NOLINT: a block of its own
      : ByteBlock(std::make_shared<const Bytes>(std::move(bytes))) {}
  explicit ByteBlock(const std::shared_ptr<const Bytes>& store) : ByteBlock(store, 0, store->size()) {}
  // `size` bytes from `offset` of the store.
  ByteBlock(const std::shared_ptr<const Bytes>& store, std::size_t offset, std::size_t size)
      : keeper_(store), data_(store->data() + offset), size_(size) {}
  // `bytes` that `keeper` keeps alive.
  ByteBlock(FileKeeper keeper, std::span<const uint8_t> bytes)
      : keeper_(std::move(keeper)), data_(bytes.data()), size_(bytes.size()) {}

  const uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const uint8_t* begin() const { return data(); }
  const uint8_t* end() const { return data() + size_; }
  std::span<const uint8_t> span() const { return {data(), size_}; }
  operator Bytes() const { return Bytes(begin(), end()); }  // NOLINT: a copy where one is asked for
  void clear() { *this = ByteBlock(); }
  // `size` bytes from `offset` of this block, sharing its store.
  ByteBlock part(std::size_t offset, std::size_t size) const {
    ByteBlock p = *this;
    p.data_ += offset;
    p.size_ = size;
    return p;
  }

  bool operator==(const ByteBlock& o) const { return std::equal(begin(), end(), o.begin(), o.end()); }
  bool operator==(const Bytes& o) const { return std::equal(begin(), end(), o.begin(), o.end()); }

 private:
  FileKeeper keeper_;
  const uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

// One entry of the FS5/WEXO section table.
struct SectEntry {
  int16_t Id = 0;
  int16_t Offset = 0;  // an unsigned 16-bit byte offset held in a word
  int16_t Flag = 0;    // non-zero: the section is not copied
  bool operator==(const SectEntry&) const = default;
};

}  // namespace air
