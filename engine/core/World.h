#pragma once

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class GameObject;

// The running world: scenes, clocks, routines and the frame loop. One per process; tests reset it.
class World {
  public:
    // Asked everywhere, many times a frame: inline, with the lookup of the first call kept.
    static World& Instance() { return current_ != nullptr ? *current_ : FirstInstance(); }
    // Destroys everything and starts a fresh world (clocks at zero, no scenes, systems kept).
    static void Reset();

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& time() { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    SceneManager& scenes() { return scenes_; }

    // One frame at real time `now` (seconds since start).
    void Frame(double now);

    // Systems outside the core join the frame through these phases.
    struct Phases {
        std::function<void()> input;
        std::function<void()> tweens;
        std::function<void()> endOfFrame;
        std::function<void(bool hasFocus)> focus;
        std::function<void()> quit;
        // Runs after Reset has made a fresh world, so a system can drop its per-world state.
        std::function<void()> reset;
        // Flags a system may keep up to date, one for each phase of every frame: while it reads
        // false the phase has nothing to do and is passed over for the cost of reading it.
        // Without one the phase always runs.
        struct Work {
            const bool* input = nullptr;
            const bool* tweens = nullptr;
            const bool* endOfFrame = nullptr;
        } work;
    };
    // Adds a system; phases run in the order systems were added. Systems outlive Reset.
    void AddSystem(const std::string& name, Phases phases);

    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);

    // Application signals: delivered during the next frame's input phase.
    void QueueFocusChange(bool hasFocus) { pendingFocus_.push_back(hasFocus); }
    // Runs the quit hooks now and asks the loop to stop.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    // Searches over active objects of the loaded scenes in hierarchy order.
    GameObject* Find(const std::string& name, bool includeInactive = false) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Visits every object the searches look at; the visitor must leave the hierarchy as it is.
    template <class Visit>
    void ForEachObject(Visit&& visit, bool includeInactive) const {
        AnyObject(
            [&](GameObject& object) {
                visit(object);
                return false;
            },
            includeInactive);
    }

    // Called by GameObject and Component as the hierarchy changes.
    void OnComponentAttached(Component& component);
    // Brings the root and the parts under it whose own flags are on to `nowActive`: their kept
    // activeInHierarchy, then their hooks.
    void RefreshActivation(GameObject& root, bool nowActive);
    void OnComponentEnabledChanged(Component& component);
    void OnPhasesIdleChanged(Component& component, unsigned wasIdle);
    // While positive, new components are not woken until EndDeferredWake.
    void BeginDeferredWake() { ++deferredWake_; }
    void EndDeferredWake(GameObject& root);
    void EndDeferredWake(std::span<const std::shared_ptr<GameObject>> roots);
    size_t PerFrameComponentCount() const;

    // Runs `hook` on the component, logging an exception as an error naming the object.
    // A template, not a std::function: it wraps every hook call of every frame.
    template <class Hook>
    static void Guard(const Component& component, const char* hookName, Hook&& hook) {
        try {
            hook();
        } catch (const std::exception& error) {
            ReportHookFailure(component, hookName, error.what());
        } catch (...) {
            ReportHookFailure(component, hookName, nullptr);
        }
    }
    static void ReportHookFailure(const Component& component, const char* hookName,
                                  const char* what);

