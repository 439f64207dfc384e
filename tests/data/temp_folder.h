/*
 * Gives tests a temporary folder type and a guard that changes one environment variable, for the
 * whole process, during its own lifetime.
 */
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "support/temp_dir.h"

namespace data::fixtures {

using TempFolder = test_support::TempDir;

// Sets or clears an environment variable for one test and restores it afterwards.
class ScopedEnvironment {
 public:
  // The old value is copied before Set, since setenv may invalidate the pointer from getenv. No
  // value means unset.
  ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() { Set(old_); }

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name_.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }

  std::string name_;
  // Empty when the variable was not set, which differs from set to "".
  std::optional<std::string> old_;
};

}  // namespace data::fixtures
