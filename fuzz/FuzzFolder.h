#pragma once

#include <filesystem>

namespace fuzzing {

// A folder of this process's own in memory-backed storage when there is some, emptied on each
// call: targets that must go through files write their input there.
std::filesystem::path FreshFolder();

// Keeps the engine's log off stderr, so a run shows the fuzzer's own lines only.
void QuietLog();

}  // namespace fuzzing
