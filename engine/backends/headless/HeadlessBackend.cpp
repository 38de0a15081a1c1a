#include "engine/backends/headless/HeadlessBackend.h"

#include "engine/core/World.h"

namespace engine {

void HeadlessBackend::Frame(double seconds) {
    now_ += seconds;
    World::Instance().Frame(now_);
}

void HeadlessBackend::Run(double seconds, double frameSeconds) {
    // Counted in whole frames so that float drift never adds or drops one.
    long frames = static_cast<long>(seconds / frameSeconds + 0.5);
    for (long i = 0; i < frames; ++i) {
        Frame(frameSeconds);
    }
}

}  // namespace engine
