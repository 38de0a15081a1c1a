#include "engine/io/RegularFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <iomanip>
#include <sstream>

namespace engine {

namespace {
using Status = RegularFileRead::Status;

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a regular file";
}

// What the status of an open or stat says about the file, or none for a regular file that fits.
std::optional<RegularFileRead> Refusal(const struct stat& info, size_t limit) {
    if (!S_ISREG(info.st_mode)) {
        return RegularFileRead{Status::NotRegular, {}, KindOf(info.st_mode)};
    }
    if (static_cast<unsigned long long>(info.st_size) > limit) {
        return RegularFileRead{Status::TooLarge, {}, {}};
    }
    return std::nullopt;
}

RegularFileRead Failure(int error) {
    if (error == ENOENT || error == ENOTDIR) {
        return {Status::Missing, {}, {}};
    }
    return {Status::Unreadable, {}, std::strerror(error)};
}

// Reads at most limit + 1 bytes, so a file that grew past the limit is seen as too large.
RegularFileRead ReadOpen(int descriptor, size_t limit) {
    RegularFileRead result{Status::Read, {}, {}};
    char buffer[65536];
    while (result.text.size() <= limit) {
        ssize_t n = ::read(descriptor, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return Failure(errno);
        }
        if (n == 0) {
            return result;
        }
        result.text.append(buffer, static_cast<size_t>(n));
    }
    return {Status::TooLarge, {}, {}};
}

// Like rename(2), but fails with EEXIST instead of replacing `to`.
int RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
#else
    // The browser build's in-memory files: one program alone uses them, and it has neither
    // that kind of rename nor hard links, so looking first is enough.
    if (::access(to.c_str(), F_OK) == 0) {
        return EEXIST;
    }
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
#endif
    // A file system without that kind of rename: a hard link never replaces either.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    return ::unlink(from.c_str()) == 0 ? 0 : errno;
}

std::string Stamp() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now);
    auto micro = std::chrono::duration_cast<std::chrono::microseconds>(now - seconds);
    std::ostringstream text;
    text << seconds.count() << '-' << std::setw(6) << std::setfill('0') << micro.count();
    return text.str();
}
}  // namespace

RegularFileRead ReadRegularFile(const std::filesystem::path& path, size_t limit) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return Failure(errno);
    }
    if (auto refused = Refusal(info, limit)) {
        return *refused;
    }
    // Non-blocking: should the path turn into a FIFO between the two looks, opening returns.
    int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return Failure(errno);
    }
    RegularFileRead result;
    if (::fstat(descriptor, &info) != 0) {
        result = Failure(errno);
    } else if (auto refused = Refusal(info, limit)) {
        result = *refused;
    } else {
        result = ReadOpen(descriptor, limit);
    }
    ::close(descriptor);
    return result;
}

std::optional<std::filesystem::path> MoveAsideWithoutReplacing(const std::filesystem::path& path,
                                                               const std::string& suffix,
                                                               std::string& problem) {
    std::filesystem::path stem = path;
    stem += suffix + "-" + Stamp();
    constexpr int kTries = 1000;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        std::filesystem::path aside = stem;
        if (attempt > 0) {
            aside += "-" + std::to_string(attempt);
        }
        int error = RenameWithoutReplacing(path, aside);
        if (error == 0) {
            return aside;
        }
        if (error != EEXIST) {
            problem = std::strerror(error);
            return std::nullopt;
        }
    }
    problem = "every name tried is taken";
    return std::nullopt;
}

}  // namespace engine
