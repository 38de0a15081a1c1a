#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace engine {

namespace {
std::runtime_error Failure(const std::string& what, const std::filesystem::path& path) {
    return std::runtime_error(what + " '" + path.string() + "': " + std::strerror(errno));
}

void WriteAll(int descriptor, const std::string& content, const std::filesystem::path& path) {
    size_t written = 0;
    while (written < content.size()) {
        ssize_t n = ::write(descriptor, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw Failure("cannot write", path);
        }
        written += static_cast<size_t>(n);
    }
}
}  // namespace

void WriteFileAtomically(const std::filesystem::path& path, const std::string& content,
                         const std::function<void()>& beforeRename) {
    std::error_code ignored;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        throw Failure("cannot create", temporary);
    }
    try {
        WriteAll(descriptor, content, temporary);
        if (::fsync(descriptor) != 0) {
            throw Failure("cannot flush", temporary);
        }
    } catch (...) {
        ::close(descriptor);
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    ::close(descriptor);
    if (beforeRename) {
        beforeRename();
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        auto failure = Failure("cannot replace", path);
        std::filesystem::remove(temporary, ignored);
        throw failure;
    }
}

}  // namespace engine
