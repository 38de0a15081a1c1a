#pragma once

#include "engine/core/GameObject.h"

namespace game {
class PlayButton;
class RotatingWheel;
}  // namespace game

namespace content {

struct WheelView {
    engine::GameObject* root = nullptr;
    game::RotatingWheel* wheel = nullptr;
    game::PlayButton* playButton = nullptr;
};

// The view the game scene opens with, over the board: the colour wheel with a highlight per
// colour, its pointer, the Play button and the spinning sound. The wheel's quarters lie
// counter-clockwise from its +x axis (RED, GREEN, YELLOW, BLUE) so that each colour's spin comes
// to rest under the pointer. What Play swaps the view for is left to the caller's wiring of the
// returned PlayButton.
WheelView BuildWheelView();

}  // namespace content
