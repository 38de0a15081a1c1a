#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

class Component;

// What a suspended routine waits for.
enum class WaitKind { Frames, Scaled, Real, Fixed, Condition };

// Identifies a started routine; StopCoroutine takes it.
struct CoroutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const CoroutineHandle&) const = default;
};

// Runs routines and delayed calls for the components that own them.
class Scheduler {
  public:
    // Waits and calls are due this close before their time, against drift.
    static constexpr double kTimeTolerance = 1e-9;

    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The scheduler of the running world; waits register with it.
    static Scheduler& Current();

    CoroutineHandle Start(Component& owner, Routine routine);
    void Stop(CoroutineHandle handle);
    // Inline, as most owners that are deactivated or destroyed have no routine running.
    void StopAllOwnedBy(const Component* owner) {
        if (std::any_of(routines_.begin(), routines_.end(),
                        [owner](const auto& entry) { return entry->ownerKey == owner; })) {
            StopEachOwnedBy(owner);
        }
    }
    bool IsRunning(CoroutineHandle handle) const { return Find(handle.id) != nullptr; }
    size_t RunningCount() const { return routines_.size(); }

    void Invoke(Component& owner, std::function<void()> call, double seconds, std::string name,
                double repeatSeconds = -1.0);
    void InvokeAfterFixedSteps(Component& owner, std::function<void()> call, int steps,
                               std::string name);
    void CancelInvoke(const Component* owner, const std::string& name);
    bool IsInvoking(const Component* owner, const std::string& name) const;

    // Called by the frame loop.
    // These two run every fixed step, so they return at once, inline, when nothing can be due.
    void RunDueFixedStepCalls() {
        if (time_.fixedStep >= earliestFixedStepCall_) {
            FireDueFixedStepCalls();
        }
    }
    void ResumeFixedStepWaiters() {
        if (fixedStepWaiters_ != 0) {
            ResumeWaitersOfTheStep();
        }
    }
    // The first fixed step that may have a call due or a routine to resume: the steps before
    // it have none. While a routine waits for a step, any step may.
    uint64_t FirstFixedStepWithWork() const {
        return fixedStepWaiters_ == 0 ? earliestFixedStepCall_ : 0;
    }
    // Runs every frame, so it returns at once, inline, when nothing can be due.
    void ResumeDue() {
        if (MayResumeAny()) {
            ResumeDueRoutines();
        }
        if (time_.scaledNow + kTimeTolerance >= earliestScaledCall_) {
            RunDueCalls();
        }
    }

  private:
    // The waits register the routine being resumed as it suspends on them.
    friend struct NextFrame;
    friend struct Seconds;
    friend struct RealSeconds;
    friend struct FixedStep;
    friend struct Until;
    // For a frame, for a fixed step, or for `seconds` of scaled or real time; inline where the
    // waits are.
    void Suspend(coro::coroutine_handle<> leaf, WaitKind kind, double seconds = 0.0);
    void SuspendUntil(coro::coroutine_handle<> leaf, std::function<bool()> condition);

    struct Entry {
        uint64_t id = 0;
        Ref<Component> owner;
        const Component* ownerKey = nullptr;
        Routine::Handle top;
        coro::coroutine_handle<> leaf;
        std::function<bool()> condition;
        double resumeAt = 0.0;
        uint64_t suspendedOnFrame = 0;
        uint64_t suspendedOnFixedStep = 0;
        // The routine that was being resumed when this one was, while this one runs.
        Entry* resumedWithin = nullptr;
        WaitKind waitKind = WaitKind::Frames;
        bool running = false;
        bool stopRequested = false;
        // Counted among the waits that are looked at every frame.
        bool waitsEveryFrame = false;
    };
    struct DelayedCall {
        Ref<Component> owner;
        const Component* ownerKey = nullptr;
        std::function<void()> call;
        std::string name;
        // Scaled seconds, or for a call counted in fixed steps the number of its step.
        double dueAt = 0.0;
        double repeatSeconds = -1.0;
        uint64_t scheduledOnFrame = 0;
        bool onFixedSteps = false;
        bool cancelled = false;
    };

    using Routines = std::vector<std::unique_ptr<Entry>>;
    Routines::const_iterator Locate(uint64_t id) const;
    Entry* Find(uint64_t id) const;
    bool IsDue(const Entry& entry) const;
    // Whether the wait's condition holds; an exception from it is logged as an error (and then
    // it does not).
    bool ConditionHolds(const Entry& entry) const;
    // The routine being resumed, which is suspending on `leaf`.
    Entry& Suspending(coro::coroutine_handle<> leaf);
    // Whether a routine may be due this frame: one waits for a frame or a condition, or the
    // earliest end of a timed wait has come.
    bool MayResumeAny() const {
        return everyFrameWaiters_ != 0 || time_.scaledNow + kTimeTolerance >= earliestScaled_ ||
               time_.pacedRealNow + kTimeTolerance >= earliestReal_;
    }
    void ResumeDueRoutines();
    void StopEachOwnedBy(const Component* owner);
    // Brings the earliest end of the kind's timed waits forward to `resumeAt` if it is sooner.
    void NoteTimedWait(WaitKind kind, double resumeAt);
    void StopWaitingEveryFrame(Entry& entry);
    // The index of the first routine started after the one with `id`.
    size_t PositionAfter(uint64_t id) const;
    void FireDueFixedStepCalls();
    void ResumeWaitersOfTheStep();
    void Resume(Entry& entry);
    // Ends a routine that ran to its end, or was stopped while it ran; logs what it threw.
    void Retire(Entry& entry);
    void Finish(uint64_t id);
    void RunDueCalls();
    // The earliest time at which a call of the kind may be due: no sooner, maybe later.
    double EarliestDue(bool onFixedSteps) const;
    template <class IsDueNow>
    void FireDueCalls(IsDueNow&& isDueNow);
    using Calls = std::vector<std::shared_ptr<DelayedCall>>;
    // Moves `delayed` down to `kept`, the next place of the calls that stay, unless it is there.
    static void KeepAt(Calls::iterator& kept, std::shared_ptr<DelayedCall>& delayed);

    const Time& time_;
    uint64_t nextId_ = 1;
    // In order of their ids, that is of starting.
    Routines routines_;
    // Entries of ended routines, for the next ones.
    std::vector<std::unique_ptr<Entry>> spareEntries_;
    // Routines waiting for a fixed step.
    size_t fixedStepWaiters_ = 0;
    // Routines waiting for a frame or a condition, and no timed wait ends before these (scaled,
    // paced real seconds).
    size_t everyFrameWaiters_ = 0;
    double earliestScaled_ = std::numeric_limits<double>::infinity();
    double earliestReal_ = std::numeric_limits<double>::infinity();
    Calls calls_;
    // No call of the kind is due before these (scaled seconds, fixed step number, never while
    // no call counts fixed steps); the passes over the calls start only then.
    double earliestScaledCall_ = 0.0;
    uint64_t earliestFixedStepCall_ = std::numeric_limits<uint64_t>::max();
    // The calls of the step or frame being run, kept to spare an allocation each time.
    Calls firing_;
    // The routine being resumed, innermost first through Entry::resumedWithin.
    Entry* resuming_ = nullptr;
    // Kept between fixed steps to spare allocations.
    std::vector<uint64_t> fixedWaiters_;
};

}  // namespace engine
