#include "report/pending_bytes.h"

#include "report/report.h"

namespace report {

void PendingBytes::passOn(bool all) {
  if (!all && used_ < passOnAt_) return;
  if (used_ > 0) out_->Put({bytes_.get(), used_});
  used_ = 0;
}

void PendingBytes::putLong(std::string_view s) {
  passOn(true);
  if (s.size() > room_) {
    out_->Put(s);
    return;
  }
  std::memcpy(bytes_.get(), s.data(), s.size());
  used_ = s.size();
}

}  // namespace report
