/*
 * Holds started routines in a list sorted by id and delayed calls in another, and runs those due
 * when the frame loop asks. Start runs a routine up to its first wait; that wait's await_suspend
 * reaches Suspend or SuspendUntil, which note on the entry in resuming_ what it waits for, and a
 * later pass hands it back to Resume. Counts of waiters and earliest due times let the header's
 * inline checks skip a pass, so code that begins or ends a wait must keep them in step. Resumed
 * code may start or stop routines, so passes carry ids across it.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/core/BlockPool.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

Scheduler::~Scheduler() {
    for (auto& entry : routines_) {
        // top is the frame the scheduler owns; when a nested routine is waiting, leaf points to
        // that inner frame, which belongs to the Routine object being awaited.
        entry->top.destroy();
    }
}

Scheduler::Routines::const_iterator Scheduler::Locate(uint64_t id) const {
    auto at =
        std::lower_bound(routines_.begin(), routines_.end(), id,
                         [](const auto& entry, uint64_t wanted) { return entry->id < wanted; });
    // lower_bound lands on the next larger id when this one has ended: among 3, 5 and 8, a search
    // for 4 stops at 5, so the ids must be compared.
    return at != routines_.end() && (*at)->id == id ? at : routines_.end();
}

Scheduler::Entry* Scheduler::Find(uint64_t id) const {
    auto at = Locate(id);
    return at != routines_.end() ? at->get() : nullptr;
}

Scheduler& Scheduler::Current() {
    return World::Instance().scheduler();
}

inline Scheduler::Entry& Scheduler::Suspending(coro::coroutine_handle<> leaf) {
    if (resuming_ == nullptr) {
        throw std::logic_error("a routine waited without being started by StartCoroutine");
    }
    Entry& entry = *resuming_;
    // In a nested wait this is the innermost frame, so Resume goes on exactly there, and the end
    // of each inner routine passes control up through its continuation.
    entry.leaf = leaf;
    entry.suspendedOnFrame = time_.frame;
    return entry;
}

inline void Scheduler::Suspend(coro::coroutine_handle<> leaf, WaitKind kind, double seconds) {
    Entry& entry = Suspending(leaf);
    entry.waitKind = kind;
    if (kind == WaitKind::Scaled) {
        entry.resumeAt = time_.scaledNow + seconds;
        // With scaledNow at 10.0 and a wait of 0.5, resumeAt is 10.5; unless the earliest end
        // comes down to it, MayResumeAny could skip the frame on which it is due.
        earliestScaled_ = std::min(earliestScaled_, entry.resumeAt);
    } else if (kind == WaitKind::Real) {
        entry.resumeAt = time_.pacedRealNow + seconds;
        earliestReal_ = std::min(earliestReal_, entry.resumeAt);
    } else if (kind == WaitKind::Fixed) {
        entry.suspendedOnFixedStep = time_.fixedStep;
        ++fixedStepWaiters_;
    } else {
        entry.waitsEveryFrame = true;
        ++everyFrameWaiters_;
    }
    // The condition of an earlier wait goes now, as the next wait begins.
    if (entry.condition) {
        entry.condition = nullptr;
    }
}

// The waits, here beside Current and Suspend so that registering with the scheduler costs no
// call.
void NextFrame::await_suspend(coro::coroutine_handle<> waiting) const {
    Scheduler::Current().Suspend(waiting, WaitKind::Frames);
}

void Seconds::await_suspend(coro::coroutine_handle<> waiting) const {
    Scheduler::Current().Suspend(waiting, WaitKind::Scaled, seconds);
}

void RealSeconds::await_suspend(coro::coroutine_handle<> waiting) const {
    Scheduler::Current().Suspend(waiting, WaitKind::Real, seconds);
}

void FixedStep::await_suspend(coro::coroutine_handle<> waiting) const {
    Scheduler::Current().Suspend(waiting, WaitKind::Fixed);
}

void Until::await_suspend(coro::coroutine_handle<> waiting) const {
    Scheduler::Current().SuspendUntil(waiting, predicate);
}

CoroutineHandle Scheduler::Start(Component& owner, Routine routine) {
    if (!routine.valid()) {
        return {};
    }
    // A refused routine still belongs to the parameter, whose destructor frees the frame; its body
    // has not begun, as a routine starts suspended.
    if (!owner.gameObject().activeInHierarchy()) {
        LogWarning(
            "Coroutine couldn't be started because the object '" + owner.name() + "' is inactive",
            &owner);
        return {};
    }
    std::unique_ptr<Entry> entry;
    if (spareEntries_.empty()) {
        entry = std::make_unique<Entry>();
    } else {
        entry = std::move(spareEntries_.back());
        spareEntries_.pop_back();
    }
    entry->id = nextId_++;
    entry->owner = &owner;
    entry->ownerKey = &owner;
    entry->top = routine.Release();
    entry->leaf = entry->top;
    Entry& started = *entry;
    // Ids only grow, so appending keeps the list sorted for Locate. The reference taken above
    // stays good when the list grows, as entries are allocated one by one.
    routines_.push_back(std::move(entry));
    // Copied before Resume: a routine that ends without waiting has its entry reset by Finish, and
    // the caller then holds an id that IsRunning no longer finds.
    CoroutineHandle handle{started.id};
    Resume(started);
    return handle;
}

void Scheduler::StopWaitingEveryFrame(Entry& entry) {
    if (entry.waitsEveryFrame) {
        entry.waitsEveryFrame = false;
        --everyFrameWaiters_;
    }
}

// Inline in the passes that call it: it runs for every resume.
inline void Scheduler::Resume(Entry& entry) {
    coro::coroutine_handle<> leaf = std::exchange(entry.leaf, {});
    StopWaitingEveryFrame(entry);
    if (entry.waitKind == WaitKind::Fixed) {
        --fixedStepWaiters_;
        entry.waitKind = WaitKind::Frames;
    }
    entry.running = true;
    // Kept so that a routine started from within another registers its waits on its own entry,
    // after which the outer one is current again.
    entry.resumedWithin = std::exchange(resuming_, &entry);
    leaf.resume();
    resuming_ = entry.resumedWithin;
    entry.running = false;
    if (entry.top.done() || entry.stopRequested) {
        Retire(entry);
    }
}

void Scheduler::Retire(Entry& entry) {
    if (entry.top.done()) {
        if (auto error = entry.top.promise().error) {
            LogError("Exception in routine of '" + ContextName(entry.owner.get()) +
                         "': " + Describe(error),
                     entry.owner.get());
        }
    }
    Finish(entry.id);
}

void Scheduler::Finish(uint64_t id) {
    auto at = Locate(id);
    if (at == routines_.end()) {
        return;
    }
    // Taken out of the list before the frame is destroyed, as destructors of the routine's locals
    // may call back and start or stop others.
    auto entry = std::move(routines_[static_cast<size_t>(at - routines_.begin())]);
    routines_.erase(at);
    // Stopped at its wait, so Resume did not take it off the count; a leftover count would keep
    // the pass running on every fixed step.
    if (entry->leaf && entry->waitKind == WaitKind::Fixed) {
        --fixedStepWaiters_;
    }
    StopWaitingEveryFrame(*entry);
    entry->top.destroy();
    // Made anew in place for a later routine, which costs less than assigning a fresh one.
    std::destroy_at(entry.get());
    std::construct_at(entry.get());
    spareEntries_.push_back(std::move(entry));
}

void Scheduler::Stop(CoroutineHandle handle) {
    Entry* entry = Find(handle.id);
    if (entry == nullptr) {
        return;
    }
    if (entry->running) {
        // A frame may be destroyed only while suspended, so a routine that stops itself, or is
        // stopped by code it calls, goes on to its next wait or its end, where Resume retires it.
        entry->stopRequested = true;
    } else {
        Finish(handle.id);
    }
}

void Scheduler::StopEachOwnedBy(const Component* owner) {
    // Stopping one can run code that starts or stops others: their ids are taken first.
    std::vector<uint64_t> owned;
    for (const auto& entry : routines_) {
        // Compared by address, since the owner Ref reads as none once the owner is destroyed and
        // would match nothing.
        if (entry->ownerKey == owner) {
            owned.push_back(entry->id);
        }
    }
    for (uint64_t id : owned) {
        Stop({id});
    }
}

void Scheduler::SuspendUntil(coro::coroutine_handle<> leaf, std::function<bool()> condition) {
    Entry& entry = Suspending(leaf);
    entry.waitKind = WaitKind::Condition;
    entry.condition = std::move(condition);
    entry.waitsEveryFrame = true;
    ++everyFrameWaiters_;
}

inline bool Scheduler::IsDue(const Entry& entry) const {
    // The frame test makes a zero-length wait begun on frame 7 due on frame 8 at the soonest, even
    // though its resumeAt has already come.
    if (!entry.leaf || entry.running || time_.frame <= entry.suspendedOnFrame) {
        return false;
    }
    switch (entry.waitKind) {
        case WaitKind::Frames:
            return true;
        case WaitKind::Scaled:
            return time_.scaledNow + kTimeTolerance >= entry.resumeAt;
        case WaitKind::Real:
            return time_.pacedRealNow + kTimeTolerance >= entry.resumeAt;
        case WaitKind::Fixed:
            return false;
        case WaitKind::Condition:
            return ConditionHolds(entry);
    }
    return false;
}

void Scheduler::ResumeWaitersOfTheStep() {
    std::vector<uint64_t>& waiting = fixedWaiters_;
    waiting.clear();
    // A wait begun during step 12 is due from step 13. Ids are gathered first because resuming one
    // routine may change the list.
    for (const auto& entry : routines_) {
        if (entry->leaf && !entry->running && entry->waitKind == WaitKind::Fixed &&
            time_.fixedStep > entry->suspendedOnFixedStep) {
            waiting.push_back(entry->id);
        }
    }
    for (uint64_t id : waiting) {
        if (Entry* entry = Find(id); entry != nullptr && entry->leaf) {
            Resume(*entry);
        }
    }
}

void Scheduler::ResumeDueRoutines() {
    // The routines there were when the pass began, in starting order; those started during it
    // wait for the next. Running one may finish or start others, so after each the walk finds
    // its place again by id.
    // The earliest ends are worked out again as the pass goes: from the waits it leaves as they
    // are, and through Suspend from those begun during it. One that ends during the pass may
    // leave them early, which costs a look on a frame, never a missed resume.
    earliestScaled_ = earliestReal_ = std::numeric_limits<double>::infinity();
    uint64_t last = routines_.empty() ? 0 : routines_.back()->id;
    for (size_t at = 0; at < routines_.size() && routines_[at]->id <= last;) {
        Entry& entry = *routines_[at];
        uint64_t id = entry.id;
        if (!entry.owner) {
            Finish(id);
        } else if (IsDue(entry)) {
            Resume(entry);
        } else if (entry.leaf) {
            NoteTimedWait(entry.waitKind, entry.resumeAt);
        }
        // With ids 2, 5 and 7 and 5 just ended, index 1 now holds 7, so the search for the first
        // id above 5 yields 1 and 7 is not skipped.
        at = at < routines_.size() && routines_[at]->id == id ? at + 1 : PositionAfter(id);
    }
}

void Scheduler::NoteTimedWait(WaitKind kind, double resumeAt) {
    if (kind == WaitKind::Scaled) {
        earliestScaled_ = std::min(earliestScaled_, resumeAt);
    } else if (kind == WaitKind::Real) {
        earliestReal_ = std::min(earliestReal_, resumeAt);
    }
}

bool Scheduler::ConditionHolds(const Entry& entry) const {
    // A condition that throws counts as not met, so the routine keeps waiting and is asked again
    // next frame.
    try {
        return entry.condition && entry.condition();
    } catch (const std::exception& error) {
        LogError(std::string("Exception in a routine's wait condition: ") + error.what(),
                 entry.owner.get());
    }
    return false;
}

size_t Scheduler::PositionAfter(uint64_t id) const {
    return static_cast<size_t>(
        std::upper_bound(routines_.begin(), routines_.end(), id,
                         [](uint64_t wanted, const auto& entry) { return wanted < entry->id; }) -
        routines_.begin());
}

void Scheduler::Invoke(Component& owner, std::function<void()> call, double seconds,
                       std::string name, double repeatSeconds) {
    auto delayed = std::allocate_shared<DelayedCall>(PoolAllocator<DelayedCall>());
    delayed->owner = &owner;
    delayed->ownerKey = &owner;
    delayed->call = std::move(call);
    delayed->name = std::move(name);
    delayed->dueAt = time_.scaledNow + std::max(0.0, seconds);
    delayed->repeatSeconds = repeatSeconds;
    delayed->scheduledOnFrame = time_.frame;
    earliestScaledCall_ = std::min(earliestScaledCall_, delayed->dueAt);
    calls_.push_back(std::move(delayed));
}

void Scheduler::InvokeAfterFixedSteps(Component& owner, std::function<void()> call, int steps,
                                      std::string name) {
    auto delayed = std::allocate_shared<DelayedCall>(PoolAllocator<DelayedCall>());
    delayed->owner = &owner;
    delayed->ownerKey = &owner;
    delayed->call = std::move(call);
    delayed->name = std::move(name);
    // At step 40, 3 steps give 43, while 0 or less gives 41: the current step is never chosen.
    uint64_t dueStep = time_.fixedStep + static_cast<uint64_t>(std::max(steps, 1));
    delayed->dueAt = static_cast<double>(dueStep);
    delayed->onFixedSteps = true;
    delayed->scheduledOnFrame = time_.frame;
    earliestFixedStepCall_ = std::min(earliestFixedStepCall_, dueStep);
    calls_.push_back(std::move(delayed));
}

void Scheduler::CancelInvoke(const Component* owner, const std::string& name) {
    auto matches = [&](const std::shared_ptr<DelayedCall>& delayed) {
        return delayed->ownerKey == owner && (name.empty() || delayed->name == name);
    };
    // Calls already taken for firing are flagged, not erased, because FireDueCalls is walking that
    // list; this lets one call cancel another due on the same frame.
    for (auto& delayed : firing_) {
        delayed->cancelled = delayed->cancelled || matches(delayed);
    }
    std::erase_if(calls_, matches);
}

bool Scheduler::IsInvoking(const Component* owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const auto& delayed) {
        return delayed->ownerKey == owner && (name.empty() || delayed->name == name);
    });
}

double Scheduler::EarliestDue(bool onFixedSteps) const {
    double earliest = std::numeric_limits<double>::infinity();
    for (const auto& delayed : calls_) {
        if (delayed->onFixedSteps == onFixedSteps) {
            earliest = std::min(earliest, delayed->dueAt);
        }
    }
    return earliest;
}

void Scheduler::RunDueCalls() {
    // Calls whose owner went without cancelling them are dropped as the calls are looked over.
    std::erase_if(calls_, [](const auto& delayed) { return !delayed->owner; });
    FireDueCalls([this](const DelayedCall& delayed) {
        return !delayed.onFixedSteps && time_.frame > delayed.scheduledOnFrame &&
               time_.scaledNow + kTimeTolerance >= delayed.dueAt;
    });
    earliestScaledCall_ = EarliestDue(false);
}

void Scheduler::FireDueFixedStepCalls() {
    FireDueCalls([this](const DelayedCall& delayed) {
        return delayed.onFixedSteps && static_cast<double>(time_.fixedStep) >= delayed.dueAt;
    });
    double earliest = EarliestDue(true);
    // Infinity means no such call is left; converting it to an integer would be undefined, hence
    // the largest step number.
    earliestFixedStepCall_ = std::isinf(earliest) ? std::numeric_limits<uint64_t>::max()
                                                  : static_cast<uint64_t>(earliest);
}

template <class IsDueNow>
void Scheduler::FireDueCalls(IsDueNow&& isDueNow) {
    // Neither caller runs inside the other, so nothing is firing yet. The due calls are taken
    // in list order: one-shot calls leave the list before they run, repeating ones stay and
    // move on to their next time.
    auto kept = calls_.begin();
    for (auto& delayed : calls_) {
        if (!isDueNow(*delayed)) {
            KeepAt(kept, delayed);
        } else if (delayed->repeatSeconds > 0.0) {
            // Counted from the due time, so lateness does not build up: due at 2.0 every 0.5 and
            // run at 2.1, it is next due at 2.5. After a long frame it fires once per pass until
            // it has caught up.
            delayed->dueAt += delayed->repeatSeconds;
            firing_.push_back(delayed);
            KeepAt(kept, delayed);
        } else {
            firing_.push_back(std::move(delayed));
        }
    }
    // Of A, B and C with B a one-shot call that is due, C has moved to index 1 and the emptied
    // last slot is dropped.
    calls_.erase(kept, calls_.end());
    for (auto& delayed : firing_) {
        Component* owner = delayed->owner.get();
        // Checked just before each call, as an earlier one may have destroyed this owner or
        // cancelled this call.
        if (owner != nullptr && !delayed->cancelled) {
            World::Guard(*owner, "Invoke", delayed->call);
        }
    }
    firing_.clear();
}

void Scheduler::KeepAt(Calls::iterator& kept, std::shared_ptr<DelayedCall>& delayed) {
    if (&*kept != &delayed) {
        *kept = std::move(delayed);
    }
    ++kept;
}

}  // namespace engine
