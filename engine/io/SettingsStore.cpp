/*
 * Keeps integers and texts by key in memory and mirrors them to one JSON file. Open reads the
 * file, takes the lock and fills the map, or sets aside a file it cannot use. Setters and deleters
 * change the map and raise dirty_; Save writes the whole map and lowers it again. A write needs
 * dirty_, path_ and writable_ together, and TakeLock or MoveAside can withhold the last.
 * AttachToWorld has the frame loop call Save.
 */
#include "engine/io/SettingsStore.h"

#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/RegularFile.h"
#include "engine/io/SettingsPathError.h"

namespace engine {

namespace {
// The value as the store's integer, or none when it is no whole number or does not fit.
std::optional<int> StoredInt(const nlohmann::json& value) {
    // The library counts unsigned numbers as integers too, so they are tested first: 3000000000 is
    // parsed as unsigned, exceeds 2147483647 and gives none, while -5 takes the signed branch.
    // Read as int64_t, a huge unsigned value could wrap into range.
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
    // Floating-point values end here, even 3.0: nothing is rounded.
    return std::nullopt;
}
}  // namespace

SettingsStore& SettingsStore::Instance() {
    static SettingsStore store;
    return store;
}

std::filesystem::path SettingsStore::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over like an unset one. With HOME unset or empty as well,
    // the path starts at the working directory.
    if (dataHome != nullptr && dataHome[0] == '/') {
        return std::filesystem::path(dataHome) / "homeward" / "settings.json";
    }
    const char* home = std::getenv("HOME");
    std::filesystem::path base = home != nullptr && home[0] != '\0' ? home : ".";
    return base / ".local" / "share" / "homeward" / "settings.json";
}

void SettingsStore::Open(const std::filesystem::path& path) {
    // Resetting first means that a throw below leaves no earlier path, lock or value behind.
    UseMemoryOnly();
    RegularFileRead file = ReadRegularFile(path, kLargestFile);
    if (file.status == RegularFileRead::Status::NotRegular) {
        throw SettingsPathError("'" + path.string() + "' is " + file.detail +
                                ", not a settings file");
    }
    // TakeLock needs path_, and the switch needs writable_ and firstRun_ settled, because Discard
    // reads the one and overrides the other.
    path_ = path;
    TakeLock();
    firstRun_ = file.status == RegularFileRead::Status::Missing;
    switch (file.status) {
        case RegularFileRead::Status::Read:
            Load(file.text);
            break;
        case RegularFileRead::Status::TooLarge:
            Discard("it is larger than 1 MB");
            break;
        case RegularFileRead::Status::Unreadable:
            Discard("it cannot be read (" + file.detail + ")");
            break;
        default:
            break;
    }
}

void SettingsStore::UseMemoryOnly() {
    values_.clear();
    path_.reset();
    lock_ = FileLock();
    writable_ = false;
    dirty_ = false;
    firstRun_ = true;
}

void SettingsStore::TakeLock() {
    std::error_code ignored;
    if (path_->has_parent_path()) {
        std::filesystem::create_directories(path_->parent_path(), ignored);
    }
    std::filesystem::path lockFile = *path_;
    // Appends to the full name, giving settings.json.lock. The lock is on a sibling because
    // MoveAside can move the settings file itself.
    lockFile += ".lock";
    lock_ = FileLock(lockFile);
    // An unavailable lock still allows saving, with the warning below; only another holder forbids
    // it.
    writable_ = lock_.state() != FileLock::State::HeldByOther;
    switch (lock_.state()) {
        case FileLock::State::Held:
            // Done only while holding the lock: otherwise a temporary file could belong to a write
            // another game has under way.
            RemoveLeftoverTemporaryFiles(*path_);
            break;
        case FileLock::State::HeldByOther:
            LogWarning("Settings file '" + path_->string() +
                       "' is in use by another running game; this game reads it but keeps its "
                       "own changes in memory and does not save them");
            break;
        case FileLock::State::Unavailable:
            LogWarning("Settings file '" + path_->string() + "' cannot be locked (" +
                       lock_.problem() + "); a second game on it could overwrite this one's saves");
            break;
    }
}

void SettingsStore::Load(const std::string& text) {
    // The last argument turns exceptions off, so broken JSON comes back as a discarded value.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Discard("it is not a settings document");
        return;
    }
    for (const auto& [key, value] : document.items()) {
        // Loading does not raise dirty_. A skipped key never enters values_, so the next
        // successful save leaves it out of the file.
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

// Needs path_ and writable_ as TakeLock left them. The store counts as a first run afterwards,
// although a file was found.
void SettingsStore::Discard(const std::string& reason) {
    values_.clear();
    firstRun_ = true;
    if (!writable_) {
        LogError("Settings file '" + path_->string() + "' was ignored because " + reason +
                 "; another running game holds it, so it is left in place");
        return;
    }
    MoveAside(reason);
}

// On success writable_ stays set, so the next save creates a new file at path_.
void SettingsStore::MoveAside(const std::string& reason) {
    std::string problem;
    if (auto aside = MoveAsideWithoutReplacing(*path_, ".unreadable", problem)) {
        LogError("Settings file '" + path_->string() + "' was ignored because " + reason +
                 "; it was moved to '" + aside->string() +
                 "' and the game starts with empty settings");
        return;
    }
    // Saving now would overwrite the only copy of whatever the file holds.
    writable_ = false;
    LogError("Settings file '" + path_->string() + "' was ignored because " + reason +
             "; it could not be moved aside (" + problem +
             "), so it is left in place and this game keeps its settings in memory");
}

int SettingsStore::GetInt(const std::string& key, int fallback) const {
    auto found = values_.find(key);
    // A key holding the other type reads as absent: the text "5" gives the fallback, not 5.
    if (found == values_.end() || !std::holds_alternative<int>(found->second)) {
        return fallback;
    }
    return std::get<int>(found->second);
}

void SettingsStore::SetInt(const std::string& key, int value) {
    auto found = values_.find(key);
    // Variants are equal only when type and value both match: integer 5 over the text "5" is a
    // change, while storing 5 twice causes no second write.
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
    // Deleting an absent key removes nothing and so causes no write.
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
    // Starting from an object makes an empty store come out as {} rather than null, which Load
    // would reject.
    nlohmann::json document = nlohmann::json::object();
    for (const auto& entry : values_) {
        std::visit([&document, &entry](const auto& v) { document[entry.first] = v; }, entry.second);
    }
    return document.dump(2) + "\n";
}

void SettingsStore::Save() {
    if (!dirty_ || !path_ || !writable_) {
        return;
    }
    try {
        // Serialise runs inside the try because dump throws on text that is not valid UTF-8.
        // dirty_ falls only once the write has returned.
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

// The callbacks hold this and the address of dirty_, so the store must stay alive and in place for
// as long as World uses them.
void SettingsStore::AttachToWorld() {
    World::Phases phases;
    phases.endOfFrame = [this] { Save(); };
    phases.focus = [this](bool hasFocus) {
        if (!hasFocus) {
            Save();
        }
    };
    phases.quit = [this] { Save(); };
    // Nothing to write until a change: the end of the frame passes the store over.
    phases.work.endOfFrame = &dirty_;
    World::Instance().AddSystem("settings", std::move(phases));
}

}  // namespace engine
