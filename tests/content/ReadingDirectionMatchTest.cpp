/*
 * Plays the opening of a match between three bots from a fixed seed and records its trace events
 * and the die's position at each throw. One test plays it in English and in Arabic and demands
 * identical events; the other demands that the resting places vary in both languages.
 * PlayTheOpeningIn does the whole run and can be called repeatedly within a test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MatchSceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/EventManager.h"
#include "game/core/MatchTrace.h"
#include "game/dice/ChangingPositionOfTheDiceWhenThrowing.h"
#include "game/localisation/DeviceLanguageSource.h"

namespace {

using content::SeatKind;

constexpr uint64_t kSeed = 5;
constexpr size_t kTurns = 12;

// A seeded bot match begun in a language: what its trace tells, and where the die came to rest
// for each throw.
class ReadingDirectionMatchTest : public testing_support::MatchSceneFixture {
  protected:
    struct Opening {
        std::vector<std::string> events;
        std::vector<engine::Vec2> restingPlaces;
    };

    Opening PlayTheOpeningIn(game::DeviceLanguage language) {
        // A test plays several openings, so the fixture is rebuilt for each. The language and the
        // seed are set after that and before the scene loads, so every run draws from the same
        // start.
        TearDown();
        SetUp();
        game::DeviceLanguageSource::SetOverride(language);
        engine::Random::SetSeed(kSeed);
        LoadGameScene({SeatKind::Bot, SeatKind::Bot, SeatKind::Bot});
        opening_ = {};
        auto* trace = engine::GameObject::Create("MatchTrace")->AddComponent<game::MatchTrace>();
        // The trace object stays in the world after this method returns, so its sink writes to a
        // member and not to a local variable.
        trace->sink = [this](const game::TraceEvent& event) {
            opening_.events.push_back(event.ToJson().dump());
            if (event.kind == game::TraceEvent::Kind::Throw) {
                opening_.restingPlaces.push_back(Die().transform().position());
            }
        };
        StartTheMatch();
        EXPECT_TRUE(RunUntilTurnsDecided(kTurns, 120.0));
        return opening_;
    }

    static game::ChangingPositionOfTheDiceWhenThrowing& Die() {
        return *engine::FindObjectOfType<game::ChangingPositionOfTheDiceWhenThrowing>();
    }

  private:
    Opening opening_;
};

// The board is mirrored for right-to-left reading, the match must not be: the die's resting place
// is drawn from the same generator as its value.
TEST_F(ReadingDirectionMatchTest, OneSeedPlaysTheSameMatchInEitherReadingDirection) {
    Opening english = PlayTheOpeningIn(game::DeviceLanguage::English);
    Opening arabic = PlayTheOpeningIn(game::DeviceLanguage::Arabic);
    // Keeps two empty or cut-off traces from passing as equal.
    ASSERT_GE(english.events.size(), kTurns);
    EXPECT_EQ(arabic.events, english.events);
}

TEST_F(ReadingDirectionMatchTest, TheDieComesToRestAtAnotherPlaceEachThrowInEitherDirection) {
    for (game::DeviceLanguage language :
         {game::DeviceLanguage::English, game::DeviceLanguage::Arabic}) {
        SCOPED_TRACE(game::ToString(language));
        Opening opening = PlayTheOpeningIn(language);
        ASSERT_GE(opening.restingPlaces.size(), kTurns);
        std::set<float> across, up;
        for (engine::Vec2 place : opening.restingPlaces) {
            across.insert(place.x);
            up.insert(place.y);
        }
        // More than half must differ: of 12 throws, at least 7 distinct values on each axis. A few
        // repeats are allowed.
        EXPECT_GT(across.size(), opening.restingPlaces.size() / 2);
        EXPECT_GT(up.size(), opening.restingPlaces.size() / 2);
    }
}

}  // namespace
