#pragma once

#include <SDL.h>

#include <cstdint>

namespace engine {

// The real clock of a windowed game, and its frame rate cap: after each frame it sleeps until
// the next one is due, so a game with little to do leaves the processor idle even where the
// display does not wait for vertical sync.
class FramePacer {
  public:
    static constexpr double kFramesPerSecond = 60.0;

    FramePacer();

    // Real seconds since the pacer was made.
    double Now() const;
    // Sleeps until the next frame is due; a frame that ran late starts the count afresh.
    void WaitForNextFrame();

  private:
    uint64_t start_;
    double nextFrame_ = 0.0;
};

}  // namespace engine
