/*
 * Provides an emptied folder for fuzz input and silences the engine's log on stderr.
 */
#include "FuzzFolder.h"

#include <unistd.h>

#include <string>

#include "engine/core/Log.h"

namespace fuzzing {

std::filesystem::path FreshFolder() {
    namespace fs = std::filesystem;
    // Chosen once per process; the process id keeps fuzzers running side by side apart.
    static const fs::path folder = [] {
        fs::path base =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        return base / ("homeward-fuzz-" + std::to_string(::getpid()));
    }();
    std::error_code ignored;
    // A failed removal is passed over here.
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);
    return folder;
}

void QuietLog() {
    engine::Logger::Instance().SetStderrEnabled(false);
}

}  // namespace fuzzing
