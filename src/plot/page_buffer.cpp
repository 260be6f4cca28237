#include "plot/page_buffer.h"

// POSIX
#include <sys/mman.h>

#include <new>

namespace plot {

PageBuffer::~PageBuffer() {
  if (data_ != nullptr) ::munmap(data_, size_);
}

void PageBuffer::Reserve(std::size_t bytes) {
  if (bytes <= size_) return;
  if (data_ != nullptr) ::munmap(data_, size_);
  data_ = nullptr;
  size_ = 0;
  // Mapped with its pages in place: several threads faulting in fresh pages one at a time wait on
  // each other in the kernel far longer than one call that maps them all.
  void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  data_ = static_cast<uint8_t*>(p);
  size_ = bytes;
}

}  // namespace plot
