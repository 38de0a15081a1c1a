#pragma once

#include <vector>

#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PlayerParameters;

// Copies the seats chosen in the menu into the seat panels on the first frame: each non-empty
// seat record fills the next panel that is shown and still has the placeholder picture. It must
// start before the panels check for the placeholder.
class SettingDataAbooutPlayersInTheGameScene : public engine::Component {
  public:
    // The shared seat records, in seat order.
    std::vector<PlayerParameters*> DataAboutFourPlayers;
    std::vector<engine::Ref<engine::GameObject>> FourPlayersHUD;
    engine::Sprite SpriteOfPlayer;
    engine::Sprite PlayerIcon;
    engine::Sprite BotIcon;
    engine::Sprite SmartBotIcon;  // the stronger bot's icon; empty: every bot shows `BotIcon`

    void Start() override;

  private:
    std::vector<PlayerParameters*> NonEmptyRecords() const;
    std::vector<engine::GameObject*> PanelsToFill() const;
    void CopyIntoPanel(const PlayerParameters& record, engine::GameObject& panel) const;
};

}  // namespace game
