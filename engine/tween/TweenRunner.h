#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenState.h"

namespace engine {

// Runs the tweens in the world's tween phase on scaled time. It joins the world on first use
// and forgets its tweens when the world is reset.
class TweenRunner {
  public:
    // Inline: every tween made asks for it.
    static TweenRunner& Get() {
        static TweenRunner runner;
        return runner;
    }

    void Add(std::shared_ptr<TweenState> tween) {
        tweens_.push_back(std::move(tween));
        hasTweens_ = true;
    }
    void Advance(float deltaTime);
    // How many tweens on the target are running.
    int CountOf(const GameObject& target) const;
    // Hands each tween running on the target now to `act` (one that starts meanwhile waits);
    // returns how many there were.
    int ForEachOf(const GameObject& target, void (*act)(TweenState&));

    static void Complete(TweenState& tween);
    static void Kill(TweenState& tween) { tween.finished = true; }

  private:
    TweenRunner();
    static bool Begin(TweenState& tween);
    static void Step(TweenState& tween, float deltaTime);
    void Forget();

    std::vector<std::shared_ptr<TweenState>> tweens_;
    // Passes over the tweens under way, which hold them by plain pointers: tweens forgotten
    // meanwhile (a world reset from a callback) are kept until the last pass is over.
    int passes_ = 0;
    std::vector<std::shared_ptr<TweenState>> forgotten_;
    // Whether the tween phase has work; the world passes over it while it has none.
    bool hasTweens_ = false;
};

}  // namespace engine
