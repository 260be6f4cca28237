// Memory for a band's pixels and coverage, mapped with all its pages at once: a band is touched whole
// as soon as it is drawn, and the threads that draw bands side by side would otherwise fault its
// pages in one by one, each waiting on the others.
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
