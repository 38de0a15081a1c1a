#pragma once

#include <any>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/GameConfig.h"

namespace game {

class FinalAnimation;
class PlayerParameters;
class SinglePlayerOfflineController;

// Keeps the match in the settings store at every turn boundary (and once it has begun), so that
// it can be carried on after the program ends. A fresh match clears the last one; the final
// screen as it opens, and the end of the game, clear it too. Disabled, it keeps nothing.
class MatchSaving : public engine::Component {
  public:
    engine::Ref<SinglePlayerOfflineController> controller;
    engine::Ref<FinalAnimation> finalScreen;
    // The seat records the match was started from, in seat order.
    std::vector<PlayerParameters*> seatRecords;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void TurnDecided(TokenColors color);
    void GameEnd(const std::any& ranks);
    void FinalScreenShown(TokenColors winner);
    void Save();

    bool begun_ = false;
};

}  // namespace game
