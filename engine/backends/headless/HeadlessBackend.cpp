#include "engine/backends/headless/HeadlessBackend.h"

#include "engine/core/World.h"

namespace engine {

double HeadlessBackend::now() const {
    return World::Instance().time().realNow;
}

void HeadlessBackend::Frame(double seconds) {
    World::Instance().Frame(now() + seconds);
}

void HeadlessBackend::Run(double seconds, double frameSeconds) {
    // Counted in whole frames so that float drift never adds or drops one.
    long frames = static_cast<long>(seconds / frameSeconds + 0.5);
    for (long i = 0; i < frames; ++i) {
        Frame(frameSeconds);
    }
}

}  // namespace engine
