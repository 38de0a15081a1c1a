#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenState.h"

namespace engine {

// Runs the tweens in the world's tween phase on scaled time. It joins the world on first use
// and forgets its tweens when the world is reset.
class TweenRunner {
  public:
    static TweenRunner& Get();

    void Add(std::shared_ptr<TweenState> tween) {
        tweens_.push_back(std::move(tween));
        hasTweens_ = true;
    }
    void Advance(float deltaTime);
    // Running tweens on the target.
    std::vector<std::shared_ptr<TweenState>> TweensOf(const GameObject& target) const;

    static void Complete(TweenState& tween);
    static void Kill(TweenState& tween) { tween.finished = true; }

  private:
    TweenRunner();
    static bool Begin(TweenState& tween);
    static void Step(TweenState& tween, float deltaTime);

    std::vector<std::shared_ptr<TweenState>> tweens_;
    // Whether the tween phase has work; the world passes over it while it has none.
    bool hasTweens_ = false;
};

}  // namespace engine
