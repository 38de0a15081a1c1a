/*
 * Takes an exclusive flock without waiting and keeps the descriptor open for as long as the lock
 * is held; closing it gives the lock up, while the lock file stays on disk.
 */
#include "engine/io/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

FileLock::FileLock(const std::filesystem::path& lockFile) {
    descriptor_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor_ < 0) {
        problem_ = std::strerror(errno);
        return;
    }
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    // Both lines read errno before Release, whose close may change it.
    state_ = errno == EWOULDBLOCK ? State::HeldByOther : State::Unavailable;
    problem_ = std::strerror(errno);
    Release();
}

// The source is left with -1, so its destructor closes nothing and the lock keeps a single owner.
FileLock::FileLock(FileLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      state_(std::exchange(other.state_, State::Unavailable)),
      problem_(std::move(other.problem_)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        // Any lock already held here is given up before the other one is taken over.
        Release();
        descriptor_ = std::exchange(other.descriptor_, -1);
        state_ = std::exchange(other.state_, State::Unavailable);
        problem_ = std::move(other.problem_);
    }
    return *this;
}

FileLock::~FileLock() {
    Release();
}

void FileLock::Release() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
}

}  // namespace engine
