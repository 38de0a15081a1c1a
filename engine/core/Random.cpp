#include "engine/core/Random.h"

#include <cmath>

namespace engine {

namespace {
struct RandomState {
    uint64_t seed = std::random_device{}();
    std::mt19937_64 engine{seed};
    uint64_t generatorsHandedOut = 0;
};
RandomState& State() {
    static RandomState state;
    return state;
}
}  // namespace

void Random::SetSeed(uint64_t seed) {
    State().seed = seed;
    State().engine.seed(seed);
    State().generatorsHandedOut = 0;
}

uint64_t Random::Seed() {
    return State().seed;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(State().engine);
}

float Random::Range(float min, float max) {
    if (max <= min) {
        return min;
    }
    // uniform_real_distribution excludes its upper end; nextafter puts `max` in range.
    return std::uniform_real_distribution<float>(min,
                                                 std::nextafter(max, max + 1.0f))(State().engine);
}

std::mt19937 Random::NewGenerator() {
    std::seed_seq sequence{static_cast<uint32_t>(State().seed),
                           static_cast<uint32_t>(State().seed >> 32),
                           static_cast<uint32_t>(++State().generatorsHandedOut)};
    return std::mt19937(sequence);
}

}  // namespace engine
