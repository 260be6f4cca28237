// The bytes of a report made but not yet passed on: a buffer of its own that a report's ten thousand
// short pieces are copied into, passed on to the report's output in pieces of some 64 KiB (most reports in
// one).
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace report {

class ReportOutput;

class PendingBytes {
 public:
  // Passes on what is pending once there is at least `passOnAt` of it.
  explicit PendingBytes(std::size_t passOnAt)
      : passOnAt_(passOnAt), room_(2 * passOnAt), bytes_(std::make_unique_for_overwrite<char[]>(room_)) {}

  void start(ReportOutput& out) {
    out_ = &out;
    used_ = 0;
  }
  void put(std::string_view s) {
    if (s.size() <= room_ - used_) {
      CopyShort(bytes_.get() + used_, s.data(), s.size());
      used_ += s.size();
      return;
    }
    putLong(s);
  }
  void put(char c) {
    if (used_ == room_) passOn(true);
    bytes_[used_++] = c;
  }
  // Passes on what is pending: all of it, or only once there is enough.
  void passOn(bool all);

 private:
  // Most pieces are a few bytes long: copied by a move or two of fixed size rather than a call.
  static void CopyShort(char* to, const char* from, std::size_t n) {
    if (n > 16) {
      std::memcpy(to, from, n);
    } else if (n >= 8) {
      Move<8>(to, from);
      Move<8>(to + n - 8, from + n - 8);
    } else if (n >= 4) {
      Move<4>(to, from);
      Move<4>(to + n - 4, from + n - 4);
    } else {
      for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
    }
  }
  template <std::size_t N>
  static void Move(char* to, const char* from) {
    char part[N];
    std::memcpy(part, from, N);
    std::memcpy(to, part, N);
  }
  void putLong(std::string_view s);

  std::size_t passOnAt_;
  std::size_t room_;
  std::unique_ptr<char[]> bytes_;
  std::size_t used_ = 0;
  ReportOutput* out_ = nullptr;
};

}  // namespace report
