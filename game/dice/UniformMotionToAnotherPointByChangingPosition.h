#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace game {

// Moves its own object in world space by a displacement in equal segments, one per fixed step.
// Between motions it takes no part in the fixed steps.
class UniformMotionToAnotherPointByChangingPosition : public engine::Component {
  public:
    engine::Vec2 _Displacement;
    int _QuantityOfTheIterationsOnThePath = 0;
    engine::Vec2 _SegmentOfTheWayForOneIteration;
    int _NumberOfTheCurrentIteration = 0;
    bool _IsMoving = false;

    // A motion lasting `timeInSeconds`; time beyond the last whole fixed step is dropped. A motion
    // shorter than one step is done in one step. A new motion replaces the running one.
    void MoveWithTime(engine::Vec2 displacement, float timeInSeconds);
    // A motion covering `speedPerTimeFixedDetlaTime` per fixed step; a speed that is not positive
    // would never arrive and is refused.
    void MoveWithSpeed(engine::Vec2 displacement, float speedPerTimeFixedDetlaTime);

    void FixedUpdate() override;

  private:
    void StartMotion(engine::Vec2 displacement, int quantityOfIterations);
};

}  // namespace game
