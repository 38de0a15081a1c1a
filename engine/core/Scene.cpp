/*
 * Takes a root out of its scene by identity and hands it to the caller, or returns null.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

std::shared_ptr<GameObject> Scene::TakeRoot(const GameObject* root) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if (it->get() == root) {
            // Copied before the erase so the object stays owned.
            auto taken = *it;
            roots_.erase(it);
            return taken;
        }
    }
    return nullptr;
}

}  // namespace engine
