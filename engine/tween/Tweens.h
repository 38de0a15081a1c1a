#pragma once

#include "engine/core/Vec2.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;

// The tweens the game uses, on an object's transform.
class Tweens {
  public:
    // Swings the local scale around its rest value by up to `punch` and back to exactly rest.
    static Tween PunchScale(GameObject& target, Vec2 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    // The same for the local rotation, in degrees.
    static Tween PunchRotation(GameObject& target, float punchDegrees, float duration,
                               int vibrato = 10, float elasticity = 1.0f);
    // Moves the local position from where it is at the start to `target`.
    static Tween LocalMove(GameObject& target, Vec2 targetLocalPosition, float duration);

    // Completes every tween of the target at once (end values, OnComplete); returns how many.
    static int Complete(GameObject& target);
    // Kills every tween of the target; returns how many.
    static int Kill(GameObject& target);
    // Running tweens of the target.
    static int CountOf(const GameObject& target);
};

}  // namespace engine
