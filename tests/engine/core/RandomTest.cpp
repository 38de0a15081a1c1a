#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"

namespace {

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    auto draw = [] {
        std::vector<int> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(engine::Random::Range(1, 7));
        }
        values.push_back(static_cast<int>(engine::Random::NewGenerator()()));
        return values;
    };
    engine::Random::SetSeed(42);
    auto first = draw();
    engine::Random::SetSeed(42);
    EXPECT_EQ(draw(), first);
    engine::Random::SetSeed(43);
    EXPECT_NE(draw(), first);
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
    EXPECT_TRUE(sawMin && sawMax);
    EXPECT_EQ(engine::Random::Range(3, 3), 3);
    EXPECT_EQ(engine::Random::Range(2.5f, 2.5f), 2.5f);
}

}  // namespace
