#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Scene loading by name for buttons wired in the scenes.
class SceneNavigation : public engine::Component {
  public:
    // Reloads the active scene, replacing every loaded scene.
    void Restart();
    void LoadSceneByName(const std::string& nameOfSceneToBeOpened);
    // Loads the scene on top of the loaded ones.
    void LoadSceneByNameInAdditiveMode(const std::string& nameOfSceneToBeOpened);
};

}  // namespace game
