/*
 * Runs punch and move tweens through simulated frames and compares the icon's transform, the
 * callback counters and the number of tweens left with what is expected. The fixture tests share
 * one icon: they start a tween on it, advance time with Frame or RunSeconds, then read it back.
 * They cover loops, early completion, frozen time, a destroyed target and tweens started from
 * callbacks. The last test needs no world, since it samples the punch curve directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "engine/tween/Tweens.h"

using engine::GameObject;
using engine::Tween;
using engine::Tweens;
using engine::Vec2;

namespace {

class TweenTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        icon = GameObject::Create("Icon");
        // The rest scale is 1.5 and not 1, so a punch that ended at 1 instead of the scale it
        // began from would fail.
        icon->transform().SetLocalScale({1.5f, 1.5f});
    }
    Vec2 scale() const { return icon->transform().localScale(); }

    GameObject* icon = nullptr;
};

TEST_F(TweenTest, PunchSwingsAroundRestAndEndsExactlyAtRest) {
    int completions = 0;
    Tweens::PunchScale(*icon, {0.3f, 0.3f}, 0.5f, 2, 1.0f).OnComplete([&] { ++completions; });
    float highest = 0.0f, lowest = 10.0f;
    // These frames cover 20 x 0.02 = 0.4 s of the 0.5 s punch. The 0.2 s run afterwards passes its
    // end, so the exact comparison sees the final value.
    for (int i = 0; i < 20; ++i) {
        Frame(0.02);
        highest = std::max(highest, scale().x);
        lowest = std::min(lowest, scale().x);
    }
    EXPECT_GT(highest, 1.6f);  // swings out …
    EXPECT_LT(lowest, 1.45f);  // … and past rest with full elasticity
    RunSeconds(0.2);
    EXPECT_EQ(scale(), (Vec2{1.5f, 1.5f}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ElasticityZeroNeverSwingsPastRest) {
    Tweens::PunchRotation(*icon, 30.0f, 1.0f, 4, 0.0f);
    for (int i = 0; i < 60; ++i) {
        Frame(0.02);
        EXPECT_GE(icon->transform().localRotation(), 0.0f);
    }
    EXPECT_EQ(icon->transform().localRotation(), 0.0f);
}

TEST_F(TweenTest, LoopsRunTheirCountAndEachRestartsFromTheStart) {
    int starts = 0, completions = 0;
    Tween move = Tweens::LocalMove(*icon, {100, 0}, 0.5f)
                     .SetLoops(3)
                     .OnStart([&] { ++starts; })
                     .OnComplete([&] { ++completions; });
    Frame();  // starts, at the start value
    EXPECT_EQ(starts, 1);
    // About 0.6 s in, the first 0.5 s loop is done and the second is some 0.1 s old, so x has
    // dropped back from 100. The further second passes the total of 3 x 0.5 = 1.5 s.
    RunSeconds(0.6, 0.02);
    EXPECT_EQ(move.completedLoops(), 1);
    EXPECT_LT(icon->transform().localPosition().x, 50.0f);  // back near the start
    RunSeconds(1.0, 0.02);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(icon->transform().localPosition(), (Vec2{100, 0}));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CompleteEndsEveryTweenOfTheTargetAtOnce) {
    int completions = 0;
    // With 1000 loops this punch is far from its end when Complete is called. Its callback must
    // still run once for the whole tween, not once for each loop.
    Tweens::PunchScale(*icon, {0.3f, 0.3f}, 0.5f, 2).SetLoops(1000).OnComplete([&] {
        ++completions;
    });
    Tweens::PunchRotation(*icon, 20.0f, 0.5f, 2).SetLoops(-1);
    GameObject* other = GameObject::Create("Other");
    Tween untouched = Tweens::PunchScale(*other, {1, 1}, 1.0f);
    RunSeconds(0.13);
    EXPECT_NE(scale(), (Vec2{1.5f, 1.5f}));

    EXPECT_EQ(Tweens::Complete(*icon), 2);
    EXPECT_EQ(scale(), (Vec2{1.5f, 1.5f}));
    EXPECT_EQ(icon->transform().localRotation(), 0.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::CountOf(*icon), 0);
    EXPECT_TRUE(untouched.IsActive());
}

TEST_F(TweenTest, ATweenStartedWhileTheTargetIsCompletedRunsOn) {
    // The completion of the punch starts a move on the same target: that one is not completed.
    Tweens::PunchScale(*icon, {0.3f, 0.3f}, 0.5f).OnComplete([this] {
        Tweens::LocalMove(*icon, {100, 0}, 0.5f);
    });
    Frame();
    EXPECT_EQ(Tweens::Complete(*icon), 1);
    EXPECT_EQ(Tweens::CountOf(*icon), 1);
    // This is half of the 0.5 s move, so x lies strictly between start and target only if the move
    // was neither completed nor dropped.
    RunSeconds(0.25, 0.05);
    EXPECT_GT(icon->transform().localPosition().x, 0.0f);
    EXPECT_LT(icon->transform().localPosition().x, 100.0f);
    EXPECT_EQ(Tweens::Kill(*icon), 1);
    EXPECT_EQ(Tweens::CountOf(*icon), 0);
}

TEST_F(TweenTest, CompletingAMoveBeforeItStartedRunsStartThenEnds) {
    std::vector<std::string> calls;
    Tweens::LocalMove(*icon, {0, 0}, 1.0f)
        .OnStart([&] { calls.push_back("start"); })
        .OnComplete([&] { calls.push_back("complete"); });
    // No frame has run since the tween was created, so the icon gets from here to (0, 0) only if
    // Complete writes the end value itself.
    icon->transform().SetLocalPosition({40, 40});
    Tweens::Complete(*icon);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
    EXPECT_EQ(icon->transform().localPosition(), (Vec2{0, 0}));
}

TEST_F(TweenTest, TimeScaleZeroFreezesAndADestroyedTargetEndsSilently) {
    int completions = 0;
    Tween move = Tweens::LocalMove(*icon, {100, 0}, 1.0f).OnComplete([&] { ++completions; });
    RunSeconds(0.5);
    float reached = icon->transform().localPosition().x;
    engine::Time::SetTimeScale(0.0f);
    RunSeconds(2.0);
    EXPECT_EQ(icon->transform().localPosition().x, reached);
    EXPECT_TRUE(move.IsActive());

    // Time has to run again before the destroy is judged: at scale 0 the move could not complete
    // anyway. The 2 s exceed the 0.5 s it had left.
    engine::Time::SetTimeScale(1.0f);
    engine::Destroy(icon);
    RunSeconds(2.0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(LogEntries().empty());
}

TEST_F(TweenTest, StartCallbackCanStartAnotherTweenOnTheSameTarget) {
    // A token's step: a move whose start launches a punch of the same length.
    Tweens::LocalMove(*icon, {0, 0}, 0.2f).OnStart([this] {
        Tweens::PunchScale(*icon, {0.3f, 0.3f}, 0.2f, 0, 1.0f);
    });
    Frame();
    EXPECT_EQ(Tweens::CountOf(*icon), 2);
    RunSeconds(0.5);
    EXPECT_EQ(Tweens::CountOf(*icon), 0);
    EXPECT_EQ(scale(), (Vec2{1.5f, 1.5f}));
}

TEST(PunchCurveTest, StartsAndEndsAtZeroWithTheGivenSwings) {
    struct Case {
        int vibrato;
        int signChanges;
    };
    // The curve changes sign twice for each unit of vibrato: 2 gives 4 changes and 10 gives 20,
    // while 0 gives one swing that stays positive.
    for (Case c : {Case{0, 0}, Case{2, 4}, Case{10, 20}}) {
        SCOPED_TRACE(c.vibrato);
        EXPECT_EQ(engine::PunchOffset(0.0f, c.vibrato, 1.0f), 0.0f);
        EXPECT_EQ(engine::PunchOffset(1.0f, c.vibrato, 1.0f), 0.0f);
        int changes = 0;
        // Samples run from 0.001 to 0.999, because the offset is exactly 0 at both ends and would
        // count as an extra change there.
        float previous = engine::PunchOffset(0.001f, c.vibrato, 1.0f);
        EXPECT_GT(previous, 0.0f);
        for (int i = 2; i < 1000; ++i) {
            float value = engine::PunchOffset(static_cast<float>(i) / 1000.0f, c.vibrato, 1.0f);
            changes += (value > 0.0f) != (previous > 0.0f) ? 1 : 0;
            previous = value;
        }
        EXPECT_EQ(changes, c.signChanges);
    }
}

}  // namespace
