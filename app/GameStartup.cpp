#include "app/GameStartup.h"

#include "app/SeatOption.h"
#include "content/scenes/DemoScene.h"
#include "content/scenes/SceneList.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/io/SettingsStore.h"

std::optional<std::string> GameStartup::Prepare(const LaunchOptions& options, Settings settings) {
    if (auto problem = CheckLanguage(options)) {
        return problem;
    }
    if (auto problem = NotYetWired(options)) {
        return problem;
    }
    if (options.seed) {
        engine::Random::SetSeed(*options.seed);
    }
    RegisterScenes();
    if (auto problem = RequestFirstScene(options)) {
        return problem;
    }
    ApplySeatOption(options);
    OpenSettings(options, settings);
    return std::nullopt;
}

void GameStartup::RegisterScenes() {
    // The build order; the game's own scenes take the Demo scene's place as they are written.
    engine::World::Instance().scenes().AddToBuildList("Demo", BuildDemoScene);
    content::RegisterScenes(engine::World::Instance().scenes());
}

void GameStartup::OpenSettings(const LaunchOptions& options, Settings settings) {
    auto& store = engine::SettingsStore::Instance();
    if (options.settings) {
        store.Open(*options.settings);
    } else if (settings == Settings::UserFile) {
        store.Open(engine::SettingsStore::DefaultPath());
    } else {
        store.UseMemoryOnly();
    }
    store.AttachToWorld();
}

std::optional<std::string> GameStartup::RequestFirstScene(const LaunchOptions& options) {
    auto& scenes = engine::World::Instance().scenes();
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
    if (options.language && !engine::Resources::Locate("languages/" + *options.language, ".xml")) {
        return "--lang: no language file languages/" + *options.language + ".xml in " +
               engine::Resources::Root().string();
    }
    return std::nullopt;
}

std::optional<std::string> GameStartup::NotYetWired(const LaunchOptions& options) {
    // Each of these is read and checked by the command line; remove an entry when the game
    // takes the option up in Prepare.
    const std::pair<bool, const char*> unwired[] = {
        {options.trace.has_value(), "--trace"},
        {options.language.has_value(), "--lang"},
    };
    for (const auto& [given, name] : unwired) {
        if (given) {
            return std::string(name) + " is not available in this build yet";
        }
    }
    return std::nullopt;
}
