#include "engine/core/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::unique_ptr<World>& WorldSlot() {
    static std::unique_ptr<World> world = std::make_unique<World>();
    return world;
}

bool ByCreation(const Component* a, const Component* b) {
    return a->creationOrder() < b->creationOrder();
}

void InsertSorted(std::vector<Component*>& list, Component* component) {
    auto at = std::lower_bound(list.begin(), list.end(), component, ByCreation);
    if (at == list.end() || *at != component) {
        list.insert(at, component);
    }
}

// The place in the list after the component created `order`th, which may have left it.
size_t PositionAfter(const std::vector<Component*>& list, uint64_t order) {
    return static_cast<size_t>(
        std::upper_bound(list.begin(), list.end(), order,
                         [](uint64_t o, const Component* c) { return o < c->creationOrder(); }) -
        list.begin());
}

void EraseFrom(std::vector<Component*>& list, Component* component) {
    auto at = std::lower_bound(list.begin(), list.end(), component, ByCreation);
    if (at != list.end() && *at == component) {
        list.erase(at);
    }
}

// Runs one system's phase, logging an exception as an error naming the system and the phase.
// The name is looked up only then: the phase may have added a system and moved the list.
// Inline: it wraps a system's work every frame.
template <class Name, class Run>
[[gnu::always_inline]] inline void GuardSystem(Name&& name, const char* phaseName, Run&& run) {
    try {
        run();
    } catch (const std::exception& error) {
        LogError(std::string("Exception in the ") + phaseName + " phase of '" + name() +
                 "': " + error.what());
    } catch (...) {
        LogError(std::string("Unknown exception in the ") + phaseName + " phase of '" + name() +
                 "'");
    }
}

// The object and its descendants whose own flags are on, parent first.
template <class F>
void ForEachActivePart(GameObject& root, F&& visit) {
    visit(root);
    // The visitors only collect, so the children are walked in place. Most are leaves, which
    // are visited here rather than through a call of their own.
    for (const auto& child : root.children()) {
        if (!child->activeSelf()) {
            continue;
        }
        if (child->children().empty()) {
            visit(*child);
        } else {
            ForEachActivePart(*child, visit);
        }
    }
}
}  // namespace

World* World::current_ = nullptr;

World& World::FirstInstance() {
    current_ = WorldSlot().get();
    return *current_;
}

void World::Reset() {
    auto& slot = WorldSlot();
    // Systems are taken after the teardown: a destroy hook may be the first to use a system,
    // which then joins the world being torn down.
    slot->TearDown();
    auto systems = std::move(slot->systems_);
    current_ = nullptr;
    slot.reset();
    slot = std::make_unique<World>();
    current_ = slot.get();
    slot->systems_ = std::move(systems);
    slot->ListFramePhases();
    slot->RunSystems(&Phases::reset, "reset");
}

World::World() : scheduler_(time_) {}

World::~World() = default;

void World::TearDown() {
    scenes_.UnloadEverything();
}

void World::AddSystem(const std::string& name, Phases phases) {
    auto shared = std::make_shared<const Phases>(std::move(phases));
    for (auto& [existing, existingPhases] : systems_) {
        if (existing == name) {
            // A phase running now may be the one replaced: it lives on until the pass is over.
            if (systemPasses_ > 0) {
                retiredSystems_.push_back(std::move(existingPhases));
            }
            existingPhases = std::move(shared);
            ListFramePhases();
            return;
        }
    }
    systems_.emplace_back(name, std::move(shared));
    ListFramePhases();
}

void World::ReportHookFailure(const Component& component, const char* hookName, const char* what) {
    std::string text =
        what != nullptr
            ? std::string("Exception in ") + hookName + " of '" + component.name() + "': " + what
            : std::string("Unknown exception in ") + hookName + " of '" + component.name() + "'";
    LogError(text, &component);
}

// Inline in the frame: a phase whose systems are idle costs a look at each flag. The list
// stays as it is while no system changes the systems, which a run tells.
inline void World::RunFramePhase(const FramePhase& framePhase) {
    for (const SystemRun& system : framePhase.runs) {
        if (*system.hasWork && RunSystem(framePhase, system)) {
            return;
        }
    }
}

