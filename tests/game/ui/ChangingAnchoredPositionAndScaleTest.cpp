/*
 * Checks an animation that moves and scales an element by stepping through a table of rows, each
 * giving an offset and a scale factor relative to the element's resting placement. The helper
 * builds the element inactive, with its resting placement and table set, and each test then
 * switches the cycle on and counts fixed steps. Timing, pausing, restarting and re-enabling are
 * judged by which row shows after a given number of ticks. The last test covers a second component
 * that stops several such animations together and hides buttons.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "game/scenes/PauseState.h"
#include "game/ui/ChangingAnchoredPositionAndScale.h"
#include "game/ui/DisablingAllChangingAnchoredPositionAndScale.h"

using engine::GameObject;
using engine::Vec2;
using game::AnchoredPositionAndScale;
using game::ChangingAnchoredPositionAndScale;

namespace {

// Neither the resting position nor the scale is neutral, and the axes differ, so a row applied as
// an absolute value or to the wrong axis shows up. Row 0 of the bounce must give y = 7 + 10 = 17
// and an x scale of 2 × 1.1 = 2.2.
constexpr Vec2 kRestPosition{5.0f, 7.0f};
constexpr Vec2 kRestScale{2.0f, 3.0f};

// Up 10 and 10 % larger, then at rest.
const std::vector<AnchoredPositionAndScale> kBounce{{0.0f, 10.0f, 1.1f, 1.1f},
                                                    {0.0f, 0.0f, 1.0f, 1.0f}};

// Rows told apart by their x offset: row i moves the element i + 1 units right.
std::vector<AnchoredPositionAndScale> Numbered(int rows) {
    std::vector<AnchoredPositionAndScale> table;
    for (int i = 0; i < rows; ++i) {
        // Offsets start at 1, so that row 0 can be told from the resting place, where the offset
        // reads 0.
        table.push_back({static_cast<float>(i + 1), 0.0f, 1.0f, 1.0f});
    }
    return table;
}

class ChangingAnchoredPositionAndScaleTest : public testing_support::UiFixture {
  protected:
    ChangingAnchoredPositionAndScale* MakeAnimation(std::vector<AnchoredPositionAndScale> table,
                                                    int slowdown = 1, float coefficient = 1.0f) {
        GameObject* element = MakeInactive("Animated");
        // The resting placement is set before activation, so it is what the component finds when
        // it comes up. Set later, it could be mistaken for part of the animation.
        element->transform().SetAnchoredPosition(kRestPosition);
        element->transform().SetLocalScale(kRestScale);
        auto* animation = element->AddComponent<ChangingAnchoredPositionAndScale>();
        animation->AnchoredPositionAndScale = std::move(table);
        animation->Slowdown = slowdown;
        animation->CoefficientForAnchoredPosition = coefficient;
        element->SetActive(true);
        return animation;
    }

    static Vec2 Position(const ChangingAnchoredPositionAndScale& animation) {
        return animation.transform().anchoredPosition();
    }
    static void ExpectAtRest(const ChangingAnchoredPositionAndScale& animation) {
        EXPECT_EQ(Position(animation), kRestPosition);
        EXPECT_EQ(animation.transform().localScale(), kRestScale);
    }
    // The x offset of the row on screen (0 at rest).
    static float RowShown(const ChangingAnchoredPositionAndScale& animation) {
        // The result names a row only for tables from Numbered with a coefficient of 1; a
        // coefficient of 2 would double it.
        return Position(animation).x - kRestPosition.x;
    }
};

TEST_F(ChangingAnchoredPositionAndScaleTest,
       EachRowStaysForSlowdownTicksAndTheCoefficientScalesOnlyOffsets) {
    for (float coefficient : {1.0f, 2.0f}) {
        SCOPED_TRACE(coefficient);
        auto* animation = MakeAnimation(kBounce, 5, coefficient);
        animation->SetIsChangingPlacementNow(true);
        ExpectAtRest(*animation);
        // A full cycle is two rows of 5 ticks, so 21 ticks cover two cycles and the first tick
        // after them, including each change of row.
        for (int tick = 1; tick <= 21; ++tick) {
            Steps(1);
            SCOPED_TRACE(tick);
            bool up = (tick / 5) % 2 == 1;  // row 0 shows on ticks 5–9, 15–19
            // Only the offset takes the coefficient: with 2 the element rises 20 instead of 10,
            // while the scale still grows by the same 1.1.
            Vec2 offset = up ? Vec2{0.0f, 10.0f * coefficient} : Vec2{};
            EXPECT_NEAR(Position(*animation).x, kRestPosition.x + offset.x, 1e-4f);
            EXPECT_NEAR(Position(*animation).y, kRestPosition.y + offset.y, 1e-4f);
            float grown = up ? 1.1f : 1.0f;
            EXPECT_NEAR(animation->transform().localScale().x, kRestScale.x * grown, 1e-4f);
            EXPECT_NEAR(animation->transform().localScale().y, kRestScale.y * grown, 1e-4f);
        }
        animation->gameObject().SetActive(false);
    }
}

TEST_F(ChangingAnchoredPositionAndScaleTest, TicksInRealTimeWhileFrozenButHoldsStillWhilePaused) {
    auto* animation = MakeAnimation(Numbered(3));
    animation->SetIsChangingPlacementNow(true);
    // Stopping game time must not stop this animation. Only the pause flag, set further down,
    // holds it.
    engine::Time::SetTimeScale(0.0f);
    Steps(2);
    EXPECT_EQ(RowShown(*animation), 2.0f) << "the loop counts real time";

    game::PauseState::SetIsPaused(true);
    Steps(4);
    EXPECT_EQ(RowShown(*animation), 2.0f);
    // The index names the row to be shown next. Rows 0 and 1 have been shown, so it stands at 2,
    // and the first tick after the pause shows offset 3.
    EXPECT_EQ(animation->CurrentIndexInTheList, 2);

    game::PauseState::SetIsPaused(false);
    Steps(1);
    EXPECT_EQ(RowShown(*animation), 3.0f);
    Steps(1);
    EXPECT_EQ(RowShown(*animation), 1.0f) << "after the last row comes the first";
}

TEST_F(ChangingAnchoredPositionAndScaleTest, SwitchingOnAgainKeepsTheCycleAndOffThenOnRestartsIt) {
    auto* animation = MakeAnimation(kBounce, 5);
    animation->SetIsChangingPlacementNow(true);
    Steps(3);
    // Switching on a running animation must change nothing. The 3 ticks before and the 2 after add
    // up to the 5 that bring row 0; a restart would leave the element at rest here.
    animation->SetIsChangingPlacementNow(true);
    Steps(2);
    EXPECT_GT(Position(*animation).y, kRestPosition.y) << "tick 5 of the first switch-on";

    // Switching off puts the element back within the call itself, as no step runs before the
    // check.
    animation->SetIsChangingPlacementNow(false);
    ExpectAtRest(*animation);
    Steps(10);
    ExpectAtRest(*animation);

    animation->SetIsChangingPlacementNow(true);
    // Four ticks at rest show that the earlier count was dropped. Had it been kept, row 0 or its
    // successor would come sooner.
    Steps(4);
    ExpectAtRest(*animation);
    Steps(1);
    EXPECT_GT(Position(*animation).y, kRestPosition.y) << "counted from row 0 again";
}

TEST_F(ChangingAnchoredPositionAndScaleTest, AnEmptyTableCannotBeSwitchedOn) {
    auto* animation = MakeAnimation({});
    // With no row to show, the switch refuses to turn on, so the property reads false straight
    // after being set to true.
    animation->SetIsChangingPlacementNow(true);
    EXPECT_FALSE(animation->IsChangingPlacementNow());
    Steps(3);
    ExpectAtRest(*animation);
}

TEST_F(ChangingAnchoredPositionAndScaleTest, ASlowdownBelowOneTicksEveryPassInsteadOfFailing) {
    // A slowdown of 0 behaves like 1 here: the first tick already shows row 0.
    auto* animation = MakeAnimation(Numbered(2), 0);
    animation->SetIsChangingPlacementNow(true);
    Steps(1);
    EXPECT_EQ(RowShown(*animation), 1.0f);
}

TEST_F(ChangingAnchoredPositionAndScaleTest, ReenablingRunsOneLoopAndResumesFromTheStoredRow) {
    // Eight rows are more than the test goes through, so the offset never wraps round and simply
    // counts the ticks.
    auto* animation = MakeAnimation(Numbered(8));
    animation->SetIsChangingPlacementNow(true);
    Steps(2);
    animation->SetEnabled(false);
    Steps(3);
    EXPECT_EQ(RowShown(*animation), 2.0f) << "a disabled animation does not tick";

    animation->SetEnabled(true);  // the new loop's first pass ticks at once
    // Enabling shows offset 3 at once, and these two steps add 4 and 5. A leftover loop from
    // before the disabling would push the offset further.
    Steps(2);
    EXPECT_EQ(RowShown(*animation), 5.0f) << "one tick per pass, not two";

    animation->gameObject().SetActive(false);
    Steps(3);
    animation->gameObject().SetActive(true);
    // No step has run since the activation, so offset 6 comes from the new loop's immediate first
    // pass. The switch and the stored row both outlast the inactive time.
    EXPECT_EQ(RowShown(*animation), 6.0f);
    EXPECT_TRUE(animation->IsChangingPlacementNow());
}

TEST_F(ChangingAnchoredPositionAndScaleTest, AnAnimationAuthoredOnCyclesFromTheStart) {
    GameObject* element = MakeInactive("Authored");
    auto* animation = element->AddComponent<ChangingAnchoredPositionAndScale>();
    animation->AnchoredPositionAndScale = Numbered(2);
    // The initial switch has to be set before the object comes up, which is why this test builds
    // its element without MakeAnimation. The element rests at x = 0, so its position equals the
    // row's offset.
    animation->SetInitialSwitch(true);
    element->SetActive(true);
    EXPECT_EQ(element->transform().anchoredPosition().x, 1.0f);
    Steps(1);
    EXPECT_EQ(element->transform().anchoredPosition().x, 2.0f);
}

TEST_F(ChangingAnchoredPositionAndScaleTest,
       StoppingAllPutsEveryElementAtRestAndHidingDeactivatesTheButtons) {
    auto* first = MakeAnimation(kBounce, 1);
    auto* second = MakeAnimation(Numbered(3), 1, 2.0f);
    auto* empty = MakeAnimation({});
    first->SetIsChangingPlacementNow(true);
    second->SetIsChangingPlacementNow(true);
    Steps(1);
    // Both must have left their resting place first, or the check after stopping would pass
    // without proving anything. After one tick the first is 10 up and the second 1 × 2 = 2 to the
    // right.
    ASSERT_NE(Position(*first), kRestPosition);
    ASSERT_NE(Position(*second), kRestPosition);

    auto* stopper = GameObject::Create("Stopper")
                        ->AddComponent<game::DisablingAllChangingAnchoredPositionAndScale>();
    // The animation with no rows stands between the other two, so stopping has to get past it to
    // reach the last one.
    stopper->ChangingAnchoredPositionAndScaleWhichWillBeStopped = {first, empty, second};
    // Only two of the three elements are listed, and the third has to stay active when the listed
    // ones are hidden.
    stopper->ButtonsForThrowingDice = {&first->gameObject(), &second->gameObject()};
    stopper->StopAllChangingAnchoredPositionAndScale();
    for (const auto* animation : {first, second, empty}) {
        EXPECT_FALSE(animation->IsChangingPlacementNow());
        ExpectAtRest(*animation);
    }

    stopper->HideAllButtonsForThrowingDice();
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_FALSE(second->gameObject().activeSelf());
    EXPECT_TRUE(empty->gameObject().activeSelf());
}

}  // namespace
