#pragma once

#include <vector>

#include "engine/canvas/Button.h"
#include "engine/canvas/Color.h"
#include "engine/canvas/Image.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/scenes/MenuController.h"
#include "game/setup/PlayerParameters.h"
#include "game/setup/SavingPlayerParameters.h"

namespace game {

// The selection screen's start button: live while enough seats are filled; a press writes the
// human and bot seat counts into GameConfig, saves every profile record and loads the match.
class StartGameButton : public engine::Component {
  public:
    engine::Ref<game::MenuController> MenuController;
    std::vector<PlayerParameters*> FourPlayers;  // the seat records
    engine::Ref<game::SavingPlayerParameters> SavingPlayerParameters;
    engine::Color ColorWhenDisabled{1.0f, 1.0f, 1.0f, 0.75f};
    engine::Ref<engine::Button> ThisButton;
    engine::Ref<engine::Image> ThisImage;
    int CurrentQuantityOfAllPlayers = 0;
    int CurrentQuantityOfRealPlayers = 0;
    int CurrentQuantityOfBots = 0;
    int MinimalQuantityOfPlayersForStartingGame = 2;

    void Awake() override;
    void Update() override;

    // Refused while too few seats are filled, whoever raises the press.
    void StartGame();

  private:
    void CountFilledSeats();
    bool EnoughSeatsFilled() const;
};

}  // namespace game
