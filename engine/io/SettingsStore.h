#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/io/FileLock.h"

namespace engine {

// Text keys to integers or texts. Absent integers read 0, absent texts read empty. When backed
// by a file it persists by itself: changes are written at the end of the frame in which they
// happen, and on focus loss and quit, each write atomic.
class SettingsStore {
  public:
    static SettingsStore& Instance();
    // $XDG_DATA_HOME/homeward/settings.json, falling back to ~/.local/share/homeward/.
    static std::filesystem::path DefaultPath();

    // A settings file larger than this is malformed: it is moved aside unread.
    static constexpr size_t kLargestFile = 1024 * 1024;

    // Loads the file. A missing file is a first run; an unreadable or malformed one is logged,
    // moved aside, and the store starts empty. While another running game holds the file, this
    // store reads it but keeps its own changes in memory (said in the log), so neither game
    // overwrites the other's data. Throws SettingsPathError, leaving the store in memory only,
    // when the path is a folder, device, FIFO or anything else that is not a regular file.
    void Open(const std::filesystem::path& path);
    // Forgets every value and any file: a store that lives in memory only.
    void UseMemoryOnly();
    bool firstRun() const { return firstRun_; }
    const std::optional<std::filesystem::path>& path() const { return path_; }

    int GetInt(const std::string& key, int fallback = 0) const;
    void SetInt(const std::string& key, int value);
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes now if anything changed since the last write.
    void Save();
    bool dirty() const { return dirty_; }

    // Joins the frame loop: end-of-frame writes, writes on focus loss and quit.
    void AttachToWorld();

  private:
    using Value = std::variant<int, std::string>;

    void TakeLock();
    void Load(const std::string& text);
    void Discard(const std::string& reason);
    void MoveAside(const std::string& reason);
    std::string Serialise() const;

    std::map<std::string, Value> values_;
    std::optional<std::filesystem::path> path_;
    FileLock lock_;
    bool writable_ = false;  // false while another game holds the file, or its bad copy stays
    bool dirty_ = false;
    bool firstRun_ = true;
    bool failing_ = false;
};

}  // namespace engine
