#include "engine/tween/Tweens.h"

#include <memory>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

namespace {
Tween Launch(GameObject& target, float duration, std::function<Vec2(GameObject&)> capture,
             std::function<void(GameObject&, Vec2, float)> apply) {
    auto state = std::make_shared<TweenState>();
    state->target = &target;
    state->duration = duration;
    state->capture = std::move(capture);
    state->apply = std::move(apply);
    TweenRunner::Get().Add(state);
    return Tween(state);
}

// A tween keeps its start value as a Vec2; a single number travels in x.
Vec2 AsStart(Vec2 value) {
    return value;
}
Vec2 AsStart(float value) {
    return {value, 0.0f};
}
template <class T>
T FromStart(Vec2 start) {
    if constexpr (std::is_same_v<T, float>) {
        return start.x;
    } else {
        return start;
    }
}

// Swings the transform's field read by `get` and written by `set` around its value at the start.
template <class T>
Tween Punch(GameObject& target, T (RectTransform::*get)() const, void (RectTransform::*set)(T),
            T punch, float duration, int vibrato, float elasticity) {
    return Launch(
        target, duration,
        [get](GameObject& object) { return AsStart((object.transform().*get)()); },
        [set, punch, vibrato, elasticity](GameObject& object, Vec2 rest, float t) {
            (object.transform().*set)(FromStart<T>(rest) +
                                      punch * PunchOffset(t, vibrato, elasticity));
        });
}
}  // namespace

Tween Tweens::PunchScale(GameObject& target, Vec2 punch, float duration, int vibrato,
                         float elasticity) {
    return Punch(target, &RectTransform::localScale, &RectTransform::SetLocalScale, punch, duration,
                 vibrato, elasticity);
}

Tween Tweens::PunchRotation(GameObject& target, float punchDegrees, float duration, int vibrato,
                            float elasticity) {
    return Punch(target, &RectTransform::localRotation, &RectTransform::SetLocalRotation,
                 punchDegrees, duration, vibrato, elasticity);
}

Tween Tweens::LocalMove(GameObject& target, Vec2 targetLocalPosition, float duration) {
    return Launch(
        target, duration, [](GameObject& object) { return object.transform().localPosition(); },
        [targetLocalPosition](GameObject& object, Vec2 start, float t) {
            object.transform().SetLocalPosition(
                t >= 1.0f ? targetLocalPosition : Vec2::Lerp(start, targetLocalPosition, t));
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
