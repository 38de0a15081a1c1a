#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene&)>;

// The build list and the loaded scenes. Loads requested during a frame are applied at the start
// of the next one; a later request in the same frame replaces an earlier one.
class SceneManager {
  public:
    static constexpr const char* kSurvivorSceneName = "DontDestroyOnLoad";

    // Process-wide accessors for the running world.
    static SceneManager& Get();
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene* GetActiveScene();

    void AddToBuildList(std::string name, SceneBuilder builder);
    int BuildIndexOf(const std::string& name) const;
    size_t buildCount() const { return buildList_.size(); }
    const std::string& BuildName(int index) const { return buildList_.at(index).name; }

    void RequestLoad(int buildIndex, LoadSceneMode mode);
    void RequestUnload(const std::string& name);
    bool HasPendingRequest() const { return pending_.has_value() || !pendingUnloads_.empty(); }

    Scene* activeScene() const { return active_; }
    void SetActiveScene(Scene* scene) { active_ = scene; }
    Scene* FindLoaded(const std::string& name) const;
    // Loaded scenes in load order; the survivor scene, when it exists, comes last.
    std::vector<Scene*> LoadedScenes() const;
    // Whether `holds` is true of a loaded scene, asked in the order of LoadedScenes (which it
    // does not build); it stops at the first that holds.
    template <class Test>
    bool AnyLoadedScene(Test&& holds) const {
        for (const auto& scene : loaded_) {
            if (holds(*scene)) {
                return true;
            }
        }
        return survivors_ && holds(*survivors_);
    }
    // The scene that new root objects join: the one being built, else the active one.
    Scene& SceneForNewObjects();
    void MarkSurvivor(GameObject* root);

    // Raised after a scene has been built and its objects woken.
    Event<Scene&, LoadSceneMode> sceneLoaded;

    // Applies the pending unloads and load; called at the start of a frame.
    void ApplyPending();
    // Destroys every scene, survivors included.
    void UnloadEverything();

  private:
    struct BuildEntry {
        std::string name;
        SceneBuilder builder;
    };
    struct LoadRequest {
        int buildIndex;
        LoadSceneMode mode;
    };

    void Unload(Scene* scene);
    Scene& SurvivorScene();

    std::vector<BuildEntry> buildList_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> survivors_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> survivorsOfTheBuild_;
    std::optional<LoadRequest> pending_;
    std::vector<std::string> pendingUnloads_;
};

}  // namespace engine