// Between two steps nothing else runs, so the flag the hooks read stays set across them.
inline void World::RunFixedSteps() {
    const double limit = time_.FixedStepLimit();
    time_.inFixedStep = true;
    for (;;) {
        // A step in which no FixedUpdate, call or waiting routine has work runs nothing, so the
        // steps after it stay as idle until a call falls due: they are taken at once.
        if (fixedUpdates_.empty()) {
            time_.PassFixedStepsBefore(limit, scheduler_.FirstFixedStepWithWork());
        }
        if (!time_.TakeFixedStep(limit)) {
            break;
        }
        RunPhase<&Component::FixedUpdate>(fixedUpdates_, "FixedUpdate");
        scheduler_.RunDueFixedStepCalls();
        scheduler_.ResumeFixedStepWaiters();
    }
    time_.inFixedStep = false;
}

[[gnu::always_inline]] inline void World::RunFrame(double now) {
    // Every step is looked at first: one with nothing to do costs that look.
    time_.BeginFrame();
    if (scenes_.HasPendingRequest()) {
        scenes_.ApplyPending();
    }
    time_.Advance(now);
    if (!pendingStarts_.empty()) {
        RunPendingStarts();
    }
    RunFixedSteps();
    if (!pendingFocus_.empty()) {
        DeliverFocusChanges();
    }
    RunFramePhase(framePhases_[0]);
    RunPhase<&Component::Update>(updates_, "Update");
    scheduler_.ResumeDue();
    RunFramePhase(framePhases_[1]);
    RunPhase<&Component::LateUpdate>(lateUpdates_, "LateUpdate");
    if (!objectsToDestroy_.empty() || !componentsToDestroy_.empty()) {
        ProcessDestroys();
    }
    RunFramePhase(framePhases_[2]);
}

void World::Frame(double now) {
    // The last guard: whatever escapes the hooks', listeners' and systems' own guards ends this
    // frame, not the program.
    try {
        RunFrame(now);
    } catch (const std::exception& error) {
        LogError("Exception in frame " + std::to_string(time_.frame) + ": " + error.what());
    } catch (...) {
        LogError("Unknown exception in frame " + std::to_string(time_.frame));
    }
}

void World::ListFramePhases() {
    ++systemsChanged_;
    for (FramePhase& framePhase : framePhases_) {
        framePhase.runs.clear();
        for (size_t i = 0; i < systems_.size(); ++i) {
            const Phases& phases = *systems_[i].second;
            if (const auto& run = phases.*framePhase.phase) {
                static constexpr bool kAlwaysHasWork = true;
                const bool* hasWork = phases.work.*framePhase.hasWork;
                framePhase.runs.push_back(
                    {hasWork != nullptr ? hasWork : &kAlwaysHasWork, i, &run});
            }
        }
    }
}

// A run that leaves the systems as they were costs no more than the guarded call.
[[gnu::noinline]] bool World::RunSystem(const FramePhase& framePhase, const SystemRun& system) {
    ++systemPasses_;
    const uint64_t listed = systemsChanged_;
    const size_t index = system.index;
    GuardSystem([this, index] { return systems_[index].first; }, framePhase.name, *system.run);
    if (systemsChanged_ == listed) {
        // Only a change of the systems retires phases, so there are none to let go of here.
        --systemPasses_;
        return false;
    }
    // The system added or replaced one, which listed the runs again: the pass goes on over the
    // systems as they are now, as RunSystems does.
    RunSystemsFrom(index + 1, framePhase.phase, framePhase.name);
    EndSystemPass();
    return true;
}

void World::RunSystems(std::function<void()> Phases::*phase, const char* phaseName) {
    ++systemPasses_;
    RunSystemsFrom(0, phase, phaseName);
    EndSystemPass();
}

void World::RunSystemsFrom(size_t first, std::function<void()> Phases::*phase,
                           const char* phaseName) {
    // By index: a phase may add systems, which can move the list. One that replaces a system
    // leaves the replaced phases to the retired list until the pass is over.
    for (size_t i = first; i < systems_.size(); ++i) {
        if (const auto& run = (*systems_[i].second).*phase) {
            GuardSystem([&] { return systems_[i].first; }, phaseName, run);
        }
    }
}

void World::EndSystemPass() {
    if (--systemPasses_ == 0) {
        retiredSystems_.clear();
    }
}

template <void (Component::*Hook)()>
void World::RunPhase(std::vector<Component*>& list, const char* hookName) {
    if (!list.empty()) {
        RunPass<Hook>(list, hookName);
    }
}

