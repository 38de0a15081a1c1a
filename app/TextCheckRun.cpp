/*
 * Checks whether the texts fit their labels in the chosen languages and turns the answer into an
 * exit code. Run() first lets Refusal() reject options that do not apply, then sets up logging,
 * settings and scenes before the check opens any of them, and quits the world afterwards.
 */
#include "app/TextCheckRun.h"

#include <cstdio>
#include <iostream>

#include "app/Launcher.h"
#include "content/checks/TextCheck.h"
#include "content/scenes/SceneList.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "game/localisation/DeviceLanguage.h"
#include "game/localisation/Localisation.h"

namespace {
// Counts from 0 up to and including Unknown, so a language placed after Unknown in the enum would
// be left out.
constexpr int kLanguageCount = static_cast<int>(game::DeviceLanguage::Unknown) + 1;

std::vector<game::DeviceLanguage> ShippedLanguages() {
    std::vector<game::DeviceLanguage> shipped;
    for (int value = 0; value < kLanguageCount; ++value) {
        auto language = static_cast<game::DeviceLanguage>(value);
        if (game::Localisation::IsAvailable(language)) {
            shipped.push_back(language);
        }
    }
    return shipped;
}
}  // namespace

int TextCheckRun::Run() {
    // Refused before any global state is touched; the message goes to stderr, leaving stdout to
    // the report.
    if (auto problem = Refusal()) {
        std::fprintf(stderr, "homeward: %s\n", problem->c_str());
        return Launcher::kExitBadArguments;
    }
    // The scenes' own complaints (untranslated keys and the like) are not this report's subject.
    engine::Logger::Instance().SetMinimumStderrLevel(engine::LogLevel::Error);
    engine::SettingsStore::Instance().UseMemoryOnly();
    content::RegisterScenes(engine::World::Instance().scenes());
    // Dereferencing the looked-up language relies on Refusal() having already rejected names
    // without one.
    std::vector<game::DeviceLanguage> languages =
        options_.language ? std::vector{*game::DeviceLanguageFromName(*options_.language)}
                          : ShippedLanguages();
    bool allFit = content::TextCheck(languages, std::cout).Run();
    engine::World::Instance().Quit();
    return allFit ? Launcher::kExitDone : Launcher::kExitFailed;
}

std::optional<std::string> TextCheckRun::Refusal() const {
    if (options_.scene || !options_.seats.empty() || options_.settings) {
        return std::string(
            "--check-texts opens every scene itself: --scene, --seats and "
            "--settings do not apply");
    }
    if (options_.language) {
        // An unknown name and a known language without its file get the same answer.
        auto language = game::DeviceLanguageFromName(*options_.language);
        if (!language || !game::Localisation::IsAvailable(*language)) {
            return "--lang: no language file languages/" + *options_.language + ".xml";
        }
    }
    return std::nullopt;
}
