/*
 * Checks the values a die can show, first straight from the number source and then through a
 * running dice controller. Both routes reseed the same engine-wide generator before drawing, so a
 * seed fixes the whole run of values that follows. The direct tests look at range, evenness and
 * repeatability. The fixture-based test throws the die again and again and reads the values its
 * listener heard.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "DiceFixture.h"
#include "engine/core/Random.h"
#include "game/dice/DiceController.h"
#include "game/dice/NewDice.h"

namespace dice_tests {
namespace {

constexpr int kFaces = 6;

// Seeding happens once per call, not once per value, so two calls with equal arguments must return
// equal lists.
std::vector<int32_t> Draw(uint64_t seed, int count) {
    engine::Random::SetSeed(seed);
    std::vector<int32_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(game::NewDice::DrawValue(kFaces));
    }
    return values;
}

TEST(DiceValue, EveryFaceOccursAboutOneTimeInSix) {
    constexpr int kDraws = 100000;
    std::array<int, kFaces> counts{};
    for (int32_t value : Draw(20240611, kDraws)) {
        // These two checks end the test before a value outside 1 to 6 could index past the six
        // counters.
        ASSERT_GE(value, 1);
        ASSERT_LE(value, kFaces);
        ++counts[value - 1];
    }
    // 100000 / 6 gives about 16666.7 expected hits a face. The division is done in double so the
    // fraction is kept.
    double expected = static_cast<double>(kDraws) / kFaces;
    double chiSquare = 0.0;
    for (int count : counts) {
        chiSquare += (count - expected) * (count - expected) / expected;
    }
    // The 0.999 quantile of chi-square with 5 degrees of freedom.
    EXPECT_LT(chiSquare, 20.515) << "counts: " << counts[0] << " " << counts[1] << " " << counts[2]
                                 << " " << counts[3] << " " << counts[4] << " " << counts[5];
}

TEST(DiceValue, SameSeedGivesTheSameThrowsAndAnotherSeedOthers) {
    std::vector<int32_t> first = Draw(42, 100);
    EXPECT_EQ(Draw(42, 100), first);
    EXPECT_NE(Draw(43, 100), first);
}

class DiceValueThroughTheDieTest : public DiceFixture {
  protected:
    std::vector<int32_t> ThrowSeveralTimes(uint64_t seed, size_t throws) {
        engine::Random::SetSeed(seed);
        // Announcements from an earlier run are dropped, because the wait below counts from one:
        // throw i is done when i + 1 have been heard.
        listener->heard.clear();
        std::vector<int32_t> values;
        for (size_t i = 0; i < throws; ++i) {
            controller->Emulate(false);
            EXPECT_TRUE(RunUntilAnnounced(i + 1, 0.02));
        }
        for (const auto& announcement : listener->heard) {
            values.push_back(announcement.value);
        }
        return values;
    }
};

// Each throw draws afresh: a die that made the same fresh generator every time would repeat one
// face forever.
TEST_F(DiceValueThroughTheDieTest, ThrowsVaryAndRepeatUnderTheSameSeed) {
    UsePictures(1, 1, 0.02f);
    std::vector<int32_t> values = ThrowSeveralTimes(7, 12);
    ASSERT_EQ(values.size(), 12u);
    EXPECT_NE(std::count(values.begin(), values.end(), values.front()), 12);
    EXPECT_EQ(ThrowSeveralTimes(7, 12), values);
}

}  // namespace
}  // namespace dice_tests