  private:
    static World& FirstInstance();
    // Whether `holds` is true of an object of the loaded scenes (in hierarchy order, destroyed
    // ones skipped); it stops at the first.
    template <class Test>
    bool AnyObject(Test&& holds, bool includeInactive) const;
    // Runs `visit` on each part listed from `first` on that is not destroyed, then takes them
    // off the list.
    template <class Visit>
    void VisitListedParts(size_t first, Visit&& visit);
    void Wake(Component& component);
    void GoLive(Component& component);
    void GoDormant(Component& component);
    void RunPendingStarts();
    void RunFrame(double now);
    void RunFixedSteps();
    // One of the phases every frame runs, with the systems that take part in it listed (by
    // index into systems_, with their work and its flag) whenever the systems change.
    struct SystemRun {
        // Never none: a system without a flag for the phase has one that always reads true.
        const bool* hasWork = nullptr;
        size_t index = 0;
        const std::function<void()>* run = nullptr;
    };
    struct FramePhase {
        std::function<void()> Phases::*phase;
        const bool* Phases::Work::*hasWork;
        const char* name;
        std::vector<SystemRun> runs;
    };
    void ListFramePhases();
    // Runs the phase's systems that have work; one with none costs a look at its flag.
    void RunFramePhase(const FramePhase& framePhase);
    // Runs the phase of the system listed at `index`, guarded; true when it changed the systems,
    // in which case the rest of the pass has run over them as they are now.
    bool RunSystem(const FramePhase& framePhase, const SystemRun& system);
    void RunSystems(std::function<void()> Phases::*phase, const char* phaseName);
    void RunSystemsFrom(size_t first, std::function<void()> Phases::*phase, const char* phaseName);
    void EndSystemPass();
    // The hook is a template argument, so that each call is a plain virtual call.
    template <void (Component::*Hook)()>
    void RunPhase(std::vector<Component*>& list, const char* hookName);
    template <void (Component::*Hook)()>
    void RunPass(std::vector<Component*>& list, const char* hookName);
    std::vector<Component*>& ListOf(unsigned phase);
    void JoinPhases(Component& component, unsigned phases);
    void LeavePhases(Component& component, unsigned phases);
    void DeliverFocusChanges();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void ProcessDestroys();
    void TearDown();

    Time time_;
    Scheduler scheduler_;
    SceneManager scenes_;
    uint64_t nextCreationOrder_ = 1;
    int deferredWake_ = 0;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Component*> fixedUpdates_;
    std::vector<Component*> updates_;
    std::vector<Component*> lateUpdates_;
    // The phase list being run and the number of its pass; passes are numbered across phases.
    const std::vector<Component*>* runningList_ = nullptr;
    uint64_t runningPass_ = 0;
    // The parts activation changes and deferred wakes go through, each one's above those of
    // the changes whose hooks led to it. Plain pointers: while a walk over them is under way,
    // what is destroyed at once is kept, not freed, until the last walk is over, so a listed
    // part is always there to tell whether it was destroyed.
    std::vector<Component*> listedParts_;
    int partWalks_ = 0;
    std::vector<std::shared_ptr<GameObject>> destroyedDuringWalks_;
    std::vector<Ref<GameObject>> objectsToDestroy_;
    std::vector<Ref<Component>> componentsToDestroy_;
    // The children and components of the objects being destroyed now, each object's run above
    // those of the objects whose destruction led to it: hooks may change the lists they came from.
    std::vector<std::shared_ptr<GameObject>> dyingChildren_;
    std::vector<std::shared_ptr<Component>> dyingComponents_;
    std::vector<bool> pendingFocus_;
    bool quitRequested_ = false;
    std::vector<std::pair<std::string, std::shared_ptr<const Phases>>> systems_;
    // The world Instance answers with; set on first use and by Reset.
    static World* current_;
    // Passes over the systems under way (a phase may run a frame's systems again, as in tests),
    // and the phases replaced meanwhile.
    int systemPasses_ = 0;
    std::vector<std::shared_ptr<const Phases>> retiredSystems_;
    std::array<FramePhase, 3> framePhases_{
        {{&Phases::input, &Phases::Work::input, "input", {}},
         {&Phases::tweens, &Phases::Work::tweens, "tweens", {}},
         {&Phases::endOfFrame, &Phases::Work::endOfFrame, "end-of-frame", {}}}};
    // Counts the changes of the systems, so that a pass notices one made while it runs.
    uint64_t systemsChanged_ = 0;
};

template <class Test>
bool World::AnyObject(Test&& holds, bool includeInactive) const {
    return scenes_.AnyLoadedScene([&](const Scene& scene) {
        for (const auto& root : scene.roots()) {
            if (root->AnyInHierarchy(
                    [&](GameObject& object) { return !object.IsDestroyed() && holds(object); },
                    includeInactive)) {
                return true;
            }
        }
        return false;
    });
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    AnyObject(
        [&](GameObject& object) {
            found = object.GetComponent<T>();
            return found != nullptr;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    ForEachObject([&](GameObject& object) { object.AppendComponents(found); }, includeInactive);
    return found;
}

// Short forms used throughout the game.
inline GameObject* Find(const std::string& name) {
    return World::Instance().Find(name);
}
inline void Destroy(GameObject* object) {
    World::Instance().Destroy(object);
}
inline void Destroy(Component* component) {
    World::Instance().Destroy(component);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Instance().FindObjectOfType<T>(includeInactive);
}
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
