// The settings file as the store finds it on disk: whatever it reads must survive being written
// back and read again.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzFolder.h"
#include "engine/io/SettingsStore.h"

namespace {

struct Reading {
    bool present = false;
    int number = 0;
    std::string text;
    bool operator==(const Reading&) const = default;
};

std::vector<Reading> Read(const engine::SettingsStore& store,
                          const std::vector<std::string>& keys) {
    std::vector<Reading> readings;
    for (const std::string& key : keys) {
        readings.push_back({store.HasKey(key), store.GetInt(key), store.GetString(key)});
    }
    return readings;
}

constexpr const char* kProbeKey = "fuzz round trip";

// The keys the file names, as far as it is a JSON object at all, but the one the run writes.
std::vector<std::string> KeysIn(const std::string& text) {
    std::vector<std::string> keys;
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_discarded() && document.is_object()) {
        for (const auto& item : document.items()) {
            if (item.key() != kProbeKey) {
                keys.push_back(item.key());
            }
        }
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzzing::QuietLog(), true);
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    auto file = fuzzing::FreshFolder() / "settings.json";
    std::ofstream(file, std::ios::binary) << text;

    engine::SettingsStore& store = engine::SettingsStore::Instance();
    std::vector<std::string> keys = KeysIn(text);
    store.Open(file);
    std::vector<Reading> first = Read(store, keys);
    store.SetString(kProbeKey, "written");
    store.Save();
    store.Open(file);
    FUZZ_CHECK(Read(store, keys) == first);
    FUZZ_CHECK(store.GetString(kProbeKey) == "written");
    store.UseMemoryOnly();
    return 0;
}