template <void (Component::*Hook)()>
void World::RunPass(std::vector<Component*>& list, const char* hookName) {
    // The pass walks the live list itself, in creation order, as a hook may enable, disable or
    // idle others. Those listed when the pass began run when their turn comes; one that joined
    // during the pass (its joinedPass_) waits for the next. Only live, started components are
    // listed.
    runningList_ = &list;
    uint64_t pass = ++runningPass_;
    for (size_t at = 0; at < list.size();) {
        Component* component = list[at];
        // Read before the hook, which may destroy the component.
        uint64_t order = component->creationOrder_;
        if (component->joinedPass_ != pass) {
            Guard(*component, hookName, [component] { (component->*Hook)(); });
        }
        at = at < list.size() && list[at] == component ? at + 1 : PositionAfter(list, order);
    }
    runningList_ = nullptr;
}

std::vector<Component*>& World::ListOf(unsigned phase) {
    if (phase == Component::kFixedUpdatePhase) {
        return fixedUpdates_;
    }
    return phase == Component::kUpdatePhase ? updates_ : lateUpdates_;
}

void World::JoinPhases(Component& component, unsigned phases) {
    // Most components have no per-frame hook at all.
    if (phases == 0) {
        return;
    }
    for (unsigned phase :
         {Component::kFixedUpdatePhase, Component::kUpdatePhase, Component::kLateUpdatePhase}) {
        if ((phases & phase) == 0) {
            continue;
        }
        std::vector<Component*>& list = ListOf(phase);
        InsertSorted(list, &component);
        // Back in the pass it left: it keeps the place it had when the pass began.
        if (&list == runningList_ && component.leftPass_ != runningPass_) {
            component.joinedPass_ = runningPass_;
        }
    }
}

void World::LeavePhases(Component& component, unsigned phases) {
    if (phases == 0) {
        return;
    }
    for (unsigned phase :
         {Component::kFixedUpdatePhase, Component::kUpdatePhase, Component::kLateUpdatePhase}) {
        if ((phases & phase) == 0) {
            continue;
        }
        std::vector<Component*>& list = ListOf(phase);
        if (&list == runningList_) {
            component.leftPass_ = runningPass_;
        }
        EraseFrom(list, &component);
    }
}

void World::OnPhasesIdleChanged(Component& component, unsigned wasIdle) {
    if (!component.live_ || !component.started_) {
        return;
    }
    // Idling is no leaving: a component that wakes again within a pass keeps its turn.
    unsigned nowIdle = component.idlePhases_;
    for (unsigned phase :
         {Component::kFixedUpdatePhase, Component::kUpdatePhase, Component::kLateUpdatePhase}) {
        if ((component.phases_ & phase) == 0 || ((wasIdle ^ nowIdle) & phase) == 0) {
            continue;
        }
        if (nowIdle & phase) {
            EraseFrom(ListOf(phase), &component);
        } else {
            InsertSorted(ListOf(phase), &component);
        }
    }
}

void World::RunPendingStarts() {
    std::vector<Component*> due;
    for (auto& pending : pendingStarts_) {
        if (Component* component = pending.get()) {
            due.push_back(component);
        }
    }
    pendingStarts_.clear();
    std::sort(due.begin(), due.end(), ByCreation);
    for (Component* component : due) {
        component->startPending_ = false;
        if (!component->live_ || component->started_) {
            continue;
        }
        component->started_ = true;
        Guard(*component, "Start", [component] { component->Start(); });
        if (component->live_) {
            JoinPhases(*component, component->phases_ & ~component->idlePhases_);
        }
    }
}

void World::OnComponentAttached(Component& component) {
    component.creationOrder_ = nextCreationOrder_++;
    if (deferredWake_ == 0 && component.owner_->activeInHierarchy()) {
        Wake(component);
    }
}

void World::Wake(Component& component) {
    if (!component.awakened_) {
        component.awakened_ = true;
        Guard(component, "Awake", [&component] { component.Awake(); });
    }
    if (component.enabled_ && !component.live_ && !component.IsDestroyed() &&
        component.owner_->activeInHierarchy()) {
        GoLive(component);
    }
}

void World::GoLive(Component& component) {
    component.live_ = true;
    Guard(component, "OnEnable", [&component] { component.OnEnable(); });
    if (!component.live_) {
        return;
    }
    if (!component.started_) {
        if (!component.startPending_) {
            component.startPending_ = true;
            pendingStarts_.emplace_back(&component);
        }
        return;
    }
    JoinPhases(component, component.phases_ & ~component.idlePhases_);
}

