#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace game {

// The process-wide paused flag with one deferred action that runs when play continues.
class PauseState : public engine::Component {
  public:
    static bool IsPaused() { return _isPaused; }
    // Stores the flag; writing false then runs the pending action once and clears it.
    static void SetIsPaused(bool paused);
    static inline std::function<void()> AfterContinuing;

    void Awake() override { SetIsPaused(false); }

  private:
    static inline bool _isPaused = false;
};

}  // namespace game
