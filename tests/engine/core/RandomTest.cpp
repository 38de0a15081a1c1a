/*
 * Pins down the random numbers at three depths: the seeded global Random, the raw 64-bit
 * generator, and the mapping of raw bits onto int and float ranges. The mapping tests feed
 * UniformInt and UniformFloat scripted draws, so exact results and the number of draws used can be
 * checked. The others fix a seed first, which makes even the statistical test repeatable. Integer
 * ranges exclude their upper bound, while float ranges include it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/UniformRange.h"

namespace {

// Hands out the given raw draws in order and counts how many were taken.
struct ScriptedBits {
    std::vector<uint64_t> draws;
    size_t taken = 0;
    // Uses at(), so a mapping that takes more draws than the script holds throws instead of
    // reading past the end.
    uint64_t operator()() { return draws.at(taken++); }
};

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    // Mixes twenty shared draws with the first output of a fresh generator, so both the global
    // sequence and the seeding of new generators must repeat.
    auto draw = [] {
        std::vector<uint64_t> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(static_cast<uint64_t>(engine::Random::Range(1, 7)));
        }
        values.push_back(engine::Random::NewGenerator().NextBits());
        return values;
    };
    engine::Random::SetSeed(42);
    auto first = draw();
    engine::Random::SetSeed(42);
    EXPECT_EQ(draw(), first);
    engine::Random::SetSeed(43);
    EXPECT_NE(draw(), first);
}

TEST(RandomTest, FreshGeneratorsDifferFromEachOtherAndRepeatUnderTheSameSeed) {
    engine::Random::SetSeed(9);
    uint64_t first = engine::Random::NewGenerator().NextBits();
    uint64_t second = engine::Random::NewGenerator().NextBits();
    // Two generators made under one global seed must not start alike, so making one has to move
    // the global state on.
    EXPECT_NE(first, second);
    engine::Random::SetSeed(9);
    EXPECT_EQ(engine::Random::NewGenerator().NextBits(), first);
}

// The generator must be the standard's 64-bit Mersenne Twister, whose output the standard fixes:
// its 10000th number from the default seed is given there.
TEST(RandomTest, TheGeneratorIsTheStandardsSixtyFourBitMersenneTwister) {
    engine::RandomGenerator generator(5489u);
    uint64_t bits = 0;
    for (int i = 0; i < 10000; ++i) {
        bits = generator.NextBits();
    }
    EXPECT_EQ(bits, 9981545732273789042ull);
}

TEST(RandomTest, RangesStayInsideTheirBounds) {
    engine::Random::SetSeed(7);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        int value = engine::Random::Range(1, 7);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 6);
        sawMin |= value == 1;
        sawMax |= value == 6;
        float real = engine::Random::Range(-1.0f, 1.0f);
        ASSERT_GE(real, -1.0f);
        ASSERT_LE(real, 1.0f);
    }
    // Each end has a chance of 1 in 6 per draw, so missing one in 2000 draws is practically
    // impossible.
    EXPECT_TRUE(sawMin && sawMax);
    EXPECT_EQ(engine::Random::Range(3, 3), 3);
    EXPECT_EQ(engine::Random::Range(2.5f, 2.5f), 2.5f);
}

// An accepted draw gives min + draw mod span. For 1 to 6 the accepted draws end at 2^64 - 5, which
// is UINT64_MAX - 4 and has remainder 5, giving 6. UINT64_MAX and UINT64_MAX - 3 lie in the
// cut-off block, so the script moves on to 8, whose remainder 2 gives 3 after three draws. Without
// the rejection, the low remainders would turn up slightly too often.
TEST(UniformIntTest, MapsRawDrawsAndRejectsTheIncompleteLastBlock) {
    // 2^64 mod 6 = 4: the four largest draws are rejected for six values.
    struct Case {
        const char* what;
        std::vector<uint64_t> draws;
        int min, maxExclusive;
        int expected;
        size_t drawsTaken;
    };
    const Case cases[] = {
        {"lowest draw gives min", {0}, 1, 7, 1, 1},
        {"draw 5 gives the last value", {5}, 1, 7, 6, 1},
        {"draws wrap by the span", {6}, 1, 7, 1, 1},
        {"largest draw kept below the block", {UINT64_MAX - 4}, 1, 7, 6, 1},
        {"largest draws are rejected", {UINT64_MAX, UINT64_MAX - 3, 8}, 1, 7, 3, 3},
        {"three values reject only the largest draw", {UINT64_MAX, 4}, 0, 3, 1, 2},
        {"a power of two rejects nothing", {UINT64_MAX}, 0, 8, 7, 1},
        {"negative ranges", {2}, -5, -2, -3, 1},
        {"the whole int range", {0, UINT64_MAX - 1}, INT_MIN, INT_MAX, INT_MIN, 1},
        {"an empty range draws nothing", {}, 3, 3, 3, 0},
        {"a reversed range draws nothing", {}, 5, 2, 5, 0},
    };
    for (const Case& c : cases) {
        ScriptedBits bits{c.draws};
        EXPECT_EQ(engine::UniformInt(bits, c.min, c.maxExclusive), c.expected) << c.what;
        EXPECT_EQ(bits.taken, c.drawsTaken) << c.what;
    }
}

// Just the top 24 bits matter: 2^40 - 1 sets the 40 bits below them and still yields min. The
// widest range needs care because FLT_MAX - (-FLT_MAX) overflows a float, yet both ends must come
// out finite and exact. Empty and reversed ranges give min.
TEST(UniformFloatTest, BothEndsAreReachedFromTheTopBits) {
    struct Case {
        const char* what;
        uint64_t draw;
        float min, max;
        float expected;
    };
    const Case cases[] = {
        {"lowest draw gives min", 0, -1.0f, 1.0f, -1.0f},
        {"highest draw gives max", UINT64_MAX, -1.0f, 1.0f, 1.0f},
        {"bits below the top 24 do not count", (uint64_t{1} << 40) - 1, 2.0f, 3.0f, 2.0f},
        {"highest draw over the widest range", UINT64_MAX, -FLT_MAX, FLT_MAX, FLT_MAX},
        {"lowest draw over the widest range", 0, -FLT_MAX, FLT_MAX, -FLT_MAX},
        {"an empty range", UINT64_MAX, 2.5f, 2.5f, 2.5f},
        {"a reversed range", UINT64_MAX, 2.5f, 1.0f, 2.5f},
    };
    for (const Case& c : cases) {
        ScriptedBits bits{{c.draw}};
        EXPECT_EQ(engine::UniformFloat(bits, c.min, c.max), c.expected) << c.what;
    }
    ScriptedBits middle{{uint64_t{1} << 63}};
    EXPECT_NEAR(engine::UniformFloat(middle, 0.0f, 1.0f), 0.5f, 1e-6f);
}

// Chi-square of observed counts against equal expected counts.
template <size_t N>
double ChiSquare(const std::array<int, N>& counts, int draws) {
    // Every bin is expected to hold draws / N. With 100000 draws in 10 bins that is 10000, and a
    // bin holding 10100 adds 100 * 100 / 10000 = 1 to the sum.
    double expected = static_cast<double>(draws) / N;
    double sum = 0.0;
    for (int count : counts) {
        sum += (count - expected) * (count - expected) / expected;
    }
    return sum;
}

TEST(UniformFloatTest, TenthsOfTheUnitRangeAreEquallyLikely) {
    constexpr int kDraws = 100000;
    engine::RandomGenerator generator(20261224);
    std::array<int, 10> counts{};
    for (int i = 0; i < kDraws; ++i) {
        float value = generator.Range(0.0f, 1.0f);
        // The value can be exactly 1.0, which would give index 10, so it is folded into the last
        // bin.
        ++counts[std::min(9, static_cast<int>(value * 10.0f))];
    }
    // The 0.999 quantile of chi-square with 9 degrees of freedom.
    EXPECT_LT(ChiSquare(counts, kDraws), 27.877);
}

}  // namespace
