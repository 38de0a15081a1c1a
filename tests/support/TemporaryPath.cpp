#include "TemporaryPath.h"

#include <unistd.h>

namespace testing_support {

std::filesystem::path TemporaryPath(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("homeward-" + std::to_string(::getpid()) + "-" + name);
}

}  // namespace testing_support
