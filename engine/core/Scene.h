/*
 * Holds a scene's identity and shares ownership of its root objects, which the friend classes add
 * and take away.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: its name, build index and root objects.
class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    // This is the live list, so copy it before a loop whose body can add or remove roots.
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }

  private:
    friend class GameObject;
    friend class SceneManager;
    friend class World;

    void AddRoot(std::shared_ptr<GameObject> root) { roots_.push_back(std::move(root)); }
    std::shared_ptr<GameObject> TakeRoot(const GameObject* root);

    std::string name_;
    int buildIndex_;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace engine
