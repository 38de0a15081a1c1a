#pragma once

#include <cstdint>
#include <random>

namespace engine {

// One stream of random numbers: the standard's 64-bit Mersenne Twister (its output is fixed by
// the standard) mapped to ranges by the engine itself (see UniformRange.h).
class RandomGenerator {
  public:
    explicit RandomGenerator(uint64_t seed) : engine_(seed) {}

    uint64_t NextBits() { return engine_(); }
    // An integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A float in [min, max], both ends included.
    float Range(float min, float max);

  private:
    std::mt19937_64 engine_;
};

}  // namespace engine
