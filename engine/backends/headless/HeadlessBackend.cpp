#include "engine/backends/headless/HeadlessBackend.h"

namespace engine {

void HeadlessBackend::Run(double seconds, double frameSeconds) {
    // Counted in whole frames so that float drift never adds or drops one.
    long frames = static_cast<long>(seconds / frameSeconds + 0.5);
    for (long i = 0; i < frames; ++i) {
        Frame(frameSeconds);
    }
}

}  // namespace engine
