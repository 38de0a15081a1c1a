/*
 * Holds the state that match controllers share: players, base positions, icons, dice and whose
 * turn it is. A concrete controller must implement InitializeGame, which receives the positions,
 * dice and players.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/core/GameConfig.h"
#include "game/core/Player.h"

namespace game {

class DiceController;

// Each colour's base positions, in the order token k takes the k-th.
using SpawnPositions = std::map<TokenColors, std::vector<engine::Ref<engine::GameObject>>>;

// The common base of match controllers.
class BaseGamePlayController : public engine::Component {
  public:
    engine::Template tokenTemplate;
    engine::Sprite botIcon;
    engine::Sprite playerIcon;
    PlayerList players;
    SpawnPositions spawnPositionData;
    TokenColors CurrentTurn = TokenColors::RED;
    engine::Ref<DiceController> gameDice;

    virtual void InitializeGame(const SpawnPositions& data, DiceController* dice,
                                const PlayerList& playerList) = 0;

    // Readable by everyone but settable only by derived controllers, so outside code can ask about
    // a pending bonus without granting or clearing one.
    bool IsTurnBonus() const { return isTurnBonus_; }

  protected:
    void SetIsTurnBonus(bool pending) { isTurnBonus_ = pending; }

  private:
    bool isTurnBonus_ = false;
};

}  // namespace game
