#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// The settings path names something that is not a regular file (a folder, a device, a FIFO):
// the store neither reads it nor moves it.
class SettingsPathError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
