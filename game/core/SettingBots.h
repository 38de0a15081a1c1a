#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"
#include "game/core/Player.h"

namespace game {

// Marks the seats whose panel shows the bot icon as bots.
class SettingBots : public engine::Component {
  public:
    PlayerList players;
    engine::Sprite BotIcon;

    void SetBots();
};

}  // namespace game
