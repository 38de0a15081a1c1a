#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// Replaces a file's content so that a crash at any point leaves either the old or the new
// content: the text goes to a temporary file beside it, is flushed to disk, then renamed over.
// `beforeRename` runs between the two (a test uses it to interrupt the write).
// Throws std::runtime_error when the file cannot be written.
void WriteFileAtomically(const std::filesystem::path& path, const std::string& content,
                         const std::function<void()>& beforeRename = {});

}  // namespace engine
