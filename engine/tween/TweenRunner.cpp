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

TweenRunner::TweenRunner() {
    World::Phases phases;
    phases.tweens = [this] { Advance(Time::deltaTime()); };
    phases.reset = [this] { Forget(); };
    phases.work.tweens = &hasTweens_;
    World::Instance().AddSystem("tweens", std::move(phases));
}

void TweenRunner::Forget() {
    if (passes_ > 0) {
        forgotten_.insert(forgotten_.end(), tweens_.begin(), tweens_.end());
    }
    tweens_.clear();
    hasTweens_ = false;
}

void TweenRunner::Advance(float deltaTime) {
    // By index, without a copy of the list: a callback may start new tweens, which begin at the
    // next tween phase, so the pass stops at those it began with; or forget them all (a world
    // reset), which ends the pass.
    ++passes_;
    size_t count = tweens_.size();
    for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
        TweenState& tween = *tweens_[i];
        if (tween.finished) {
            continue;
        }
        if (!tween.started) {
            Begin(tween);
            continue;
        }
        Step(tween, deltaTime);
    }
    // Only the outermost pass drops ended tweens: an inner one would move them under the
    // outer's index.
    if (passes_ == 1) {
        std::erase_if(tweens_, [](const auto& tween) { return tween->finished || !tween->target; });
        forgotten_.clear();
    }
    --passes_;
    hasTweens_ = !tweens_.empty();
}

int TweenRunner::CountOf(const GameObject& target) const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const auto& tween) {
        return !tween->finished && tween->target.get() == &target;
    }));
}

int TweenRunner::ForEachOf(const GameObject& target, void (*act)(TweenState&)) {
    // A tween that is finished now stays so, and `act` leaves finished tweens alone, so those
    // running at the start are the ones of the target among the tweens there are now.
    int running = CountOf(target);
    ++passes_;
    size_t count = tweens_.size();
    for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
        TweenState& tween = *tweens_[i];
        if (!tween.finished && tween.target.get() == &target) {
            act(tween);
        }
    }
    if (--passes_ == 0) {
        forgotten_.clear();
    }
    return running;
}

bool TweenRunner::Begin(TweenState& tween) {
    GameObject* target = tween.target.get();
    if (target == nullptr) {
        tween.finished = true;
        return false;
    }
    tween.started = true;
    tween.Capture(*target);
    RunCallback(tween.onStart, target, "start");
    if (GameObject* still = tween.target.get(); still && !tween.finished) {
        tween.Apply(*still, 0.0f);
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
    tween.Apply(*target, Evaluate(tween.ease, progress));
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
    tween.Apply(*target, 1.0f);
    ++tween.completedLoops;
    RunCallback(tween.onComplete, target, "completion");
}

}  // namespace engine
