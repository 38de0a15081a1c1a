#pragma once

#include "array"
#include "content/profiles/Profiles.h"
#include "content/scenes/MenuKit.h"
#include "engine/canvas/Button.h"
#include "engine/core/GameObject.h"
#include "game/setup/ButtonForRemovingPlayer.h"
#include "game/setup/ButtonWhichChoosesOneOfPlayersFromExistingProfiles.h"
#include "game/setup/DisplayingSpriteAndNameOfPlayer.h"
#include "game/setup/LoadingFirstPlayer.h"
#include "game/setup/RulesButton.h"
#include "game/setup/StartGameButton.h"

namespace content {

struct SelectionSeat {
    game::ButtonWhichChoosesOneOfPlayersFromExistingProfiles* button = nullptr;
    game::DisplayingSpriteAndNameOfPlayer* display = nullptr;
    game::ButtonForRemovingPlayer* remove = nullptr;
};

struct SelectionScreen {
    engine::GameObject* root = nullptr;
    std::array<SelectionSeat, kSeatCount> seats{};
    std::array<engine::Button*, kHumanProfileCount> profiles{};
    engine::Button* back = nullptr;
    engine::Button* help = nullptr;
    game::RulesButton* rules = nullptr;
    game::StartGameButton* start = nullptr;
    game::LoadingFirstPlayer* firstOpening = nullptr;
};

// The selection screen "PlayerSelectionPanel": the four seats in their colours' panels, the
// human profiles to edit, the back, help and start buttons, and the first opening's trigger.
SelectionScreen BuildSelectionScreen(const Look& look, engine::GameObject& canvas);

}  // namespace content
