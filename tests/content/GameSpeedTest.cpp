/*
 * Checks that the game speed changes how long a match takes but not how it goes, and that the
 * chosen speed is kept. Whole matches are compared by their event traces and by the backend's
 * clock. The other tests follow the stored setting through the settings button, a pause and a
 * change of scene, where the world's pace and the time scale are read as two separate values.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "MatchSceneFixture.h"
#include "content/simulation/MatchDriver.h"
#include "engine/canvas/Input.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/SettingsStore.h"
#include "game/core/TraceEvent.h"
#include "game/scenes/GameSpeed.h"
#include "game/scenes/Pause.h"

namespace {

using content::SeatKind;
using game::GameSpeed;

class GameSpeedTest : public testing_support::MatchSceneFixture {
  protected:
    // What one match leaves behind for comparison: each event as JSON text, in order, and the time
    // that passed on the backend's clock.
    struct Played {
        std::vector<std::string> trace;
        double clockSeconds = 0.0;
    };

    // A seeded bots' match at a stored speed, with the freezes a player sees.
    Played PlayAt(GameSpeed::Level level, uint64_t seed) {
        // Speed and seed are both set before the seats are filled and play begins, so two calls
        // with one seed differ in speed alone.
        GameSpeed::Store(level);
        engine::Random::SetSeed(seed);
        content::SeatTheMatch({SeatKind::Bot, SeatKind::Smart, SeatKind::Bot});
        Played played;
        content::MatchDriver driver(backend, [&played](const game::TraceEvent& event) {
            played.trace.push_back(event.ToJson().dump());
        });
        const double start = backend.now();
        EXPECT_TRUE(driver.Play(36000.0));
        played.clockSeconds = backend.now() - start;
        return played;
    }

    // A tap, and the frame that handles it.
    void Tap(const std::string& name) {
        engine::GameObject* object = engine::Find(name);
        ASSERT_NE(object, nullptr) << name;
        engine::Input::TapObject(*object);
        Frame();
    }
};

TEST_F(GameSpeedTest, AFasterSpeedPlaysTheSameMatch) {
    // The freezes stay on, so that the measured times include them.
    game::Pause::ShouldPauseWorkNow = true;
    Played normal = PlayAt(GameSpeed::Normal, 11);
    Played fastest = PlayAt(GameSpeed::Fastest, 11);

    ASSERT_FALSE(normal.trace.empty());
    // Whole event texts are compared, so the trace may hold nothing that depends on the speed,
    // such as a clock reading.
    EXPECT_EQ(fastest.trace, normal.trace);
    EXPECT_LT(fastest.clockSeconds, normal.clockSeconds);
}

TEST_F(GameSpeedTest, TheSettingsButtonStepsThroughTheSpeedsAndKeepsTheChoice) {
    engine::SceneManager::LoadScene("Menu");
    Frame();
    Tap("SettingsButton");
    EXPECT_TRUE(engine::Find("SpeedNormalText"));
    EXPECT_FALSE(engine::Find("SpeedFastText"));

    // Three presses go once round: from Normal to Fast, to Fastest and back to Normal.
    const std::vector<std::pair<const char*, GameSpeed::Level>> steps = {
        {"SpeedFastText", GameSpeed::Fast},
        {"SpeedFastestText", GameSpeed::Fastest},
        {"SpeedNormalText", GameSpeed::Normal}};
    for (const auto& [label, level] : steps) {
        Tap("GameSpeedButton");
        EXPECT_TRUE(engine::Find(label)) << label;
        EXPECT_EQ(GameSpeed::Stored(), level);
        // Reads the raw setting too, so the test also ties the stored number to the level's own
        // value.
        EXPECT_EQ(engine::SettingsStore::Instance().GetInt(GameSpeed::kKey), level);
    }
}

TEST_F(GameSpeedTest, TheMatchRunsAtTheStoredSpeedThroughAPauseAndTheMenuAtItsOwn) {
    GameSpeed::Store(GameSpeed::Fastest);
    LoadGameScene({SeatKind::Human, SeatKind::Human});
    StartTheMatch();
    EXPECT_FLOAT_EQ(engine::Time::worldPace(), 4.0f);

    Tap("PauseButton");
    ASSERT_TRUE(engine::Find("PausePanel"));
    Frame();
    // A pause brings the time scale to 0 and leaves the world's pace alone, which is why the speed
    // need not be set again on Continue.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "paused";
    Tap("Continue");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::worldPace(), 4.0f) << "the speed outlasts the pause";

    engine::SceneManager::LoadScene("Menu");
    Frame();
    EXPECT_FLOAT_EQ(engine::Time::worldPace(), 1.0f) << "the menu runs at the clock's pace";
}

TEST_F(GameSpeedTest, AStoredSpeedOutsideTheChoicesReadsAsNormal) {
    for (int stored : {-1, 3, 1000}) {
        // Written straight to the settings to get past GameSpeed::Store: a negative number, one
        // just outside the choices and one far off.
        engine::SettingsStore::Instance().SetInt(GameSpeed::kKey, stored);
        EXPECT_EQ(GameSpeed::Stored(), GameSpeed::Normal) << stored;
    }
}

}  // namespace
