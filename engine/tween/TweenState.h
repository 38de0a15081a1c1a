#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

// What a tween is doing; shared by its handles and the runner.
struct TweenState {
    // The transform value the tween drives, and how.
    enum class Kind { PunchScale, PunchRotation, LocalMove };

    Kind kind = Kind::LocalMove;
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
    // A punch's largest swing (a rotation's in x) and its swings and their give; a move's end.
    Vec2 amount;
    int vibrato = 10;
    float elasticity = 1.0f;
    // The start value (a punch's rest value, a move's starting point; a rotation in x).
    Vec2 from;

    // Reads the start value from the target.
    void Capture(const GameObject& object);
    // Sets the target to the value at eased progress t (0–1) of a loop, starting from `from`.
    void Apply(GameObject& object, float t) const;
};

}  // namespace engine
