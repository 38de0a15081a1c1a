#pragma once

#include "engine/core/Component.h"

namespace game {

// Keeps the menu's seat counts in GameConfig and starts the match.
class MenuController : public engine::Component {
  public:
    bool ShouldBotsBeDisabled = true;

    void Start() override { ResetValues(); }

    // 3 players and 1 bot, before any choice is made.
    void ResetValues();
    void LoadGame();
    // With bots disabled the bots take the remaining seats of four.
    void SetNumberOfPlayers(int numberOfPlayers);
    // A quantity of -1 means: none when disabled, the remaining seats of four otherwise.
    void EnableOrDisableBots(bool shouldBotsBeDisabled, int QuantityOfBots);
};

}  // namespace game
