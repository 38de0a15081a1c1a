#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace engine {

class GameObject;
struct TweenState;

// A handle to a running tween; copies refer to the same tween. Setters return the handle so
// they chain: Tweens::PunchScale(icon, {0.3f, 0.3f}, 0.5f, 2).SetLoops(1000).
// A tween starts at the first tween phase after its creation: it then reads its start value
// and runs OnStart. It advances on scaled time (time scale 0 freezes it). Each loop restarts
// from the start value. When all loops are done it sits at its end value and runs OnComplete.
// A tween whose target is destroyed ends silently.
class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    // Number of runs; −1 repeats for ever. Values below 1 other than −1 count as 1.
    Tween& SetLoops(int loops);
    Tween& SetEase(Ease ease);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    // Still running (not completed, killed or ended with its target).
    bool IsActive() const;
    int completedLoops() const;
    // Jumps to the end value and runs OnComplete (also for endless loops).
    void Complete();
    // Stops where it is, without OnComplete.
    void Kill();

  private:
    std::shared_ptr<TweenState> state_;
};

}  // namespace engine
