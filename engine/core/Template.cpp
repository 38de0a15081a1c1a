/*
 * Both Instantiate overloads share one build path, which creates the root, lets the builder fill
 * it, then scales and places it while waking is held back, so Awake and OnEnable first run on a
 * placed object.
 */
#include "engine/core/Template.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
GameObject* Build(const Template& prefab, GameObject* parent,
                  const std::function<void(GameObject&)>& place) {
    World& world = World::Instance();
    world.BeginDeferredWake();
    GameObject* root = GameObject::Create(prefab.name + "(Clone)", parent);
    try {
        if (prefab.builder) {
            prefab.builder(*root);
        }
    } catch (const std::exception& error) {
        // The root survives a failed build: it is still placed, woken and returned with whatever
        // the builder had added.
        LogError("Building template '" + prefab.name + "' failed: " + error.what(), root);
    }
    // Set after the builder, so the template's scale replaces one the builder gave the root.
    root->transform().SetLocalScale(prefab.localScale);
    place(*root);
    world.EndDeferredWake(*root);
    return root;
}
}  // namespace

GameObject* Template::Instantiate(GameObject* parent) const {
    return Build(*this, parent,
                 [this](GameObject& root) { root.transform().SetLocalPosition(localPosition); });
}

GameObject* Template::Instantiate(GameObject* parent, Vec2 worldPosition) const {
    return Build(*this, parent, [worldPosition](GameObject& root) {
        root.transform().SetPosition(worldPosition);
    });
}

}  // namespace engine
