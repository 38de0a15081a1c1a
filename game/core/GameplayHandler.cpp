/*
 * Gathers the jail objects of the four colours in Awake, then in Start hands them to the offline
 * controller with the seats and a fresh die.
 */
#include "game/core/GameplayHandler.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/board/Square.h"
#include "game/core/SinglePlayerOfflineController.h"
#include "game/dice/DiceController.h"

namespace game {

void GameplayHandler::Awake() {
    // Without the clear, a second Awake would append the same positions again.
    jailCollections.clear();
    for (TokenColors color :
         {TokenColors::BLUE, TokenColors::RED, TokenColors::YELLOW, TokenColors::GREEN}) {
        CollectJail(color);
    }
}

void GameplayHandler::CollectJail(TokenColors color) {
    // Indexing creates the entry, so a colour without tagged objects still has an empty list.
    auto& positions = jailCollections[color];
    for (engine::GameObject* base :
         engine::World::Instance().FindGameObjectsWithTag(JailTagOf(color))) {
        positions.emplace_back(base);
    }
}

void GameplayHandler::Start() {
    if (GameConfig::currentGameMode != GameModes::SINGLE_OFFLINE) {
        return;
    }
    if (!spControllerOffline) {
        engine::LogError("No match controller to start", this);
        return;
    }
    engine::GameObject* copy = dice.Instantiate(dicePosition.get());
    spControllerOffline->InitializeGame(jailCollections, copy->GetComponent<DiceController>(),
                                        players);
}

}  // namespace game
