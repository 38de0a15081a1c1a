#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"

namespace engine {

class Scene;

// A node of a scene: name, tag, own active flag, a rect transform with ordered children and an
// ordered list of components. Created through Create(); owned by its parent or its scene.
class GameObject : public Object {
  public:
    // Creates an object under `parent`, or as a root of the scene that is being built (or the
    // active one). Returns a pointer that stays valid until the object is destroyed.
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);

    explicit GameObject(std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date as own flags and parents change, so asking costs nothing.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    RectTransform& transform() { return transform_; }
    const RectTransform& transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    Scene* scene() const { return scene_; }

    // Moves this object under `newParent` (none: a root of its scene). With worldPositionStays the
    // object keeps its place, rotation and scale on screen.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    GameObject* GetChild(size_t index) const;
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    GameObject* FindChild(const std::string& name) const;
    bool IsChildOf(const GameObject* ancestor) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false);
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false);
    template <class T>
    T* GetComponentInParent();
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // Visits this object and its descendants depth first, parent before children.
    template <class F>
    void ForEachInHierarchy(F&& visit, bool includeInactive = true);
    // The same walk for a search, whose test changes no hierarchy, so the children are walked in
    // place: it stops at the first object the test holds for and says whether there was one.
    template <class Test>
    bool AnyInHierarchy(Test&& holds, bool includeInactive = true);

  private:
    friend class World;
    friend class Scene;
    friend class SceneManager;

    Component* AttachComponent(std::shared_ptr<Component> component, ComponentTraits traits);
    // Adds this object's live components of kind T to `found`, in order.
    template <class T>
    void AppendComponents(std::vector<T*>& found) const;
    // Takes this object out of its parent's children (or its scene's roots) and hands back the
    // owning handle, which AttachTo takes for the new parent.
    std::shared_ptr<GameObject> DetachFromParent();
    void AttachTo(GameObject* newParent, std::shared_ptr<GameObject> self);
    // Brings the kept activeInHierarchy of this object, and of its subtree where it changes, in
    // line with the own flags up the chain; run at once after a flag or a parent changes.
    void UpdateActiveInHierarchy();
    // What activeInHierarchy should read: this object's own flag and its parent's kept one.
    bool ActiveByOwnFlags() const {
        return activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    }
    void SetSceneRecursive(Scene* scene);
    void NotifyChildrenChanged();

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    // Whether one of the components hears the children change; kept as they are added (none
    // is ever taken out of the list), so that changing the children of others costs nothing.
    bool childrenHeard_ = false;
    RectTransform transform_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

namespace detail {
// A small number for each concrete component class, given as its first component is added.
uint32_t NextKindIndex();
template <class T>
uint32_t KindIndexOf() {
    static const uint32_t index = NextKindIndex();
    return index;
}

enum class KindAnswer : uint8_t { Unknown, No, Yes };
// Whether a component of each kind index is a T, as far as learnt.
template <class T>
inline std::vector<KindAnswer> kindAnswers;

// Out of line, so that the table lookup below stays small enough to inline.
template <class T>
[[gnu::noinline]] bool LearnIsA(const Component& component) {
    bool isA = dynamic_cast<const T*>(&component) != nullptr;
    std::vector<KindAnswer>& known = kindAnswers<T>;
    uint32_t kind = component.kindIndex();
    if (kind >= known.size()) {
        known.resize(kind + 1, KindAnswer::Unknown);
    }
    known[kind] = isA ? KindAnswer::Yes : KindAnswer::No;
    return isA;
}

// Whether a component is a T, answered by a cast once per concrete class and then from a table
// indexed by the class's kind index: searches by kind run every frame, and a failing cast walks
// the class tree and compares type names. A class given two indices (one per shared library)
// is simply learnt twice.
template <class T>
bool IsA(const Component& component) {
    const std::vector<KindAnswer>& known = kindAnswers<T>;
    uint32_t kind = component.kindIndex();
    if (kind < known.size() && known[kind] != KindAnswer::Unknown) {
        return known[kind] == KindAnswer::Yes;
    }
    return LearnIsA<T>(component);
}

// The component as a T, or none.
template <class T>
T* As(Component* component) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    if constexpr (std::is_same_v<T, Component>) {
        return component;
    } else {
        return IsA<T>(*component) ? static_cast<T*>(component) : nullptr;
    }
}

// A hook counts as per-frame work only when some class between Component and T overrides it.
template <class T>
constexpr unsigned PhasesOf() {
    unsigned phases = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) {
        phases |= Component::kFixedUpdatePhase;
    }
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) {
        phases |= Component::kUpdatePhase;
    }
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) {
        phases |= Component::kLateUpdatePhase;
    }
    return phases;
}

// Likewise the children-changed hook, so that changing children costs nothing where no
// component hears it.
template <class T>
constexpr bool HearsChildrenChanged() {
    return !std::is_same_v<decltype(&T::OnTransformChildrenChanged), void (Component::*)()>;
}
}  // namespace detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component), {detail::PhasesOf<T>(), detail::HearsChildrenChanged<T>(),
                                           detail::KindIndexOf<T>()});
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* typed = detail::As<T>(component.get());
            typed != nullptr && !typed->IsDestroyed()) {
            return typed;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    AppendComponents(found);
    return found;
}

template <class T>
void GameObject::AppendComponents(std::vector<T*>& found) const {
    for (const auto& component : components_) {
        if (auto* typed = detail::As<T>(component.get());
            typed != nullptr && !typed->IsDestroyed()) {
            found.push_back(typed);
        }
    }
}

template <class F>
void GameObject::ForEachInHierarchy(F&& visit, bool includeInactive) {
    if (!includeInactive && !activeSelf_) {
        return;
    }
    visit(*this);
    // Copy: a visitor may reparent children.
    auto snapshot = children_;
    for (const auto& child : snapshot) {
        child->ForEachInHierarchy(visit, includeInactive);
    }
}

template <class Test>
bool GameObject::AnyInHierarchy(Test&& holds, bool includeInactive) {
    if (!includeInactive && !activeSelf_) {
        return false;
    }
    if (holds(*this)) {
        return true;
    }
    for (const auto& child : children_) {
        if (child->AnyInHierarchy(holds, includeInactive)) {
            return true;
        }
    }
    return false;
}

// Searches of active objects only: a walk that passes over inactive objects meets only objects
// whose own flags are set from here down, so each of them is active in the hierarchy exactly when
// this object is.
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) {
    if (!includeInactive && !activeInHierarchy()) {
        return nullptr;
    }
    T* found = nullptr;
    AnyInHierarchy(
        [&found](GameObject& object) {
            found = object.GetComponent<T>();
            return found != nullptr;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) {
        return found;
    }
    AnyInHierarchy(
        [&found](GameObject& object) {
            object.AppendComponents(found);
            return false;
        },
        includeInactive);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() {
    for (GameObject* object = this; object != nullptr; object = object->parent_) {
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

inline RectTransform& Component::transform() const {
    return owner_->transform();
}

}  // namespace engine
