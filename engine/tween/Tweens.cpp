#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

namespace {
Tween Launch(GameObject& target, float duration, std::function<void(GameObject&)> capture,
             std::function<void(GameObject&, float)> apply) {
    auto state = std::make_shared<TweenState>();
    state->target = &target;
    state->duration = duration;
    state->capture = std::move(capture);
    state->apply = std::move(apply);
    TweenRunner::Get().Add(state);
    return Tween(state);
}

// Swings the transform's `field` around the value it has at the start.
template <class T>
Tween Punch(GameObject& target, T RectFields::*field, T punch, float duration, int vibrato,
            float elasticity) {
    auto rest = std::make_shared<T>();
    return Launch(
        target, duration, [rest, field](GameObject& object) { *rest = object.transform().*field; },
        [rest, field, punch, vibrato, elasticity](GameObject& object, float t) {
            object.transform().*field = *rest + punch * PunchOffset(t, vibrato, elasticity);
        });
}
}  // namespace

Tween Tweens::PunchScale(GameObject& target, Vec2 punch, float duration, int vibrato,
                         float elasticity) {
    return Punch(target, &RectTransform::localScale, punch, duration, vibrato, elasticity);
}

Tween Tweens::PunchRotation(GameObject& target, float punchDegrees, float duration, int vibrato,
                            float elasticity) {
    return Punch(target, &RectTransform::localRotation, punchDegrees, duration, vibrato,
                 elasticity);
}

Tween Tweens::LocalMove(GameObject& target, Vec2 targetLocalPosition, float duration) {
    auto start = std::make_shared<Vec2>();
    return Launch(
        target, duration,
        [start](GameObject& object) { *start = object.transform().localPosition(); },
        [start, targetLocalPosition](GameObject& object, float t) {
            object.transform().SetLocalPosition(
                t >= 1.0f ? targetLocalPosition : Vec2::Lerp(*start, targetLocalPosition, t));
        });
}

int Tweens::Complete(GameObject& target) {
    auto tweens = TweenRunner::Get().TweensOf(target);
    for (const auto& tween : tweens) {
        TweenRunner::Complete(*tween);
    }
    return static_cast<int>(tweens.size());
}

int Tweens::Kill(GameObject& target) {
    auto tweens = TweenRunner::Get().TweensOf(target);
    for (const auto& tween : tweens) {
        TweenRunner::Kill(*tween);
    }
    return static_cast<int>(tweens.size());
}

int Tweens::CountOf(const GameObject& target) {
    return static_cast<int>(TweenRunner::Get().TweensOf(target).size());
}

}  // namespace engine
