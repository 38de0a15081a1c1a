#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// A path in the system's temporary folder that no other test process uses: the name carries the
// process id, so tests run side by side (one process each, or several builds at once) never share
// a file or folder.
std::filesystem::path TemporaryPath(const std::string& name);

// A file at TemporaryPath(name) holding `text`.
std::filesystem::path TemporaryFile(const std::string& name, const std::string& text);

}  // namespace testing_support
