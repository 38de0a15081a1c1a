#pragma once

#include <array>

#include "engine/canvas/Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace content {

struct FinalScreen {
    engine::GameObject* root = nullptr;
    // First place first; each is an avatar image with its name label as the first child.
    std::array<engine::GameObject*, 4> places{};
    engine::Button* backToMenu = nullptr;
    engine::Button* playAgain = nullptr;
};

// The screen that shows the winner: a podium with a place for each seat, confetti, a button back
// to the menu and one that plays again with the same seats. Built hidden.
FinalScreen BuildFinalScreen();

// Once the places are filled and those of seats that did not play are hidden: the pedestals of
// the shown places stand side by side in the middle of the screen, second, first, third, fourth.
void CentreTheShownPlaces(const std::array<engine::Ref<engine::GameObject>, 4>& places);

}  // namespace content
