#pragma once

namespace engine {

// One of nine positions inside a rectangle; used by labels and layout groups.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 = left, 0.5 = centre, 1 = right.
constexpr float HorizontalFraction(Alignment alignment) {
    return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f;
}
// 0 = top, 0.5 = middle, 1 = bottom (measured downwards from the top edge).
constexpr float VerticalFractionFromTop(Alignment alignment) {
    return static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f;
}

}  // namespace engine
