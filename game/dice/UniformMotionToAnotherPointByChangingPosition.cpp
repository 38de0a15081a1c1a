/*
 * Turns a duration or a speed into a whole number of fixed steps and moves the object by an equal
 * share of the displacement on each. Both public calls end in StartMotion, which resets the
 * counter and wakes FixedUpdate. Movement is relative, so a change of position from elsewhere
 * during a motion shifts its end point too.
 */
#include "game/dice/UniformMotionToAnotherPointByChangingPosition.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

namespace {
// Durations are float sums (0.7f is a little below 0.7), so a whole number of steps must not lose
// its last step to rounding.
constexpr double kStepRoundingTolerance = 1e-4;

// A quotient of 34.99999 becomes 35, while 34.9 still becomes 34.
int WholeSteps(double steps) {
    return static_cast<int>(std::floor(steps + kStepRoundingTolerance));
}
}  // namespace

void UniformMotionToAnotherPointByChangingPosition::MoveWithTime(engine::Vec2 displacement,
                                                                 float timeInSeconds) {
    StartMotion(displacement,
                WholeSteps(static_cast<double>(timeInSeconds) / engine::Time::kFixedDeltaTime));
}

void UniformMotionToAnotherPointByChangingPosition::MoveWithSpeed(
    engine::Vec2 displacement, float speedPerTimeFixedDetlaTime) {
    // Written as a negation so that NaN is refused as well.
    if (!(speedPerTimeFixedDetlaTime > 0.0f)) {
        engine::LogWarning("A motion needs a positive speed", this);
        return;
    }
    // Rounding down makes the steps slightly longer: a length of 10 at speed 3 gives 3 steps of
    // about 3.33.
    StartMotion(displacement, WholeSteps(static_cast<double>(displacement.Length()) /
                                         speedPerTimeFixedDetlaTime));
}

void UniformMotionToAnotherPointByChangingPosition::StartMotion(engine::Vec2 displacement,
                                                                int quantityOfIterations) {
    _Displacement = displacement;
    // At least one step, which also keeps the division below from dividing by zero.
    _QuantityOfTheIterationsOnThePath = std::max(quantityOfIterations, 1);
    _SegmentOfTheWayForOneIteration =
        displacement / static_cast<float>(_QuantityOfTheIterationsOnThePath);
    _NumberOfTheCurrentIteration = 0;
    _IsMoving = true;
    SetPhasesIdle(kFixedUpdatePhase, false);
}

void UniformMotionToAnotherPointByChangingPosition::FixedUpdate() {
    if (!_IsMoving) {
        SetPhasesIdle(kFixedUpdatePhase, true);
        return;
    }
    transform().Translate(_SegmentOfTheWayForOneIteration);
    ++_NumberOfTheCurrentIteration;
    if (_NumberOfTheCurrentIteration >= _QuantityOfTheIterationsOnThePath) {
        _IsMoving = false;
    }
}

}  // namespace game
