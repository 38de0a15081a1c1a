#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>

namespace engine {

// Maps raw 64-bit generator output to ranges by arithmetic of our own, so one seed gives the same
// numbers with every compiler and standard library (their distributions differ).
template <class Bits>
concept RawBitSource = requires(Bits& next) {
    { next() } -> std::convertible_to<uint64_t>;
};

// An integer in [min, maxExclusive); min when the range is empty. Draws that fall in the
// incomplete last block of 2^64 are rejected, so every value is equally likely.
template <RawBitSource Bits>
int UniformInt(Bits& next, int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // 2^64 mod span, computed without a 65-bit number.
    uint64_t incomplete = (0 - span) % span;
    uint64_t limit = 0 - incomplete;  // 0 stands for 2^64: span divides it, nothing is rejected
    uint64_t bits = next();
    while (limit != 0 && bits >= limit) {
        bits = next();
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(bits % span));
}

// A float in [min, max], both ends included; min when max is not above it. The top 24 bits of
// one draw pick one of 2^24 evenly spaced points from min to max.
template <RawBitSource Bits>
float UniformFloat(Bits& next, float min, float max) {
    if (!(max > min)) {
        return min;
    }
    constexpr double kLastPoint = static_cast<double>((uint64_t{1} << 24) - 1);
    double fraction = static_cast<double>(static_cast<uint64_t>(next()) >> 40) / kLastPoint;
    double span = static_cast<double>(max) - static_cast<double>(min);
    auto value = static_cast<float>(static_cast<double>(min) + fraction * span);
    return std::clamp(value, min, max);
}

}  // namespace engine
