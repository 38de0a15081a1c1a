#pragma once

#include "engine/core/World.h"

namespace engine {

// Runs the world's frames on a fake clock: no window, no sound device, no waiting. The clock is
// the world's own real time, so every backend of a process carries on where the last one stopped.
class HeadlessBackend {
  public:
    static constexpr double kDefaultFrameSeconds = 1.0 / 60.0;

    // Both inline: a simulated match asks for them every frame.
    double now() const { return World::Instance().time().realNow; }
    // One frame, `seconds` of real time after the previous one.
    void Frame(double seconds = kDefaultFrameSeconds) {
        World& world = World::Instance();
        world.Frame(world.time().realNow + seconds);
    }
    // Frames of `frameSeconds` until `seconds` of real time have passed.
    void Run(double seconds, double frameSeconds = kDefaultFrameSeconds);
    // Frames until the predicate holds or `limitSeconds` have passed; true if it held.
    template <class Predicate>
    bool RunUntil(Predicate&& done, double limitSeconds,
                  double frameSeconds = kDefaultFrameSeconds) {
        double end = now() + limitSeconds;
        while (!done()) {
            if (now() >= end) {
                return false;
            }
            Frame(frameSeconds);
        }
        return true;
    }
};

}  // namespace engine