void World::GoDormant(Component& component) {
    if (!component.live_) {
        return;
    }
    component.live_ = false;
    LeavePhases(component, component.phases_);
    Guard(component, "OnDisable", [&component] { component.OnDisable(); });
}

void World::OnComponentEnabledChanged(Component& component) {
    if (!component.enabled_) {
        GoDormant(component);
    } else if (deferredWake_ == 0 && component.owner_->activeInHierarchy()) {
        Wake(component);
    }
}

void World::RefreshActivation(GameObject& root, bool nowActive) {
    if (nowActive && deferredWake_ > 0) {
        ForEachActivePart(root, [&](GameObject& object) { object.activeInHierarchy_ = true; });
        return;
    }
    // Every flag is in line before the first hook runs.
    const size_t first = listedParts_.size();
    ForEachActivePart(root, [&](GameObject& object) {
        object.activeInHierarchy_ = nowActive;
        for (const auto& component : object.components()) {
            listedParts_.push_back(component.get());
        }
    });
    if (nowActive) {
        VisitListedParts(first, [this](Component& component) {
            if (component.owner_->activeInHierarchy()) {
                Wake(component);
            }
        });
    } else {
        VisitListedParts(first, [this](Component& component) {
            GoDormant(component);
            scheduler_.StopAllOwnedBy(&component);
        });
    }
}

template <class Visit>
void World::VisitListedParts(size_t first, Visit&& visit) {
    // However the visits end, the parts leave the list, and the last walk to end lets go of
    // what was destroyed meanwhile.
    struct WalkEnd {
        World& world;
        size_t first;
        ~WalkEnd() {
            world.listedParts_.resize(first);
            if (--world.partWalks_ == 0 && !world.destroyedDuringWalks_.empty()) {
                auto destroyed = std::move(world.destroyedDuringWalks_);
                world.destroyedDuringWalks_.clear();
            }
        }
    };
    const size_t last = listedParts_.size();
    ++partWalks_;
    const WalkEnd end{*this, first};
    // By index: a hook may start a walk of its own, which lists its parts above these.
    for (size_t i = first; i < last; ++i) {
        if (Component* component = listedParts_[i]; !component->IsDestroyed()) {
            visit(*component);
        }
    }
}

void World::EndDeferredWake(GameObject& root) {
    // Held, as a hook may destroy the root at once.
    const std::shared_ptr<GameObject> keepAlive =
        std::static_pointer_cast<GameObject>(root.shared_from_this());
    EndDeferredWake(std::span(&keepAlive, 1));
}

void World::EndDeferredWake(std::span<const std::shared_ptr<GameObject>> roots) {
    if (--deferredWake_ > 0) {
        return;
    }
    // Listed and sorted before any hook runs.
    const size_t first = listedParts_.size();
    for (const auto& root : roots) {
        if (!root->activeInHierarchy()) {
            continue;
        }
        ForEachActivePart(*root, [&](GameObject& object) {
            for (const auto& component : object.components()) {
                listedParts_.push_back(component.get());
            }
        });
    }
    std::sort(listedParts_.begin() + static_cast<std::ptrdiff_t>(first), listedParts_.end(),
              ByCreation);
    VisitListedParts(first, [this](Component& component) {
        if (component.owner_->activeInHierarchy()) {
            Wake(component);
        }
    });
}

size_t World::PerFrameComponentCount() const {
    std::vector<Component*> all = fixedUpdates_;
    all.insert(all.end(), updates_.begin(), updates_.end());
    all.insert(all.end(), lateUpdates_.begin(), lateUpdates_.end());
    std::sort(all.begin(), all.end());
    return static_cast<size_t>(std::unique(all.begin(), all.end()) - all.begin());
}

void World::DeliverFocusChanges() {
    if (pendingFocus_.empty()) {
        return;
    }
    auto changes = std::move(pendingFocus_);
    pendingFocus_.clear();
    for (bool hasFocus : changes) {
        for (Component* component : FindObjectsOfType<Component>()) {
            if (component->live_) {
                Guard(*component, "OnApplicationFocus",
                      [&] { component->OnApplicationFocus(hasFocus); });
            }
        }
        for (size_t i = 0; i < systems_.size(); ++i) {
            std::shared_ptr<const Phases> phases = systems_[i].second;
            if (const auto& focus = phases->focus) {
                GuardSystem([&] { return systems_[i].first; }, "focus", [&] { focus(hasFocus); });
            }
        }
    }
}

