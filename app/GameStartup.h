#pragma once

#include <optional>
#include <string>

#include "app/LaunchOptions.h"

// Readies the game for a run: the settings store, the random seed, the build list of scenes and
// the first scene to load. This is where the options that steer the game take effect; an
// option the game cannot honour yet is refused here, so that nothing is silently ignored.
class GameStartup {
  public:
    enum class Settings {
        UserFile,    // the user's data folder (playing in a window)
        MemoryOnly,  // nothing written (scripts, screenshots, headless runs)
    };

    // What is wrong with the options (a bad-arguments error), or none once the game is ready.
    // --settings FILE overrides `settings`.
    static std::optional<std::string> Prepare(const LaunchOptions& options, Settings settings);

  private:
    static void RegisterScenes();
    // A --settings path that is not a regular file is a bad argument; the user's own one gives
    // a store in memory with a warning.
    static std::optional<std::string> OpenSettings(const LaunchOptions& options, Settings settings);
    static std::optional<std::string> RequestFirstScene(const LaunchOptions& options);
    // --lang: the language file must exist; it then stands in for the device's language, or
    // English does when the file cannot be loaded.
    static std::optional<std::string> CheckLanguage(const LaunchOptions& options);
    // --trace outside a simulation.
    static std::optional<std::string> CheckTrace(const LaunchOptions& options);
};
