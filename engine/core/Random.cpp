/*
 * Keeps one process-wide seed, the shared generator behind both Range calls, and a count from
 * which separate generators are seeded.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

namespace {
struct RandomState {
    // Declared before the generator, whose initialiser reads it.
    uint64_t seed = std::random_device{}();
    RandomGenerator generator{seed};
    uint64_t generatorsHandedOut = 0;
};
RandomState& State() {
    static RandomState state;
    return state;
}

// SplitMix64's finaliser: nearby inputs (a seed and a count) give unrelated seeds.
uint64_t Mix(uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}
}  // namespace

void Random::SetSeed(uint64_t seed) {
    State().seed = seed;
    State().generator = RandomGenerator(seed);
    // Restarting the count makes NewGenerator repeat the same series of generators after the same
    // seed.
    State().generatorsHandedOut = 0;
}

uint64_t Random::Seed() {
    return State().seed;
}

int Random::Range(int min, int maxExclusive) {
    return State().generator.Range(min, maxExclusive);
}

float Random::Range(float min, float max) {
    return State().generator.Range(min, max);
}

RandomGenerator Random::NewGenerator() {
    // Draws nothing from the shared generator, so handing out generators leaves the Range sequence
    // unchanged.
    return RandomGenerator(Mix(State().seed ^ Mix(++State().generatorsHandedOut)));
}

}  // namespace engine
