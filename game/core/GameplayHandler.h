#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/core/BaseGamePlayController.h"
#include "game/core/Player.h"

namespace game {

class SinglePlayerOfflineController;

// The game scene's entry: collects each colour's base positions when it is created and, on its
// first frame, creates the die and starts the match. Its first frame must come after the seats
// were copied into the panels and the turn order was drawn, so the scene enables it only when
// the wheel view gives way to the board.
class GameplayHandler : public engine::Component {
  public:
    engine::Template dice;
    engine::Ref<engine::GameObject> dicePosition;
    engine::Ref<SinglePlayerOfflineController> spControllerOffline;
    PlayerList players;
    SpawnPositions jailCollections;

    void Awake() override;
    void Start() override;

  private:
    void CollectJail(TokenColors color);
};

}  // namespace game
