/*
 * Keeps the one list of lifecycle entries that all probes share, which lasts for the whole process
 * unless a test clears it, and filters it by ending.
 */
#include "Journal.h"

namespace testing_support {

std::vector<std::string>& Probe::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

std::vector<std::string> EntriesEndingWith(const std::string& suffix) {
    std::vector<std::string> found;
    for (const auto& entry : Probe::Journal()) {
        // The length is compared first because the unsigned subtraction would wrap round for an
        // entry shorter than the suffix.
        if (entry.size() >= suffix.size() &&
            entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) == 0) {
            found.push_back(entry);
        }
    }
    return found;
}

}  // namespace testing_support
