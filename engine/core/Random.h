#pragma once

#include <cstdint>

#include "engine/core/RandomGenerator.h"

namespace engine {

// Uniform random numbers, all derived from one process seed (random unless set).
class Random {
  public:
    static void SetSeed(uint64_t seed);
    static uint64_t Seed();
    // An integer in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // A float in [min, max], both ends included.
    static float Range(float min, float max);
    // A fresh generator, seeded from the process seed and a running count.
    static RandomGenerator NewGenerator();
};

}  // namespace engine
