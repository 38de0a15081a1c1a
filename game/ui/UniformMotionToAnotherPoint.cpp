/*
 * Turns a displacement and a duration into a number of fixed steps and a share per step, which
 * FixedUpdate adds until the count is reached. Finish then puts the element exactly on
 * Destination, absorbing rounding and any part of the duration shorter than a step, and runs the
 * completion action. IsMovingNow marks a motion under way, and the fixed phase is switched on and
 * off to match it.
 */
#include "game/ui/UniformMotionToAnotherPoint.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

namespace {
// A duration that is a whole number of steps in decimal (0.06 s) is a hair less in binary; the
// tolerance keeps it from losing its last step.
constexpr double kWholeStepTolerance = 1e-4;

int WholeStepsIn(float seconds) {
    double steps = static_cast<double>(seconds) / engine::Time::kFixedDeltaTime;
    // Written as a negation so that NaN gives zero steps too.
    if (!(steps > 0.0)) {
        return 0;
    }
    double whole = std::floor(steps + kWholeStepTolerance);
    // Converting a double beyond the range of int is undefined behaviour, so huge durations are
    // capped.
    return whole < std::numeric_limits<int>::max() ? static_cast<int>(whole)
                                                   : std::numeric_limits<int>::max();
}
}  // namespace

void UniformMotionToAnotherPoint::Awake() {
    if (!ObjectWhichShouldBeMoved) {
        ObjectWhichShouldBeMoved = &gameObject();
    }
    RectElementOfObjectWhichShouldBeMoved = ObjectWhichShouldBeMoved;
    // The flag may have been set before creation; the fixed phase then has to stay on.
    SetPhasesIdle(kFixedUpdatePhase, !IsMovingNow);
}

void UniformMotionToAnotherPoint::StartMovingWithNewDisplacementAndTime(
    engine::Vec2 newDisplacement, float newTimeOfMovingInSeconds,
    std::function<void()> onFinishedMoving) {
    if (!RectElementOfObjectWhichShouldBeMoved) {
        engine::LogWarning("The object to be moved is gone; the motion is not started", this);
        return;
    }
    Displacement = newDisplacement;
    Destination =
        RectElementOfObjectWhichShouldBeMoved->transform().anchoredPosition() + newDisplacement;
    TimeOfMovingInSeconds = newTimeOfMovingInSeconds;
    OnFinishedMoving = std::move(onFinishedMoving);
    StartMoving();
}

void UniformMotionToAnotherPoint::StartMovingWithNewDisplacementAndSpeed(
    engine::Vec2 newDisplacement, float newSpeed, std::function<void()> onFinishedMoving) {
    float duration = 0.0f;
    if (newSpeed > 0.0f) {
        duration = newDisplacement.Length() / newSpeed;
    } else {
        engine::LogWarning("A motion needs a positive speed; it ends at its destination at once",
                           this);
    }
    StartMovingWithNewDisplacementAndTime(newDisplacement, duration, std::move(onFinishedMoving));
}

void UniformMotionToAnotherPoint::StartMoving() {
    QuantityOfIterations = WholeStepsIn(TimeOfMovingInSeconds);
    CounterOfIterations = 0;
    // With a step of 0.02 s, say, 100 units in 0.05 s make 40 per step and two whole steps; these
    // reach 80, and Finish covers the other 20. Without a positive duration the first step takes
    // the whole displacement.
    DisplacementOfOneIteration =
        TimeOfMovingInSeconds > 0.0f
            ? Displacement * engine::Time::fixedDeltaTime() / TimeOfMovingInSeconds
            : Displacement;
    IsMovingNow = true;
    SetPhasesIdle(kFixedUpdatePhase, false);
}

void UniformMotionToAnotherPoint::FixedUpdate() {
    // Reached when the flag was cleared from outside: the phase goes idle and the completion
    // action is not run.
    if (!IsMovingNow) {
        SetPhasesIdle(kFixedUpdatePhase, true);
        return;
    }
    if (!RectElementOfObjectWhichShouldBeMoved) {
        return;
    }
    RectElementOfObjectWhichShouldBeMoved->transform().SetAnchoredPosition(
        RectElementOfObjectWhichShouldBeMoved->transform().anchoredPosition() +
        DisplacementOfOneIteration);
    ++CounterOfIterations;
    // A count of zero also ends here on the first step, since the counter is already 1.
    if (CounterOfIterations >= QuantityOfIterations) {
        Finish();
    }
}

void UniformMotionToAnotherPoint::Finish() {
    RectElementOfObjectWhichShouldBeMoved->transform().SetAnchoredPosition(Destination);
    // The flag and the phase are reset before the action runs; resetting them afterwards would
    // stop a motion that the action has just started.
    IsMovingNow = false;
    SetPhasesIdle(kFixedUpdatePhase, true);
    // A copy: the action may start the next motion, which replaces OnFinishedMoving.
    std::function<void()> finished = OnFinishedMoving;
    if (finished) {
        finished();
    }
}

}  // namespace game
