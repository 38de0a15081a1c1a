/*
 * Builds the shared state of each new tween and hands it to the one runner, which advances it in
 * the world's tween phase. Completing, killing and counting search the runner's list by target, so
 * they need no handle.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/core/BlockPool.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

namespace {
Tween Launch(GameObject& target, TweenState::Kind kind, Vec2 amount, float duration,
             int vibrato = 10, float elasticity = 1.0f) {
    auto state = std::allocate_shared<TweenState>(PoolAllocator<TweenState>());
    state->kind = kind;
    state->target = &target;
    state->duration = duration;
    state->amount = amount;
    state->vibrato = vibrato;
    state->elasticity = elasticity;
    // The runner holds its own reference, so the tween runs on even when the caller drops the
    // returned handle.
    TweenRunner::Get().Add(state);
    return Tween(std::move(state));
}
}  // namespace

Tween Tweens::PunchScale(GameObject& target, Vec2 punch, float duration, int vibrato,
                         float elasticity) {
    return Launch(target, TweenState::Kind::PunchScale, punch, duration, vibrato, elasticity);
}

Tween Tweens::PunchRotation(GameObject& target, float punchDegrees, float duration, int vibrato,
                            float elasticity) {
    // A rotation travels in x alone; y stays 0.
    return Launch(target, TweenState::Kind::PunchRotation, {punchDegrees, 0.0f}, duration, vibrato,
                  elasticity);
}

Tween Tweens::LocalMove(GameObject& target, Vec2 targetLocalPosition, float duration) {
    return Launch(target, TweenState::Kind::LocalMove, targetLocalPosition, duration);
}

int Tweens::Complete(GameObject& target) {
    // Tweens that a completion callback starts are neither completed nor counted here.
    return TweenRunner::Get().ForEachOf(target, &TweenRunner::Complete);
}

int Tweens::Kill(GameObject& target) {
    // Killing only marks the state finished; the runner drops it at the end of its next outermost
    // advance.
    return TweenRunner::Get().ForEachOf(target, &TweenRunner::Kill);
}

int Tweens::CountOf(const GameObject& target) {
    return TweenRunner::Get().CountOf(target);
}

}  // namespace engine
