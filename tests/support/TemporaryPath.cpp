/*
 * Paths are only computed until TemporaryFile writes one; nothing here deletes it.
 */
#include "TemporaryPath.h"

#include <unistd.h>

#include <fstream>

namespace testing_support {

std::filesystem::path TemporaryPath(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("homeward-" + std::to_string(::getpid()) + "-" + name);
}

std::filesystem::path TemporaryFile(const std::string& name, const std::string& text) {
    std::filesystem::path file = TemporaryPath(name);
    // The unnamed stream closes at the semicolon, flushing the text before callers get the path.
    std::ofstream(file) << text;
    return file;
}

}  // namespace testing_support
