#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Object.h"
#include "game/localisation/DeviceLanguage.h"

namespace game {

// The process-wide store of interface texts: alias (the text key) → translation in the current
// language, read from that language's XML file. It loads itself on the first lookup, in the
// language the device reports, and reloads when the language screen picks another language.
class Localisation {
  public:
    static inline DeviceLanguage CurrentLanguage = DeviceLanguage::English;

    // Sets CurrentLanguage to the device's language; loads nothing.
    static void DetectLanguage();
    // Replaces the loaded texts with those of CurrentLanguage's file, or of the English file when
    // that language has none. Throws std::runtime_error when the text is not well-formed XML, when
    // an entry has no "name", or when there is no English file either; the entries read before an
    // entry without a name stay, and the store counts as loaded only after a load that completed.
    static void LoadLanguage();
    // The translation of `alias`, or `alias` itself when the loaded file does not hold it (logged,
    // attributed to `context`). Loads the device's language first when nothing is loaded.
    static std::string GetString(const std::string& alias, const engine::Object* context = nullptr);

    static bool IsLanguageLoaded() { return isLanguageLoaded; }
    // The resource of a language's texts, and whether it ships.
    static std::string ResourceName(DeviceLanguage language);
    static bool IsAvailable(DeviceLanguage language);
    // Why the language's own file cannot be loaded, or none when it loads. Each file is tried
    // once per process, and a problem is logged the first time it is found. A language without
    // a file has no problem of its own (English stands in for it).
    static std::optional<std::string> LoadProblem(DeviceLanguage language);
    // Back to the state a new process starts in: English, nothing loaded.
    static void ResetForNewProcess();

  private:
    static inline std::unordered_map<std::string, std::string> stringsDict;
    static inline bool isLanguageLoaded = false;
    static inline std::map<DeviceLanguage, std::optional<std::string>> loadProblems;
};

}  // namespace game
