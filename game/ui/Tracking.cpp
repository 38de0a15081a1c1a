/*
 * Places one object at another's position plus an offset in LateUpdate, once SetTracking has
 * stored the pair and raised the flag.
 */
#include "game/ui/Tracking.h"

namespace game {

void Tracking::SetTracking(engine::GameObject* objectWhichIsTracked,
                           engine::GameObject* objectWhichIsTracking, engine::Vec2 offset) {
    ObjectWhichIsTracked = objectWhichIsTracked;
    ObjectWhichIsTracking = objectWhichIsTracking;
    Offset = offset;
    ShouldBeTrackingNow = true;
}

void Tracking::LateUpdate() {
    // While either object is missing nothing moves, but the flag stays set.
    if (!ShouldBeTrackingNow || !ObjectWhichIsTracked || !ObjectWhichIsTracking) {
        return;
    }
    ObjectWhichIsTracking->transform().SetPosition(ObjectWhichIsTracked->transform().position() +
                                                   Offset);
}

}  // namespace game
