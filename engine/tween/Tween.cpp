/*
 * Each handle call is forwarded to the shared tween state and does nothing on a handle made
 * without one. Setters write straight into that state, so copies of the handle see the change;
 * ending a tween goes through TweenRunner.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenRunner.h"

namespace engine {

Tween& Tween::SetLoops(int loops) {
    if (state_) {
        state_->loops = loops < 0 ? -1 : std::max(1, loops);
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (state_) {
        state_->ease = ease;
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (state_) {
        state_->onStart = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (state_) {
        state_->onComplete = std::move(callback);
    }
    return *this;
}

bool Tween::IsActive() const {
    // The target is tested too, because a destroyed one ends the tween before a pass of the runner
    // marks it finished.
    return state_ && !state_->finished && state_->target;
}

int Tween::completedLoops() const {
    return state_ ? state_->completedLoops : 0;
}

void Tween::Complete() {
    if (state_) {
        TweenRunner::Complete(*state_);
    }
}

void Tween::Kill() {
    if (state_) {
        TweenRunner::Kill(*state_);
    }
}

}  // namespace engine
