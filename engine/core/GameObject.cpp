/*
 * Keeps the tree of scene objects: creation, reparenting, sibling order, active state and attached
 * components. A parent's child list, or the scene's root list, holds the shared pointer that owns
 * an object, while parent_ is a plain pointer back. A move goes through DetachFromParent and
 * AttachTo, which carry that ownership across and bring the cached active flag, the transform and
 * the scene up to date. World::RefreshActivation is called after that, if the active state differs
 * from before the move.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Most objects get a few children or components: room for them at the first, rather than a
// list that grows one by one.
template <typename T>
void ReserveFirst(std::vector<T>& list) {
    constexpr size_t kFirstRoom = 4;
    if (list.capacity() == 0) {
        list.reserve(kFirstRoom);
    }
}
}  // namespace

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    auto object = std::make_shared<GameObject>(name);
    GameObject* made = object.get();
    if (parent != nullptr) {
        made->AttachTo(parent, std::move(object));
    } else {
        Scene& scene = World::Instance().scenes().SceneForNewObjects();
        made->scene_ = &scene;
        scene.AddRoot(std::move(object));
    }
    return made;
}

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::UpdateActiveInHierarchy() {
    bool active = ActiveByOwnFlags();
    // A child's flag depends on its parent's, so an unchanged flag means nothing below changes and
    // the walk stops here. Only flags are set: activation itself is left to the World.
    if (active == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = active;
    for (const auto& child : children_) {
        child->UpdateActiveInHierarchy();
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    const bool nowActive = ActiveByOwnFlags();
    // Switching on an object under an inactive parent changes its own flag alone, and the World
    // has nothing to do.
    if (nowActive != activeInHierarchy_) {
        // The refresh brings the kept flags of the parts it goes through in line.
        World::Instance().RefreshActivation(*this, nowActive);
    }
}

GameObject* GameObject::GetChild(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

// An object counts as its own child here, which lets SetParent refuse a move under itself with the
// same test. A null ancestor gives false.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (object == ancestor) {
            return true;
        }
    }
    return false;
}

GameObject* GameObject::FindChild(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) {
            return child.get();
        }
    }
    return nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) {
        return;
    }
    if (newParent != nullptr && newParent->IsChildOf(this)) {
        LogError("Cannot move '" + name_ + "' under its own descendant '" + newParent->name_ + "'",
                 this);
        return;
    }
    // Both are read before detaching, which already changes the flag and the parent that the
    // placement is worked out from.
    bool wasActive = activeInHierarchy_;
    WorldPlacement placement = worldPositionStays ? transform_.worldPlacement() : WorldPlacement{};

    std::shared_ptr<GameObject> self = DetachFromParent();
    if (newParent != nullptr) {
        AttachTo(newParent, std::move(self));
    } else {
        scene_->AddRoot(std::move(self));
    }

    if (worldPositionStays) {
        transform_.SetWorldPlacement(placement);
    }
    // Compares the ends of the move, not its middle. Going from one inactive parent to another,
    // the object may count as active while it has no parent, yet it ends as it began and no
    // refresh runs.
    if (wasActive != activeInHierarchy_) {
        World::Instance().RefreshActivation(*this, activeInHierarchy_);
    }
}

std::shared_ptr<GameObject> GameObject::DetachFromParent() {
    if (parent_ == nullptr) {
        return scene_->TakeRoot(this);
    }
    GameObject* oldParent = parent_;
    auto& siblings = oldParent->children_;
    auto place = std::find_if(siblings.begin(), siblings.end(),
                              [this](const auto& child) { return child.get() == this; });
    // Ownership passes to the caller through this pointer; erasing the entry without it would drop
    // the list's hold on the object.
    std::shared_ptr<GameObject> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    transform_.Changed();
    UpdateActiveInHierarchy();
    // Comes last, so that hooks see the list without the child. parent_ is already cleared by now,
    // hence the local.
    oldParent->NotifyChildrenChanged();
    return self;
}

void GameObject::AttachTo(GameObject* newParent, std::shared_ptr<GameObject> self) {
    ReserveFirst(newParent->children_);
    newParent->children_.push_back(std::move(self));
    parent_ = newParent;
    transform_.Changed();
    UpdateActiveInHierarchy();
    // A subtree always shares its root's scene.
    if (scene_ != newParent->scene_) {
        SetSceneRecursive(newParent->scene_);
    }
    newParent->NotifyChildrenChanged();
}

void GameObject::SetSceneRecursive(Scene* scene) {
    AnyInHierarchy([scene](GameObject& object) {
        object.scene_ = scene;
        return false;
    });
}

void GameObject::NotifyChildrenChanged() {
    if (!childrenHeard_ || IsDestroyed()) {
        return;
    }
    // By index up to the present count: a hook may add components (none is ever taken out of
    // the list), and those wait for the next change. The object is held while hooks run, as
    // one of them may destroy it.
    std::shared_ptr<Object> keepAlive;
    for (size_t i = 0, count = components_.size(); i < count; ++i) {
        Component* component = components_[i].get();
        if (component->hearsChildrenChanged_ && component->live_) {
            if (!keepAlive) {
                keepAlive = shared_from_this();
            }
            World::Guard(*component, "OnTransformChildrenChanged",
                         [component] { component->OnTransformChildrenChanged(); });
        }
    }
}

int GameObject::GetSiblingIndex() const {
    const auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots();
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    int current = GetSiblingIndex();
    if (current < 0) {
        return;
    }
    auto self = siblings[static_cast<size_t>(current)];
    siblings.erase(siblings.begin() + current);
    // The index counts places after the removal. With A B C D, moving A to 2 leaves B C D and
    // gives B C A D, so A ends at 2. A negative index means first, one too large means last.
    size_t target = std::clamp<size_t>(static_cast<size_t>(std::max(index, 0)), 0, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(target), self);
}

void GameObject::SetAsLastSibling() {
    const auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots();
    SetSiblingIndex(static_cast<int>(siblings.size()));
}

uint32_t detail::NextKindIndex() {
    static uint32_t next = 0;
    return next++;
}

Component* GameObject::AttachComponent(std::shared_ptr<Component> component,
                                       ComponentTraits traits) {
    Component* raw = component.get();
    // The owner and traits are filled in before the component joins the list and the World hears
    // of it, so whatever runs from there on finds them set.
    raw->owner_ = this;
    raw->phases_ = traits.phases;
    raw->hearsChildrenChanged_ = traits.hearsChildrenChanged;
    childrenHeard_ = childrenHeard_ || traits.hearsChildrenChanged;
    raw->kindIndex_ = traits.kindIndex;
    ReserveFirst(components_);
    components_.push_back(std::move(component));
    World::Instance().OnComponentAttached(*raw);
    return raw;
}

}  // namespace engine
