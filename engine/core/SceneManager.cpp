/*
 * Keeps the build list and the loaded scenes, and carries out load and unload requests at one
 * point. Requests are only recorded; ApplyPending then unloads by name, empties loaded_ for a
 * single load, runs the builder with waking deferred, wakes the new objects and raises
 * sceneLoaded. Survivors move to a separate scene outside loaded_, so a single load leaves them
 * alone. active_ and building_ own nothing and have to be updated as scenes come and go.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

SceneManager& SceneManager::Get() {
    return World::Instance().scenes();
}

// The name is turned into an index at once, so an unknown one is reported at the call and leaves
// any earlier request in place.
void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    int index = Get().BuildIndexOf(name);
    if (index < 0) {
        LogError("Scene '" + name + "' couldn't be loaded because it is not in the build list");
        return;
    }
    Get().RequestLoad(index, mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= Get().buildCount()) {
        LogError("Scene with build index " + std::to_string(buildIndex) +
                 " couldn't be loaded because it is not in the build list");
        return;
    }
    Get().RequestLoad(buildIndex, mode);
}

Scene* SceneManager::GetActiveScene() {
    return Get().activeScene();
}

void SceneManager::AddToBuildList(std::string name, SceneBuilder builder) {
    buildList_.push_back({std::move(name), std::move(builder)});
}

// If a name is listed twice, the first entry wins.
int SceneManager::BuildIndexOf(const std::string& name) const {
    for (size_t i = 0; i < buildList_.size(); ++i) {
        if (buildList_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SceneManager::RequestLoad(int buildIndex, LoadSceneMode mode) {
    pending_ = LoadRequest{buildIndex, mode};
}

void SceneManager::RequestUnload(const std::string& name) {
    pendingUnloads_.push_back(name);
}

Scene* SceneManager::FindLoaded(const std::string& name) const {
    for (const auto& scene : loaded_) {
        if (scene->name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : loaded_) {
        scenes.push_back(scene.get());
    }
    if (survivors_) {
        scenes.push_back(survivors_.get());
    }
    return scenes;
}

// While a builder runs, new roots join its scene even if another one is active, as during an
// additive load. With neither, an untitled scene with build index -1 is made and becomes active.
Scene& SceneManager::SceneForNewObjects() {
    if (building_ != nullptr) {
        return *building_;
    }
    if (active_ == nullptr) {
        loaded_.push_back(std::make_unique<Scene>("Untitled", -1));
        active_ = loaded_.back().get();
    }
    return *active_;
}

Scene& SceneManager::SurvivorScene() {
    if (!survivors_) {
        survivors_ = std::make_unique<Scene>(kSurvivorSceneName, -1);
    }
    return *survivors_;
}

void SceneManager::MarkSurvivor(GameObject* root) {
    if (root == nullptr) {
        return;
    }
    if (root->parent() != nullptr) {
        LogWarning("Only root objects survive scene loads; '" + root->name() + "' has a parent",
                   root);
        return;
    }
    Scene& survivors = SurvivorScene();
    if (root->scene() == &survivors) {
        return;
    }
    // The move below takes the root out of the built scene's list, so it is noted here for
    // ApplyPending to wake.
    if (root->scene() == building_) {
        survivorsOfTheBuild_.push_back(
            std::static_pointer_cast<GameObject>(root->shared_from_this()));
    }
    auto taken = root->scene()->TakeRoot(root);
    survivors.AddRoot(taken);
    root->SetSceneRecursive(&survivors);
}

// Expects a scene held in loaded_; the survivor scene is torn down in UnloadEverything instead.
void SceneManager::Unload(Scene* scene) {
    // A copy is walked because destroying a root may change the scene's own list.
    auto roots = scene->roots();
    for (const auto& root : roots) {
        World::Instance().DestroyImmediate(root.get());
    }
    auto found = std::find_if(loaded_.begin(), loaded_.end(),
                              [scene](const auto& loaded) { return loaded.get() == scene; });
    std::unique_ptr<Scene> keepUntilDone = std::move(*found);
    loaded_.erase(found);
    // If the active scene goes, the one loaded longest ago takes its place.
    if (active_ == scene) {
        active_ = loaded_.empty() ? nullptr : loaded_.front().get();
    }
}

void SceneManager::ApplyPending() {
    // Moved out first, so that unloads requested while these run wait for the next call.
    auto unloads = std::move(pendingUnloads_);
    pendingUnloads_.clear();
    for (const auto& name : unloads) {
        if (Scene* scene = FindLoaded(name)) {
            Unload(scene);
        }
    }
    if (!pending_) {
        return;
    }
    // Copied and cleared before building, so a load requested by the builder or by a waking object
    // is kept for the next call.
    LoadRequest request = *pending_;
    pending_.reset();
    if (request.mode == LoadSceneMode::Single) {
        while (!loaded_.empty()) {
            Unload(loaded_.back().get());
        }
    }
    const BuildEntry& entry = buildList_.at(static_cast<size_t>(request.buildIndex));
    loaded_.push_back(std::make_unique<Scene>(entry.name, request.buildIndex));
    Scene& scene = *loaded_.back();
    if (request.mode == LoadSceneMode::Single || active_ == nullptr) {
        active_ = &scene;
    }
    World& world = World::Instance();
    building_ = &scene;
    world.BeginDeferredWake();
    try {
        entry.builder(scene);
    } catch (const std::exception& error) {
        // A failed build is not undone: what was made before the exception still wakes, and
        // sceneLoaded is still raised.
        LogError("Building scene '" + entry.name + "' failed: " + error.what());
    }
    // Cleared before the wake, so roots created by waking objects join the active scene.
    building_ = nullptr;
    // Everything the build made wakes, in creation order, the roots it marked to survive too.
    auto roots = scene.roots();
    roots.insert(roots.end(), survivorsOfTheBuild_.begin(), survivorsOfTheBuild_.end());
    survivorsOfTheBuild_.clear();
    world.EndDeferredWake(roots);
    sceneLoaded.Invoke(scene, request.mode);
}

// Pending requests are dropped first, and survivors go last, after the ordinary scenes.
void SceneManager::UnloadEverything() {
    pending_.reset();
    pendingUnloads_.clear();
    while (!loaded_.empty()) {
        Unload(loaded_.back().get());
    }
    if (survivors_) {
        auto roots = survivors_->roots();
        for (const auto& root : roots) {
            World::Instance().DestroyImmediate(root.get());
        }
        survivors_.reset();
    }
    active_ = nullptr;
}

}  // namespace engine
