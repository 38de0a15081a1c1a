#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace game {

// Moves an element's anchored position in a straight line by an offset, in equal parts on fixed
// steps (scaled game time), and runs the completion action once it stands exactly at the end.
// Between motions it takes no part in the fixed steps; clearing IsMovingNow from outside stops
// the motion at its next step.
class UniformMotionToAnotherPoint : public engine::Component {
  public:
    // Its own object when not set before creation.
    engine::Ref<engine::GameObject> ObjectWhichShouldBeMoved;
    engine::Ref<engine::GameObject> RectElementOfObjectWhichShouldBeMoved;
    engine::Vec2 Displacement;
    engine::Vec2 Destination;
    float TimeOfMovingInSeconds = 0.0f;
    int QuantityOfIterations = 0;
    int CounterOfIterations = 0;
    engine::Vec2 DisplacementOfOneIteration;
    std::function<void()> OnFinishedMoving;
    bool IsMovingNow = false;

    // A new motion from where the element is now; it replaces one under way, whose completion
    // action is dropped. A duration shorter than one step ends on the first step.
    void StartMovingWithNewDisplacementAndTime(engine::Vec2 newDisplacement,
                                               float newTimeOfMovingInSeconds,
                                               std::function<void()> onFinishedMoving);
    // The same at a speed in units per second. A speed that is not positive gives no duration:
    // the motion then ends on its first step, so a caller waiting for the end is not left hanging.
    void StartMovingWithNewDisplacementAndSpeed(engine::Vec2 newDisplacement, float newSpeed,
                                                std::function<void()> onFinishedMoving);

    void Awake() override;
    void FixedUpdate() override;

  private:
    void StartMoving();
    void Finish();
};

}  // namespace game