void World::Quit() {
    if (quitRequested_) {
        return;
    }
    quitRequested_ = true;
    for (Component* component : FindObjectsOfType<Component>()) {
        if (component->live_) {
            Guard(*component, "OnApplicationQuit", [&] { component->OnApplicationQuit(); });
        }
    }
    RunSystems(&Phases::quit, "quit");
}

void World::Destroy(GameObject* object) {
    if (object != nullptr && !object->IsDestroyed()) {
        objectsToDestroy_.emplace_back(object);
    }
}

void World::Destroy(Component* component) {
    if (component != nullptr && !component->IsDestroyed()) {
        componentsToDestroy_.emplace_back(component);
    }
}

void World::ProcessDestroys() {
    // A destroy hook may ask for more destroys; they are handled in the same pass.
    while (!objectsToDestroy_.empty() || !componentsToDestroy_.empty()) {
        auto components = std::move(componentsToDestroy_);
        componentsToDestroy_.clear();
        for (auto& handle : components) {
            if (Component* component = handle.get()) {
                DestroyComponentNow(*component);
            }
        }
        auto objects = std::move(objectsToDestroy_);
        objectsToDestroy_.clear();
        for (auto& handle : objects) {
            if (GameObject* object = handle.get()) {
                DestroyImmediate(object);
            }
        }
    }
}

void World::DestroyComponentNow(Component& component) {
    GoDormant(component);
    if (component.awakened_) {
        Guard(component, "OnDestroy", [&component] { component.OnDestroy(); });
    }
    scheduler_.StopAllOwnedBy(&component);
    scheduler_.CancelInvoke(&component, {});
    component.destroyed_ = true;
}

namespace {
// Appends a copy of `items` to `stack` and takes it off again at the end of the scope.
template <typename T>
class StackRun {
  public:
    StackRun(std::vector<T>& stack, const std::vector<T>& items)
        : stack_(stack), first_(stack.size()) {
        stack_.insert(stack_.end(), items.begin(), items.end());
        last_ = stack_.size();
    }
    ~StackRun() { stack_.resize(first_); }
    StackRun(const StackRun&) = delete;
    StackRun& operator=(const StackRun&) = delete;

    // By index: a nested run may grow the stack meanwhile.
    template <typename F>
    void ForEach(F&& visit) const {
        for (size_t i = first_; i < last_; ++i) {
            visit(*stack_[i]);
        }
    }

  private:
    std::vector<T>& stack_;
    size_t first_;
    size_t last_ = 0;
};
}  // namespace

void World::DestroyNow(GameObject& object) {
    StackRun children(dyingChildren_, object.children());
    children.ForEach([this](GameObject& child) { DestroyNow(child); });
    StackRun components(dyingComponents_, object.components());
    components.ForEach([this](Component& component) { GoDormant(component); });
    components.ForEach([this](Component& component) { DestroyComponentNow(component); });
    object.destroyed_ = true;
}

void World::DestroyImmediate(GameObject* object) {
    if (object == nullptr || object->IsDestroyed()) {
        return;
    }
    auto keepAlive = std::static_pointer_cast<GameObject>(object->shared_from_this());
    DestroyNow(*object);
    if (object->parent_ != nullptr || object->scene_ != nullptr) {
        object->DetachFromParent();
    }
    if (partWalks_ > 0) {
        destroyedDuringWalks_.push_back(std::move(keepAlive));
    }
}

GameObject* World::Find(const std::string& name, bool includeInactive) const {
    GameObject* found = nullptr;
    AnyObject(
        [&](GameObject& object) {
            found = object.name() == name ? &object : nullptr;
            return found != nullptr;
        },
        includeInactive);
    return found;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    GameObject* found = nullptr;
    AnyObject(
        [&](GameObject& object) {
            found = object.CompareTag(tag) ? &object : nullptr;
            return found != nullptr;
        },
        false);
    return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> found;
    ForEachObject(
        [&](GameObject& object) {
            if (object.CompareTag(tag)) {
                found.push_back(&object);
            }
        },
        false);
    return found;
}

void DontDestroyOnLoad(GameObject* object) {
    World::Instance().scenes().MarkSurvivor(object);
}

}  // namespace engine
