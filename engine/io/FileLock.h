#pragma once

#include <filesystem>
#include <string>

namespace engine {

// An advisory lock on a file, held until the lock is destroyed or the process ends (a killed
// process loses it at once, so a lock is never left stale). Only other holders of the same
// lock file see it.
class FileLock {
  public:
    enum class State {
        Held,         // this process holds it
        HeldByOther,  // another process does
        Unavailable,  // the lock file cannot be made; `problem` says why
    };

    FileLock() = default;
    // Tries once, without waiting.
    explicit FileLock(const std::filesystem::path& lockFile);
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    State state() const { return state_; }
    const std::string& problem() const { return problem_; }

  private:
    void Release();

    int descriptor_ = -1;
    State state_ = State::Unavailable;
    std::string problem_;
};

}  // namespace engine
