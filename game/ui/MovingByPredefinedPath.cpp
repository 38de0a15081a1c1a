/*
 * Repeats a list of offsets by chaining single motions: StartMoving gives the motion component one
 * offset and passes itself as the completion action, so the end of one leg starts the next. The
 * stored index is advanced as soon as a leg is launched, so during a motion it names the leg to
 * come.
 */
#include "game/ui/MovingByPredefinedPath.h"

#include "game/audio/CallWhileAlive.h"
#include "game/ui/CyclicIndex.h"
#include "game/ui/UniformMotionToAnotherPoint.h"

namespace game {

void MovingByPredefinedPath::Awake() {
    ThisUniformMotionToAnotherPoint = GetComponent<UniformMotionToAnotherPoint>();
}

void MovingByPredefinedPath::Start() {
    // Done in Start because the motion component fills in its own element in its Awake, which may
    // run after this component's Awake.
    if (!RectElementOfTheObjectWhichIsMoved && ThisUniformMotionToAnotherPoint) {
        RectElementOfTheObjectWhichIsMoved =
            ThisUniformMotionToAnotherPoint->RectElementOfObjectWhichShouldBeMoved;
    }
    if (RectElementOfTheObjectWhichIsMoved) {
        StartingAnchoredPosition =
            RectElementOfTheObjectWhichIsMoved->transform().anchoredPosition();
    }
    if (ObjectWhichDeterminesIfShouldStartMovingOnStart &&
        ObjectWhichDeterminesIfShouldStartMovingOnStart->activeInHierarchy()) {
        StartMoving();
    }
}

bool MovingByPredefinedPath::IsMovingNow() const {
    return ThisUniformMotionToAnotherPoint && ThisUniformMotionToAnotherPoint->IsMovingNow;
}

void MovingByPredefinedPath::SetIsMovingNow(bool isMovingNow) {
    // Without this check a repeated true would cut the running leg short and start the next one
    // from that point.
    if (IsMovingNow() == isMovingNow) {
        return;
    }
    if (isMovingNow) {
        StartMoving();
    } else {
        StopMoving();
    }
}

void MovingByPredefinedPath::StartMoving() {
    if (Displacement.empty() || !ThisUniformMotionToAnotherPoint) {
        return;
    }
    size_t index = IndexInRange(IndexOfCurrentPartOfThePath, Displacement.size());
    ThisUniformMotionToAnotherPoint->StartMovingWithNewDisplacementAndSpeed(
        Displacement[index], SpeedOfMoving,
        CallWhileAlive(this, &MovingByPredefinedPath::StartMoving));
    IndexOfCurrentPartOfThePath = NextCyclicIndex(index, Displacement.size());
}

void MovingByPredefinedPath::StopMoving() {
    IndexOfCurrentPartOfThePath = 0;
    // Clearing the flag ends the motion without its completion action, so no further leg follows.
    // SetIsMovingNow calls this only during a motion, so the component is present.
    ThisUniformMotionToAnotherPoint->IsMovingNow = false;
    if (RectElementOfTheObjectWhichIsMoved) {
        RectElementOfTheObjectWhichIsMoved->transform().SetAnchoredPosition(
            StartingAnchoredPosition);
    }
}

}  // namespace game
