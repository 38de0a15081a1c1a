#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// A failing callback is logged against the target; the other tweens go on.
void RunCallback(const std::function<void()>& callback, const GameObject* target,
                 const char* what) {
    if (!callback) {
        return;
    }
    try {
        callback();
    } catch (const std::exception& error) {
        LogError(std::string("Exception in tween ") + what + ": " + error.what(), target);
    } catch (...) {
        LogError(std::string("Unknown exception in tween ") + what, target);
    }
}

bool IsLastLoop(const TweenState& tween) {
    return tween.loops >= 0 && tween.completedLoops + 1 >= std::max(1, tween.loops);
}
}  // namespace

TweenRunner& TweenRunner::Get() {
    static TweenRunner runner;
    return runner;
}

TweenRunner::TweenRunner() {
    World::Phases phases;
    phases.tweens = [this] { Advance(Time::deltaTime()); };
    phases.reset = [this] {
        tweens_.clear();
        hasTweens_ = false;
    };
    phases.work.tweens = &hasTweens_;
    World::Instance().AddSystem("tweens", std::move(phases));
}

void TweenRunner::Advance(float deltaTime) {
    // By index, holding each tween while it steps, rather than a copy of the list every frame.
    // A callback may start new tweens, which begin at the next tween phase, so the pass stops at
    // those it began with; or drop them all (a world reset), which ends the pass.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
        std::shared_ptr<TweenState> tween = tweens_[i];
        if (tween->finished) {
            continue;
        }
        if (!tween->started) {
            Begin(*tween);
            continue;
        }
        Step(*tween, deltaTime);
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->finished || !tween->target; });
    hasTweens_ = !tweens_.empty();
}

std::vector<std::shared_ptr<TweenState>> TweenRunner::TweensOf(const GameObject& target) const {
    std::vector<std::shared_ptr<TweenState>> found;
    for (const auto& tween : tweens_) {
        if (!tween->finished && tween->target.get() == &target) {
            found.push_back(tween);
        }
    }
    return found;
}

bool TweenRunner::Begin(TweenState& tween) {
    GameObject* target = tween.target.get();
    if (target == nullptr) {
        tween.finished = true;
        return false;
    }
    tween.started = true;
    tween.from = tween.capture(*target);
    RunCallback(tween.onStart, target, "start");
    if (GameObject* still = tween.target.get(); still && !tween.finished) {
        tween.apply(*still, tween.from, 0.0f);
    }
    return !tween.finished;
}

void TweenRunner::Step(TweenState& tween, float deltaTime) {
    GameObject* target = tween.target.get();
    if (target == nullptr) {
        tween.finished = true;
        return;
    }
    tween.elapsed += deltaTime;
    // A loop of no length takes one tween phase.
    while (tween.elapsed >= tween.duration && !tween.finished) {
        if (IsLastLoop(tween)) {
            Complete(tween);
            return;
        }
        ++tween.completedLoops;
        tween.elapsed = tween.duration > 0.0f ? tween.elapsed - tween.duration : 0.0f;
        if (tween.duration <= 0.0f) {
            break;
        }
    }
    float progress = tween.duration > 0.0f ? tween.elapsed / tween.duration : 0.0f;
    tween.apply(*target, tween.from, Evaluate(tween.ease, progress));
}

void TweenRunner::Complete(TweenState& tween) {
    if (tween.finished) {
        return;
    }
    if (!tween.started && !Begin(tween)) {
        return;
    }
    GameObject* target = tween.target.get();
    tween.finished = true;
    if (target == nullptr) {
        return;
    }
    tween.apply(*target, tween.from, 1.0f);
    ++tween.completedLoops;
    RunCallback(tween.onComplete, target, "completion");
}

}  // namespace engine
