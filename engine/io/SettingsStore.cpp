#include "engine/io/SettingsStore.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/AtomicFile.h"

namespace engine {

namespace {
// The value as the store's integer, or none when it is no whole number or does not fit.
std::optional<int> StoredInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        auto number = value.get<uint64_t>();
        return number <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                   ? std::optional<int>(static_cast<int>(number))
                   : std::nullopt;
    }
    if (value.is_number_integer()) {
        auto number = value.get<int64_t>();
        return number >= std::numeric_limits<int>::min() &&
                       number <= std::numeric_limits<int>::max()
                   ? std::optional<int>(static_cast<int>(number))
                   : std::nullopt;
    }
    return std::nullopt;
}
}  // namespace

SettingsStore& SettingsStore::Instance() {
    static SettingsStore store;
    return store;
}

std::filesystem::path SettingsStore::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') {
        return std::filesystem::path(dataHome) / "homeward" / "settings.json";
    }
    const char* home = std::getenv("HOME");
    std::filesystem::path base = home != nullptr && home[0] != '\0' ? home : ".";
    return base / ".local" / "share" / "homeward" / "settings.json";
}

void SettingsStore::Open(const std::filesystem::path& path) {
    values_.clear();
    dirty_ = false;
    path_ = path;
    Load();
}

void SettingsStore::UseMemoryOnly() {
    values_.clear();
    path_.reset();
    dirty_ = false;
    firstRun_ = true;
}

void SettingsStore::Load() {
    std::error_code error;
    if (!std::filesystem::exists(*path_, error)) {
        firstRun_ = true;
        return;
    }
    firstRun_ = false;
    std::ifstream in(*path_, std::ios::binary);
    if (!in) {
        MoveAside("it cannot be read");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        MoveAside("it is not a settings document");
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (auto number = StoredInt(value)) {
            values_[key] = *number;
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else {
            LogWarning("Settings key '" + key +
                       "' holds neither a whole number the store can keep nor a text; ignored");
        }
    }
}

void SettingsStore::MoveAside(const std::string& reason) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    std::filesystem::path aside = *path_;
    aside += ".unreadable-" + std::to_string(stamp);
    std::error_code error;
    std::filesystem::rename(*path_, aside, error);
    LogError("Settings file '" + path_->string() + "' was ignored because " + reason +
             "; it was moved to '" + aside.string() + "' and the game starts with empty settings");
    values_.clear();
    firstRun_ = true;
}

int SettingsStore::GetInt(const std::string& key, int fallback) const {
    auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<int>(found->second)) {
        return fallback;
    }
    return std::get<int>(found->second);
}

void SettingsStore::SetInt(const std::string& key, int value) {
    auto found = values_.find(key);
    if (found != values_.end() && found->second == Value(value)) {
        return;
    }
    values_[key] = value;
    dirty_ = true;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
    auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<std::string>(found->second)) {
        return fallback;
    }
    return std::get<std::string>(found->second);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    auto found = values_.find(key);
    if (found != values_.end() && found->second == Value(value)) {
        return;
    }
    values_[key] = value;
    dirty_ = true;
}

void SettingsStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) != 0) {
        dirty_ = true;
    }
}

void SettingsStore::DeleteAll() {
    if (!values_.empty()) {
        values_.clear();
        dirty_ = true;
    }
}

std::string SettingsStore::Serialise() const {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& entry : values_) {
        std::visit([&document, &entry](const auto& v) { document[entry.first] = v; }, entry.second);
    }
    return document.dump(2) + "\n";
}

void SettingsStore::Save() {
    if (!dirty_ || !path_) {
        return;
    }
    try {
        WriteFileAtomically(*path_, Serialise());
        dirty_ = false;
        failing_ = false;
    } catch (const std::exception& error) {
        // Kept dirty: the next frame tries again; one error per run of failures.
        if (!failing_) {
            LogError(std::string("Settings were not saved: ") + error.what());
        }
        failing_ = true;
    }
}

void SettingsStore::AttachToWorld() {
    World::Phases phases;
    phases.endOfFrame = [this] { Save(); };
    phases.focus = [this](bool hasFocus) {
        if (!hasFocus) {
            Save();
        }
    };
    phases.quit = [this] { Save(); };
    World::Instance().AddSystem("settings", std::move(phases));
}

}  // namespace engine
