/*
 * Puts the launch options into effect on the shared world, random generator and settings store
 * before a backend runs. Prepare goes through its steps in a fixed order and stops at the first
 * one that returns a problem. Language and trace come first, and the scene list is filled before a
 * scene is looked up in it. An unloadable language file or default settings path gives a warning
 * instead of stopping the run.
 */
#include "app/GameStartup.h"

#include "app/SeatOption.h"
#include "content/scenes/SceneList.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/io/SettingsPathError.h"
#include "engine/io/SettingsStore.h"
#include "game/localisation/DeviceLanguage.h"
#include "game/localisation/DeviceLanguageSource.h"
#include "game/localisation/Localisation.h"

std::optional<std::string> GameStartup::Prepare(const LaunchOptions& options, Settings settings) {
    if (auto problem = CheckLanguage(options)) {
        return problem;
    }
    if (auto problem = CheckTrace(options)) {
        return problem;
    }
    if (options.seed) {
        engine::Random::SetSeed(*options.seed);
    }
    // Must come before RequestFirstScene, which looks up the name and the count in the list filled
    // here.
    RegisterScenes();
    if (auto problem = RequestFirstScene(options)) {
        return problem;
    }
    ApplySeatOption(options);
    return OpenSettings(options, settings);
}

void GameStartup::RegisterScenes() {
    content::RegisterScenes(engine::World::Instance().scenes());
}

std::optional<std::string> GameStartup::OpenSettings(const LaunchOptions& options,
                                                     Settings settings) {
    auto& store = engine::SettingsStore::Instance();
    try {
        if (options.settings) {
            store.Open(*options.settings);
        } else if (settings == Settings::UserFile) {
            store.Open(engine::SettingsStore::DefaultPath());
        } else {
            store.UseMemoryOnly();
        }
    } catch (const engine::SettingsPathError& error) {
        // Only a path given with --settings makes this an error; with the default path the game
        // goes on after a warning, and the store is still attached to the world below.
        if (options.settings) {
            return std::string("--settings: ") + error.what();
        }
        engine::LogWarning(std::string(error.what()) +
                           "; this game keeps its settings in memory and does not save them");
    }
    store.AttachToWorld();
    return std::nullopt;
}

std::optional<std::string> GameStartup::RequestFirstScene(const LaunchOptions& options) {
    auto& scenes = engine::World::Instance().scenes();
    // Without --scene the first scene, index 0, is taken. The test below also covers an empty
    // list, where index 0 is not less than a count of 0. A negative index is caught before the
    // cast to size_t.
    int index = options.scene ? scenes.BuildIndexOf(*options.scene) : 0;
    if (index < 0 || static_cast<size_t>(index) >= scenes.buildCount()) {
        std::string known;
        for (size_t i = 0; i < scenes.buildCount(); ++i) {
            known += (i == 0 ? "" : ", ") + scenes.BuildName(static_cast<int>(i));
        }
        return "--scene: no scene named '" + options.scene.value_or("") + "' (scenes: " + known +
               ")";
    }
    scenes.RequestLoad(index, engine::LoadSceneMode::Single);
    return std::nullopt;
}

std::optional<std::string> GameStartup::CheckLanguage(const LaunchOptions& options) {
    if (!options.language) {
        return std::nullopt;
    }
    auto language = game::DeviceLanguageFromName(*options.language);
    // The name must be a known language and also have a file; the file is only looked for once the
    // name is known.
    if (!language || !engine::Resources::Locate("languages/" + *options.language, ".xml")) {
        return "--lang: no language file languages/" + *options.language + ".xml in " +
               engine::Resources::Root().string();
    }
    if (game::Localisation::LoadProblem(*language)) {
        engine::LogWarning("--lang " + *options.language +
                           ": its language file cannot be loaded; the game starts in English");
        language = game::DeviceLanguage::English;
    }
    game::DeviceLanguageSource::SetOverride(*language);
    return std::nullopt;
}

std::optional<std::string> GameStartup::CheckTrace(const LaunchOptions& options) {
    // A trace records simulated matches; a played game writes none.
    if (options.trace) {
        return std::string("--trace goes with --simulate");
    }
    return std::nullopt;
}
