#include "content/scenes/SceneList.h"

#include "content/scenes/GameScene.h"

namespace content {

namespace {
struct SceneEntry {
    const char* name;
    engine::SceneBuilder builder;
};

// The build order: "Splash", "Logo", "Language", "Menu", "Game", "Tutorial". Each scene takes
// its place here as its builder is written.
const SceneEntry kBuildList[] = {
    {"Game", BuildGameScene},
};
}  // namespace

void RegisterScenes(engine::SceneManager& scenes) {
    for (const SceneEntry& entry : kBuildList) {
        scenes.AddToBuildList(entry.name, entry.builder);
    }
}

}  // namespace content
