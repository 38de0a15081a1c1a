#include "game/setup/StartGameButton.h"

#include <algorithm>

#include "game/core/GameConfig.h"
#include "game/setup/FilledSeats.h"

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
    FilledSeats filled = FilledSeats::Count(FourPlayers);
    CurrentQuantityOfAllPlayers = filled.all();
    CurrentQuantityOfRealPlayers = filled.humans;
    CurrentQuantityOfBots = filled.bots;
}

// A match needs two seats whatever the authored minimum: the turn order has no other sizes.
bool StartGameButton::EnoughSeatsFilled() const {
    return CurrentQuantityOfAllPlayers >=
           std::max(MinimalQuantityOfPlayersForStartingGame, kFewestSeatsOfAMatch);
}

}  // namespace game
