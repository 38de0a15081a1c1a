/*
 * Replaces a file by writing the new content to a uniquely named temporary in the same folder,
 * flushing it, renaming it over the target and then flushing the folder. The order matters: the
 * data must be on disk before the rename makes it visible under the real name. Errors travel as
 * exceptions whose text is built from errno, so each is created before another call can change it.
 * A separate cleanup finds leftovers by the name prefix both sides share.
 */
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
    // A write may take only part of the data: if 4 of 10 bytes go out, the next call starts at
    // offset 4 with 6 left.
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

std::string TemporaryPrefix(const std::filesystem::path& path) {
    return path.filename().string() + ".tmp-";
}

std::filesystem::path Folder(const std::filesystem::path& path) {
    // A bare name such as "a.txt" has no parent, and an empty path could not be opened as a
    // folder.
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// Creates a temporary file that no other writer has: "<name>.tmp-<process>-<count>".
int CreateTemporary(const std::filesystem::path& path, std::filesystem::path& temporary) {
    static unsigned long count = 0;
    for (;;) {
        temporary = Folder(path) / (TemporaryPrefix(path) + std::to_string(::getpid()) + "-" +
                                    std::to_string(count++));
        // O_EXCL makes an existing name fail with EEXIST, so the loop moves on to the next count;
        // any other error goes back to the caller with errno set.
        int descriptor =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (descriptor >= 0 || errno != EEXIST) {
            return descriptor;
        }
    }
}

// Makes the rename itself durable.
void FlushFolder(const std::filesystem::path& path) {
    int folder = ::open(Folder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        throw Failure("cannot open the folder of", path);
    }
    int flushed = ::fsync(folder);
    ::close(folder);
    if (flushed != 0) {
        throw Failure("cannot flush the folder of", path);
    }
}
}  // namespace

void WriteFileAtomically(const std::filesystem::path& path, const std::string& content,
                         const std::function<void()>& beforeRename) {
    std::error_code ignored;
    // A failure here shows up when the temporary cannot be created.
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    std::filesystem::path temporary;
    int descriptor = CreateTemporary(path, temporary);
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
        // Built before the removal, which may overwrite errno.
        auto failure = Failure("cannot replace", path);
        std::filesystem::remove(temporary, ignored);
        throw failure;
    }
    // If this throws, the rename has already happened and the path holds the new content.
    FlushFolder(path);
}

void RemoveLeftoverTemporaryFiles(const std::filesystem::path& path) {
    std::error_code error;
    std::string prefix = TemporaryPrefix(path);
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(Folder(path), error)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0 &&
            entry.is_regular_file(error)) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

}  // namespace engine
