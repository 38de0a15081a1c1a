/*
 * Checks the ways the game freezes and resumes through the global time scale, where 0 is frozen
 * and 1 is normal speed. SetPause runs as a coroutine that writes 0, waits and writes 1, while an
 * active SettingPauseAfterEachFrame writes 0 again late in the frame. PauseState is separate from
 * the scale: it keeps a static flag and an action to run on continuing.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/core/Time.h"
#include "game/scenes/Pause.h"
#include "game/scenes/PauseState.h"
#include "game/scenes/SettingPauseAfterEachFrame.h"
#include "game/scenes/SettingTimeScale.h"

using engine::GameObject;
using engine::Time;

namespace {

class PauseTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        pause = GameObject::Create("Pause")->AddComponent<game::Pause>();
    }
    game::Pause* pause = nullptr;
};

TEST_F(PauseTest, SetPauseFreezesForItsDelayInRealTime) {
    pause->StartCoroutine(pause->SetPause(1.0f));
    // The coroutine runs up to its first wait as soon as it is started, so the scale is 0 before
    // any frame has passed.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // 0.9 s and then 1.1 s in total bracket the 1 s delay. The wait has to count real time,
    // because game time stands still at scale 0.
    RunSeconds(0.9);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    RunSeconds(0.2);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(PauseTest, WithTheSwitchOffTheFreezeEndsOnTheNextFrame) {
    // The switch shortens only the wait: the scale still drops to 0 first, even with a delay of 1
    // s.
    game::Pause::ShouldPauseWorkNow = false;
    pause->StartCoroutine(pause->SetPause(1.0f));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Frame();
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(PauseTest, OverlappingFreezesEachEndWithOne) {
    pause->StartCoroutine(pause->SetPause(1.0f));
    RunSeconds(0.5);
    pause->StartCoroutine(pause->SetPause(1.0f));
    // The first freeze spans 0 to 1.0 s and the second 0.5 to 1.5 s. At 1.1 s the first has
    // written 1 although the second has 0.4 s left; freezes are not counted.
    RunSeconds(0.6);
    EXPECT_EQ(Time::timeScale(), 1.0f) << "the first freeze's end lifts the second one";
    // Frozen by hand so that the second freeze's end, at 1.5 s, becomes visible by 1.6 s.
    Time::SetTimeScale(0.0f);
    RunSeconds(0.5);
    EXPECT_EQ(Time::timeScale(), 1.0f) << "the second freeze sets 1 again when it ends";
}

TEST_F(PauseTest, AnActivePausePanelRefreezesAfterTheFramesUpdates) {
    class Observer : public engine::Component {
      public:
        // The |= keeps the flag set once a single frame has shown the scale at 1.
        void LateUpdate() override { sawUnfrozen |= Time::timeScale() == 1.0f; }
        bool sawUnfrozen = false;
    };
    // Created before the panel, so its late update runs first in each frame.
    auto* observer = GameObject::Create("Observer")->AddComponent<Observer>();
    GameObject* panel = GameObject::Create("PausePanel");
    panel->AddComponent<game::SettingPauseAfterEachFrame>();
    pause->StartCoroutine(pause->SetPause(0.1f));
    Frame();
    RunSeconds(0.2);
    EXPECT_TRUE(observer->sawUnfrozen) << "the freeze's end is seen during the frame";
    EXPECT_EQ(Time::timeScale(), 0.0f) << "and the panel freezes again after it";

    panel->SetActive(false);
    // With the panel inactive nobody writes 0 any more, so a scale set by hand survives the frame.
    Time::SetTimeScale(1.0f);
    Frame();
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(PauseTest, ContinuingRunsTheDeferredActionOnce) {
    int runs = 0;
    game::PauseState::SetIsPaused(true);
    game::PauseState::AfterContinuing = [&runs] { ++runs; };
    game::PauseState::SetIsPaused(true);
    EXPECT_EQ(runs, 0) << "writing true runs nothing";
    game::PauseState::SetIsPaused(false);
    // The action was cleared when it ran, so writing false again finds nothing to run and the
    // count stays at 1.
    game::PauseState::SetIsPaused(false);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(game::PauseState::AfterContinuing);
}

TEST_F(PauseTest, ANewPauseStateComponentResetsTheFlag) {
    game::PauseState::SetIsPaused(true);
    // The flag is static and would otherwise carry over from an earlier scene; creating the
    // component is enough to clear it, without a frame.
    GameObject::Create("State")->AddComponent<game::PauseState>();
    EXPECT_FALSE(game::PauseState::IsPaused());
}

TEST_F(PauseTest, ASceneHoldingSettingTimeScaleStartsUnfrozen) {
    Time::SetTimeScale(0.0f);
    auto* setter = GameObject::Create("TimeScale")->AddComponent<game::SettingTimeScale>();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    setter->SetTimeScale(0.5f);
    EXPECT_EQ(Time::timeScale(), 0.5f);
}

}  // namespace
