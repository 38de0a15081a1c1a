#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

// What a tween is doing; shared by its handles and the runner.
struct TweenState {
    Ref<GameObject> target;
    float duration = 0.0f;
    int loops = 1;  // −1: for ever
    int completedLoops = 0;
    float elapsed = 0.0f;  // within the current loop
    Ease ease = Ease::Linear;
    bool started = false;
    bool finished = false;
    std::function<void()> onStart;
    std::function<void()> onComplete;
    // Reads the start value from the target (a punch's rest value, a move's starting point; a
    // single number in x), which the tween keeps in `from`.
    std::function<Vec2(GameObject&)> capture;
    Vec2 from;
    // Sets the target to the value at eased progress t (0–1) of a loop, starting from `from`.
    std::function<void(GameObject&, Vec2 from, float t)> apply;
};

}  // namespace engine
