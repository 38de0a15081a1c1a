#pragma once

#include <array>
#include <string_view>

namespace content {

// The die's pictures, by file stem in assets/pictures. Names are stored nowhere, but keep them
// stable like every picture name.
struct DicePictures {
    // Shown at the start of every throw: the tumble frames, twice round.
    static constexpr std::array<std::string_view, 16> kTumbling = {
        "dice_roll_1", "dice_roll_2", "dice_roll_3", "dice_roll_4", "dice_roll_5", "dice_roll_6",
        "dice_roll_7", "dice_roll_8", "dice_roll_1", "dice_roll_2", "dice_roll_3", "dice_roll_4",
        "dice_roll_5", "dice_roll_6", "dice_roll_7", "dice_roll_8"};
    // Every face's sequence: one more tumble frame, then the face itself.
    static constexpr std::string_view kSettling = "dice_roll_1";
    static constexpr std::array<std::string_view, 6> kFaces = {"dice_1", "dice_2", "dice_3",
                                                               "dice_4", "dice_5", "dice_6"};
    // How long each picture stays, in game time.
    static constexpr float kSecondsPerPicture = 0.04f;
};

}  // namespace content
