/*
 * Turns its object by a speed that changes by a constant amount each fixed step, until the speed
 * reaches a limit. StartRotating stores the motion, the stop test and the callback; FixedUpdate
 * then advances them and reports the end once. Speed is in degrees per step and acceleration in
 * degrees per step squared, so the fixed step's length sets the duration. A new start during a
 * rotation replaces the motion and its callback.
 */
#include "game/setup/UniformlyAcceleratedRotation.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"

namespace game {

void UniformlyAcceleratedRotation::StartRotating(float angularAcceleration,
                                                 float startingAngularSpeed,
                                                 float limitOfAngularSpeed, Axis axisOfRotation,
                                                 std::function<void()> onFinishingRotation) {
    AngularAcceleration = angularAcceleration;
    StartingAngularSpeed = startingAngularSpeed;
    LimitOfAngularSpeed = limitOfAngularSpeed;
    AxisOfRotation = axisOfRotation;
    switch (axisOfRotation) {
        case Axis::X:
            AxisAsVector3 = {1.0f, 0.0f, 0.0f};
            break;
        case Axis::Y:
            AxisAsVector3 = {0.0f, 1.0f, 0.0f};
            break;
        case Axis::Z:
            AxisAsVector3 = {0.0f, 0.0f, 1.0f};
            break;
        default:
            // Thrown before IsRotatedNow is set, so a bad axis starts no rotation.
            throw std::invalid_argument("unknown axis of rotation " +
                                        std::to_string(static_cast<int32_t>(axisOfRotation)));
    }
    CurrentAngularSpeed = StartingAngularSpeed;
    // A rising speed ends at or above the limit, a falling one at or below it. The tests read the
    // fields when called, so a limit changed during the rotation takes effect.
    if (AngularAcceleration > 0.0f) {
        DeterminigIfLimitOfAngularSpeedWasReached = [this] {
            return CurrentAngularSpeed >= LimitOfAngularSpeed;
        };
    } else {
        DeterminigIfLimitOfAngularSpeedWasReached = [this] {
            return CurrentAngularSpeed <= LimitOfAngularSpeed;
        };
    }
    OnFinishingRotation = std::move(onFinishingRotation);
    IsRotatedNow = true;
}

void UniformlyAcceleratedRotation::FixedUpdate() {
    if (!IsRotatedNow) {
        return;
    }
    // The speed changes before the turn: from -17.5 with 0.125 the first step turns by -17.375
    // degrees.
    CurrentAngularSpeed += AngularAcceleration;
    TurnBy(CurrentAngularSpeed);
    if (DeterminigIfLimitOfAngularSpeedWasReached()) {
        // The state is reset before the callback, which therefore finds the rotation finished.
        IsRotatedNow = false;
        CurrentAngularSpeed = StartingAngularSpeed;
        if (OnFinishingRotation) {
            OnFinishingRotation();
        }
    }
}

void UniformlyAcceleratedRotation::TurnBy(float degrees) {
    // The interface is flat: only a turn about the z axis shows; x and y turns are not drawn.
    if (AxisOfRotation == Axis::Z) {
        transform().SetLocalRotation(transform().localRotation() + degrees);
    }
}

}  // namespace game
