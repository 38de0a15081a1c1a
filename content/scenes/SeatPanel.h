#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vec2.h"
#include "game/core/GameConfig.h"

namespace game {
class PlayerHUD;
}

namespace content {

// What the scene wires to a seat panel.
struct SeatPanel {
    engine::GameObject* panel = nullptr;
    game::PlayerHUD* hud = nullptr;
    engine::GameObject* throwButton = nullptr;
};

// The placeholder every seat panel shows until a seat is copied into it, and the human and bot
// icons the copying puts on a filled panel.
inline constexpr const char* kPlaceholderAvatar = "avatar_placeholder";
inline constexpr const char* kHumanIcon = "icon_human";
inline constexpr const char* kBotIcon = "icon_bot";
inline constexpr const char* kSmartBotIcon = "icon_smart_bot";

// The panel of one seat, "Player_HUD (number)", centred at `position`: its picture in the
// seat's colour, the profile group (avatar, name, human-or-bot icon), the turn indicator, the
// throw control, the dice panel with the die's start marker and landing rectangle, and the
// throw button. Its children follow game::PanelLayout, which the components read by position.
SeatPanel BuildSeatPanel(engine::GameObject& parent, game::TokenColors color, int number,
                         engine::Vec2 position);

}  // namespace content
