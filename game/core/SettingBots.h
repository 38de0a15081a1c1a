#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"
#include "game/core/Player.h"

namespace game {

// Marks the seats whose panel shows the bot icon as bots, and those showing the stronger bot's
// icon as bots of that kind.
class SettingBots : public engine::Component {
  public:
    PlayerList players;
    engine::Sprite BotIcon;
    engine::Sprite SmartBotIcon;  // empty: no seat is the stronger kind

    void SetBots();
};

}  // namespace game
