#pragma once

#include "engine/core/Component.h"

namespace game {

// Freezes play for a moment: time scale 0, a wait in real time, then time scale 1.
class Pause : public engine::Component {
  public:
    // The global switch of the short freezes; when false they last 0 seconds.
    static inline bool ShouldPauseWorkNow = true;

    // Started by the caller on one of its own components.
    engine::Routine SetPause(float delay);
};

}  // namespace game
