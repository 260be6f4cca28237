// Memory for a band's pixels and coverage, mapped straight from the system: the threads that draw
// bands side by side get theirs before they start, since mapping memory while others fault theirs in
// makes them all wait on each other.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plot {

class PageBuffer {
 public:
  PageBuffer() = default;
  ~PageBuffer();
  PageBuffer(const PageBuffer&) = delete;
  PageBuffer& operator=(const PageBuffer&) = delete;

  // At least `bytes` bytes. What they held is not kept; new ones are zero.
  void Reserve(std::size_t bytes);
  uint8_t* data() { return data_; }
  const uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace plot
