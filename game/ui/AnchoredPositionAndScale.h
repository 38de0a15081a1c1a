#pragma once

namespace game {

// One row of an anchored animation's table: an offset from the rest position (before the
// animation's coefficient) and factors of the rest scale.
struct AnchoredPositionAndScale {
    float AnchoredPositionX = 0.0f;
    float AnchoredPositionY = 0.0f;
    float ScaleX = 1.0f;
    float ScaleY = 1.0f;
};

}  // namespace game
