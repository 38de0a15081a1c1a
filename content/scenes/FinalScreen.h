#pragma once

#include <array>

#include "engine/canvas/Button.h"
#include "engine/core/GameObject.h"

namespace content {

struct FinalScreen {
    engine::GameObject* root = nullptr;
    // First place first; each is an avatar image with its name label as the first child.
    std::array<engine::GameObject*, 4> places{};
    engine::Button* backToMenu = nullptr;
    engine::Button* playAgain = nullptr;
};

// The screen that shows the winner: a podium with four places, confetti, a button back to the
// menu and one that plays again with the same seats. Built hidden.
FinalScreen BuildFinalScreen();

}  // namespace content
