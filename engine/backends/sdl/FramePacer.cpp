/*
 * Measures time from its own construction and sleeps away what is left of each frame.
 */
#include "engine/backends/sdl/FramePacer.h"

namespace engine {

FramePacer::FramePacer() : start_(SDL_GetPerformanceCounter()) {}

double FramePacer::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void FramePacer::WaitForNextFrame() {
    constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
    double now = Now();
    nextFrame_ += kFrameSeconds;
    // Due at 1.000 but now 1.050: the next frame moves to 1.067 instead of several running without
    // a wait.
    if (nextFrame_ < now - kFrameSeconds) {
        nextFrame_ = now + kFrameSeconds;
    }
    double wait = nextFrame_ - now;
    if (wait > 0.0) {
        SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
}

}  // namespace engine
