#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"

namespace engine {

class GameObject;
class RectTransform;

// What a component's class tells the engine as it is added: the per-frame phases and the
// children-changed hook it overrides, and the index of its kind.
struct ComponentTraits {
    unsigned phases = 0;
    bool hearsChildrenChanged = false;
    uint32_t kindIndex = 0;
};

// A behaviour on a scene object. Hooks that a component overrides must be public; the engine
// calls FixedUpdate, Update, LateUpdate and OnTransformChildrenChanged only on components whose
// class overrides them.
class Component : public Object {
  public:
    static constexpr unsigned kFixedUpdatePhase = 1;
    static constexpr unsigned kUpdatePhase = 2;
    static constexpr unsigned kLateUpdatePhase = 4;

    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    RectTransform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    uint64_t creationOrder() const { return creationOrder_; }
    // The index of the component's concrete class (see detail::KindIndexOf).
    uint32_t kindIndex() const { return kindIndex_; }

    template <class T>
    T* GetComponent() const;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTransformChildrenChanged() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

    // Routines run while the object stays active; deactivating it stops them.
    CoroutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();

    // Delayed calls in scaled time, cancelled by name or when the component is destroyed.
    void Invoke(std::function<void()> call, float seconds, std::string name = {});
    // The same counted in fixed steps: the call runs in the `steps`-th fixed step from now (at
    // least the next), after that step's FixedUpdate hooks. Named like the calls above.
    void InvokeAfterFixedSteps(std::function<void()> call, int steps, std::string name = {});
    void InvokeRepeating(std::function<void()> call, float seconds, float repeatSeconds,
                         std::string name = {});
    void CancelInvoke(const std::string& name = {});
    bool IsInvoking(const std::string& name = {}) const;

  protected:
    Component() = default;

    // A component whose FixedUpdate, Update or LateUpdate has nothing to do for a while leaves
    // those phases, and the loop spends nothing on it until it comes back. It must come back
    // before its hook has work again; within a phase that is running it then still runs if its
    // turn in creation order has not yet come.
    void SetPhasesIdle(unsigned phases, bool idle);

  private:
    friend class GameObject;
    friend class World;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startPending_ = false;
    unsigned phases_ = 0;
    bool hearsChildrenChanged_ = false;
    uint32_t kindIndex_ = 0;
    unsigned idlePhases_ = 0;
    uint64_t creationOrder_ = 0;
    // The phase pass during which the component joined, or last left, the running phase's list.
    uint64_t joinedPass_ = 0;
    uint64_t leftPass_ = 0;
};

}  // namespace engine

// Component's templates need the full GameObject.
#include "engine/core/GameObject.h"
