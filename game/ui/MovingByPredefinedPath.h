#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace game {

class UniformMotionToAnotherPoint;

// Drives the motion component on its own object along a polyline of relative offsets at one
// speed, over and over, until it is stopped; stopping puts the element back at its start.
class MovingByPredefinedPath : public engine::Component {
  public:
    std::vector<engine::Vec2> Displacement;
    float SpeedOfMoving = 0.0f;
    // The motion's element when not set before the first frame.
    engine::Ref<engine::GameObject> RectElementOfTheObjectWhichIsMoved;
    engine::Ref<engine::GameObject> ObjectWhichDeterminesIfShouldStartMovingOnStart;
    engine::Ref<game::UniformMotionToAnotherPoint> ThisUniformMotionToAnotherPoint;
    int IndexOfCurrentPartOfThePath = 0;
    engine::Vec2 StartingAnchoredPosition;

    bool IsMovingNow() const;
    // True starts the path unless a motion is under way; false stops a running one and puts the
    // element back at its starting position.
    void SetIsMovingNow(bool isMovingNow);

    void Awake() override;
    void Start() override;

  private:
    void StartMoving();
    void StopMoving();
};

}  // namespace game
