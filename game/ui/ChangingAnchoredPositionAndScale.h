#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "game/ui/AnchoredPositionAndScale.h"

namespace game {

// A looping keyframe animation of an interface element: each tick offsets the rest position and
// multiplies the rest scale by the next row of the table. It ticks once per fixed-step length of
// real time, so it keeps playing while play is frozen, and holds still while the game is paused.
class ChangingAnchoredPositionAndScale : public engine::Component {
  public:
    std::vector<game::AnchoredPositionAndScale> AnchoredPositionAndScale;
    float CoefficientForAnchoredPosition = 1.0f;
    // Ticks per row; values below 1 count as 1.
    int Slowdown = 1;
    engine::Ref<engine::GameObject> ThisRectElement;
    int CurrentIndexInTheList = 0;
    int CounterForDeterminingIfShouldIncreaseCurrentIndex = 0;
    engine::Vec2 DefaultAnchoredPosition;
    // The engine's scale is two-dimensional: there is no depth factor to keep.
    engine::Vec2 DefaultScale{1.0f, 1.0f};

    bool IsChangingPlacementNow() const { return _isChangingPlacementNow; }
    // Switching on starts from the first row with the element at rest; switching on again while
    // on changes nothing. An animation with an empty table stays as it is.
    void SetIsChangingPlacementNow(bool isChangingPlacementNow);
    // The editor's starting value of the switch, set before the component is created.
    void SetInitialSwitch(bool isChangingPlacementNow) {
        _isChangingPlacementNow = isChangingPlacementNow;
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine Animate();
    void Tick();
    void ApplyRow(const game::AnchoredPositionAndScale& row);
    void PutAtRest();

    bool _isChangingPlacementNow = false;
    engine::CoroutineHandle animation_;
};

}  // namespace game
