/*
 * Reads a tween's start value from its target and writes the value for a given progress back.
 * Capture fills `from` when the tween begins, and Apply works from it instead of the current
 * transform, so rounding does not build up over frames or loops.
 */
#include "engine/tween/TweenState.h"

namespace engine {

void TweenState::Capture(const GameObject& object) {
    const RectTransform& transform = object.transform();
    switch (kind) {
        case Kind::PunchScale:
            from = transform.localScale();
            break;
        case Kind::PunchRotation:
            from = {transform.localRotation(), 0.0f};
            break;
        case Kind::LocalMove:
            from = transform.localPosition();
            break;
    }
}

void TweenState::Apply(GameObject& object, float t) const {
    RectTransform& transform = object.transform();
    switch (kind) {
        case Kind::PunchScale:
            transform.SetLocalScale(from + amount * PunchOffset(t, vibrato, elasticity));
            break;
        case Kind::PunchRotation:
            transform.SetLocalRotation(from.x + amount.x * PunchOffset(t, vibrato, elasticity));
            break;
        case Kind::LocalMove:
            // The end position is assigned as it is, so interpolation rounding cannot leave the
            // object slightly beside it.
            transform.SetLocalPosition(t >= 1.0f ? amount : Vec2::Lerp(from, amount, t));
            break;
    }
}

}  // namespace engine
