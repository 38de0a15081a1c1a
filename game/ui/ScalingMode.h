#pragma once

namespace game {

// How a background picture is fitted to the screen.
enum class ScalingMode {
    // The whole picture is visible, with empty stripes where the proportions differ.
    ShowingFullImageWithEmptyStripes = 0,
    // The screen is covered and the picture is cut at two edges.
    CoveringWholeScreenButHidingPartOfImage = 1,
};

}  // namespace game
