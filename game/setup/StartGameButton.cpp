#include "game/setup/StartGameButton.h"

#include <algorithm>

#include "game/core/GameConfig.h"

namespace game {

namespace {
constexpr int kFewestSeatsOfAMatch = 2;
}  // namespace

void StartGameButton::Awake() {
    ThisButton = GetComponent<engine::Button>();
    ThisImage = GetComponent<engine::Image>();
    if (ThisButton) {
        ThisButton->onClick.AddListener(this, &StartGameButton::StartGame);
    }
}

void StartGameButton::Update() {
    CountFilledSeats();
    bool live = EnoughSeatsFilled();
    if (ThisButton) {
        ThisButton->SetEnabled(live);
    }
    if (ThisImage) {
        ThisImage->color = live ? engine::Color::White() : ColorWhenDisabled;
    }
}

void StartGameButton::StartGame() {
    // The counts of the last frame may be stale: a seat may have been emptied since.
    CountFilledSeats();
    if (!EnoughSeatsFilled()) {
        return;
    }
    GameConfig::NumberOfPlayers = CurrentQuantityOfRealPlayers;
    GameConfig::NumberOfBots = CurrentQuantityOfBots;
    if (SavingPlayerParameters) {
        SavingPlayerParameters->SavePlayerParameters();
    }
    if (MenuController) {
        MenuController->LoadGame();
    }
}

void StartGameButton::CountFilledSeats() {
    CurrentQuantityOfAllPlayers = 0;
    CurrentQuantityOfRealPlayers = 0;
    CurrentQuantityOfBots = 0;
    for (const PlayerParameters* seat : FourPlayers) {
        if (seat->IsComplete()) {
            ++CurrentQuantityOfAllPlayers;
            ++(seat->IsBot ? CurrentQuantityOfBots : CurrentQuantityOfRealPlayers);
        }
    }
}

// A match needs two seats whatever the authored minimum: the turn order has no other sizes.
bool StartGameButton::EnoughSeatsFilled() const {
    return CurrentQuantityOfAllPlayers >=
           std::max(MinimalQuantityOfPlayersForStartingGame, kFewestSeatsOfAMatch);
}

}  // namespace game
