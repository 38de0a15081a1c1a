/*
 * Computes animation curves as pure functions of progress: Evaluate clamps t before easing it,
 * while PunchOffset returns rest at or beyond either end.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // Both halves give 0.5 at t = 0.5, so the curve has no jump.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::OutCubic:
            return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    }
    return t;
}

float PunchOffset(float t, int vibrato, float elasticity) {
    if (t <= 0.0f || t >= 1.0f) {
        return 0.0f;
    }
    // 2·vibrato + 1 half swings: out, back past rest, out again …, ending at rest.
    float halfSwings = 2.0f * static_cast<float>(std::max(0, vibrato)) + 1.0f;
    float swing = std::sin(std::numbers::pi_v<float> * halfSwings * t);
    // Only swings past rest are scaled: vibrato 1 and elasticity 0.5 at t = 0.5 give -1, then
    // -0.5, and -0.25 after damping.
    if (swing < 0.0f) {
        swing *= std::clamp(elasticity, 0.0f, 1.0f);
    }
    return swing * (1.0f - t);
}

}  // namespace engine
