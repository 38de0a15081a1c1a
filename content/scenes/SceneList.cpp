#include "content/scenes/SceneList.h"

#include "content/scenes/GameScene.h"
#include "content/scenes/LanguageScene.h"
#include "content/scenes/LogoScene.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/SplashScene.h"
#include "content/scenes/TutorialScene.h"

namespace content {

namespace {
struct SceneEntry {
    const char* name;
    engine::SceneBuilder builder;
};

// The build order. The start-up scenes each open the next one; "Tutorial" is loaded on top of
// whichever scene asks for it.
const SceneEntry kBuildList[] = {
    {"Splash", BuildSplashScene}, {"Logo", BuildLogoScene}, {"Language", BuildLanguageScene},
    {"Menu", BuildMenuScene},     {"Game", BuildGameScene}, {"Tutorial", BuildTutorialScene},
};
}  // namespace

void RegisterScenes(engine::SceneManager& scenes) {
    for (const SceneEntry& entry : kBuildList) {
        scenes.AddToBuildList(entry.name, entry.builder);
    }
}

}  // namespace content
