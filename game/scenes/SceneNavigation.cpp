/*
 * Wraps the scene manager's loading by name, either replacing the loaded scenes or adding to them.
 * Restart takes the same replacing path with the active scene's own name, and does nothing when no
 * scene is active.
 */
#include "game/scenes/SceneNavigation.h"

#include "engine/core/SceneManager.h"

namespace game {

void SceneNavigation::Restart() {
    if (engine::Scene* active = engine::SceneManager::GetActiveScene()) {
        LoadSceneByName(active->name());
    }
}

void SceneNavigation::LoadSceneByName(const std::string& nameOfSceneToBeOpened) {
    engine::SceneManager::LoadScene(nameOfSceneToBeOpened, engine::LoadSceneMode::Single);
}

void SceneNavigation::LoadSceneByNameInAdditiveMode(const std::string& nameOfSceneToBeOpened) {
    engine::SceneManager::LoadScene(nameOfSceneToBeOpened, engine::LoadSceneMode::Additive);
}

}  // namespace game
