/*
 * Plays a table of offsets and scales on an element through a coroutine that lives as long as the
 * component is enabled. Awake records the rest state, each Tick counts towards the next row, and
 * ApplyRow computes the placement from the rest state, so rounding does not build up over the
 * cycles. The switch only decides whether ticks have an effect; turning it either way rewinds the
 * table and puts the element at rest.
 */
#include "game/ui/ChangingAnchoredPositionAndScale.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/scenes/PauseState.h"
#include "game/ui/CyclicIndex.h"

namespace game {

void ChangingAnchoredPositionAndScale::Awake() {
    ThisRectElement = &gameObject();
    DefaultAnchoredPosition = transform().anchoredPosition();
    DefaultScale = transform().localScale();
}

void ChangingAnchoredPositionAndScale::SetIsChangingPlacementNow(bool isChangingPlacementNow) {
    // Only on-to-on returns early; off-to-off still rewinds and restores the rest state.
    if (_isChangingPlacementNow && isChangingPlacementNow) {
        return;
    }
    if (AnchoredPositionAndScale.empty()) {
        return;
    }
    _isChangingPlacementNow = isChangingPlacementNow;
    CurrentIndexInTheList = 0;
    CounterForDeterminingIfShouldIncreaseCurrentIndex = 0;
    PutAtRest();
}

// Disabling a component does not stop its routines, so the loop is stopped here: enabling again
// must not leave two loops ticking.
void ChangingAnchoredPositionAndScale::OnEnable() {
    animation_ = StartCoroutine(Animate());
}

void ChangingAnchoredPositionAndScale::OnDisable() {
    // Neither the index nor the placement is reset, so enabling again goes on from the row
    // reached.
    StopCoroutine(animation_);
    animation_ = {};
}

engine::Routine ChangingAnchoredPositionAndScale::Animate() {
    while (true) {
        // Ticks before waiting, so the first tick belongs to the start of the loop.
        Tick();
        co_await engine::RealSeconds{engine::Time::fixedDeltaTime()};
    }
}

void ChangingAnchoredPositionAndScale::Tick() {
    if (PauseState::IsPaused() || !_isChangingPlacementNow || AnchoredPositionAndScale.empty()) {
        return;
    }
    ++CounterForDeterminingIfShouldIncreaseCurrentIndex;
    // With Slowdown 3, counts 1 and 2 return here and count 3 applies a row, then counting
    // restarts from 0. The lower bound of 1 also prevents a division by zero.
    if (CounterForDeterminingIfShouldIncreaseCurrentIndex % std::max(Slowdown, 1) != 0) {
        return;
    }
    CounterForDeterminingIfShouldIncreaseCurrentIndex = 0;
    size_t index = IndexInRange(CurrentIndexInTheList, AnchoredPositionAndScale.size());
    ApplyRow(AnchoredPositionAndScale[index]);
    // With 4 rows the index runs 0, 1, 2, 3, 0.
    CurrentIndexInTheList = NextCyclicIndex(index, AnchoredPositionAndScale.size());
}

void ChangingAnchoredPositionAndScale::ApplyRow(const game::AnchoredPositionAndScale& row) {
    if (!ThisRectElement) {
        return;
    }
    engine::RectTransform& rect = ThisRectElement->transform();
    // A rest x of 100, a row offset of 5 and a coefficient of 2 give 110.
    rect.SetAnchoredPosition(DefaultAnchoredPosition +
                             engine::Vec2{row.AnchoredPositionX, row.AnchoredPositionY} *
                                 CoefficientForAnchoredPosition);
    rect.SetLocalScale({DefaultScale.x * row.ScaleX, DefaultScale.y * row.ScaleY});
}

// Switched before its creation steps, the element has no rest state yet to go back to.
void ChangingAnchoredPositionAndScale::PutAtRest() {
    if (!ThisRectElement) {
        return;
    }
    engine::RectTransform& rect = ThisRectElement->transform();
    rect.SetAnchoredPosition(DefaultAnchoredPosition);
    rect.SetLocalScale(DefaultScale);
}

}  // namespace game
