#pragma once

#include <array>
#include <functional>

#include "engine/core/Component.h"

namespace game {

enum class Axis : int32_t { X = 0, Y = 1, Z = 2 };

// Turns its own object with a constant change of speed per fixed step until the speed reaches a
// limit. Speeds are degrees per fixed step, not scaled by the step length.
class UniformlyAcceleratedRotation : public engine::Component {
  public:
    float AngularAcceleration = 0.0f;
    float StartingAngularSpeed = 0.0f;
    float LimitOfAngularSpeed = 0.0f;
    Axis AxisOfRotation = Axis::Z;
    std::function<void()> OnFinishingRotation;
    float CurrentAngularSpeed = 0.0f;
    std::array<float, 3> AxisAsVector3{0.0f, 0.0f, 1.0f};
    std::function<bool()> DeterminigIfLimitOfAngularSpeedWasReached;
    bool IsRotatedNow = false;

    // Throws std::invalid_argument for an axis outside X, Y, Z; the rotation then does not start.
    void StartRotating(float angularAcceleration, float startingAngularSpeed,
                       float limitOfAngularSpeed, Axis axisOfRotation,
                       std::function<void()> onFinishingRotation);
    void FixedUpdate() override;

  private:
    void TurnBy(float degrees);
};

}  // namespace game
