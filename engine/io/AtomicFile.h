#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// Replaces a file's content so that a crash at any point leaves either the old or the new
// content: the text goes to a temporary file of its own beside it (a unique name, so two
// writers never share one), is flushed to disk, renamed over, and the folder is flushed too.
// `beforeRename` runs between the two (a test uses it to interrupt the write).
// Throws std::runtime_error when the file cannot be written.
void WriteFileAtomically(const std::filesystem::path& path, const std::string& content,
                         const std::function<void()>& beforeRename = {});

// Removes the temporary files that writers of `path` killed mid-write left behind. Only for a
// caller that knows no other process is writing `path`.
void RemoveLeftoverTemporaryFiles(const std::filesystem::path& path);

}  // namespace engine
