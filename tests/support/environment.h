// An environment variable set for one test, and put back as it was afterwards.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace testing_support {

class EnvironmentSetting {
 public:
  EnvironmentSetting(std::string name, const char* value) : name_(std::move(name)) {
    if (const char* was = std::getenv(name_.c_str())) was_ = was;
    ::setenv(name_.c_str(), value, 1);
  }
  ~EnvironmentSetting() {
    if (was_)
      ::setenv(name_.c_str(), was_->c_str(), 1);
    else
      ::unsetenv(name_.c_str());
  }
  EnvironmentSetting(const EnvironmentSetting&) = delete;
  EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

 private:
  std::string name_;
  std::optional<std::string> was_;
};

// SOURCE_DATE_EPOCH, which stands for the clock in a report's header.
class EpochSetting : public EnvironmentSetting {
 public:
  explicit EpochSetting(const char* value) : EnvironmentSetting("SOURCE_DATE_EPOCH", value) {}
};

}  // namespace testing_support
