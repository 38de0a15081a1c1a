/*
 * Writes the seat counts that the menu's choices lead to into the static GameConfig, then loads
 * the game scene by name. A later call overwrites the bot count of an earlier one.
 */
#include "game/scenes/MenuController.h"

#include "engine/core/SceneManager.h"
#include "game/core/GameConfig.h"

namespace game {

void MenuController::ResetValues() {
    GameConfig::NumberOfPlayers = 3;
    GameConfig::NumberOfBots = 1;
}

void MenuController::LoadGame() {
    engine::SceneManager::LoadScene(GameConfig::GameScene, engine::LoadSceneMode::Single);
}

void MenuController::SetNumberOfPlayers(int numberOfPlayers) {
    GameConfig::NumberOfPlayers = numberOfPlayers;
    // While the flag is false, the bot count stays as it was.
    if (ShouldBotsBeDisabled) {
        GameConfig::NumberOfBots = GameConfig::MAX_PLAYERS_IN_A_GAME - numberOfPlayers;
    }
}

void MenuController::EnableOrDisableBots(bool shouldBotsBeDisabled, int QuantityOfBots) {
    ShouldBotsBeDisabled = shouldBotsBeDisabled;
    // A quantity of 0 is a real count; just -1 asks for a derived one.
    if (QuantityOfBots != -1) {
        GameConfig::NumberOfBots = QuantityOfBots;
    } else if (shouldBotsBeDisabled) {
        GameConfig::NumberOfBots = 0;
    } else {
        GameConfig::NumberOfBots = GameConfig::MAX_PLAYERS_IN_A_GAME - GameConfig::NumberOfPlayers;
    }
}

}  // namespace game
