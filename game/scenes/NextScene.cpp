/*
 * Finds the next scene by adding one to the active scene's build index, so index 1 leads to 2.
 * Without an active scene it logs and loads nothing.
 */
#include "game/scenes/NextScene.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace game {

void NextScene::Load() {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (active == nullptr) {
        engine::LogError("No scene is active, so there is no next scene to load");
        return;
    }
    engine::SceneManager::LoadScene(active->buildIndex() + 1);
}

}  // namespace game
