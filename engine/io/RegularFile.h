#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// A small file read whole, refusing anything that is not a regular file without opening it in
// a way that could block (a FIFO) or never end (a device).
struct RegularFileRead {
    enum class Status {
        Read,        // `text` holds the whole file
        Missing,     // nothing at the path
        NotRegular,  // `detail` names what is there instead ("a folder", "a FIFO", …)
        TooLarge,    // larger than the limit; not read
        Unreadable,  // `detail` says why
    };
    Status status = Status::Missing;
    std::string text;
    std::string detail;
};

RegularFileRead ReadRegularFile(const std::filesystem::path& path, size_t limit);

// Renames `path` to "<path><suffix>-<seconds>-<microseconds>" (with "-<n>" added while that name
// is taken) without ever replacing an existing file. The new path, or none with `problem` set.
std::optional<std::filesystem::path> MoveAsideWithoutReplacing(const std::filesystem::path& path,
                                                               const std::string& suffix,
                                                               std::string& problem);

}  // namespace engine
