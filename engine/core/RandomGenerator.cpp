/*
 * Passes the stream's own engine to the shared range mapping, so each draw advances that stream.
 */
#include "engine/core/RandomGenerator.h"

#include "engine/core/UniformRange.h"

namespace engine {

int RandomGenerator::Range(int min, int maxExclusive) {
    return UniformInt(engine_, min, maxExclusive);
}

float RandomGenerator::Range(float min, float max) {
    return UniformFloat(engine_, min, max);
}

}  // namespace engine
