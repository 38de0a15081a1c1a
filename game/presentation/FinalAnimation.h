#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/GameConfig.h"
#include "game/presentation/PlayerHUD.h"

namespace game {

// The final screen: once a seat has brought its fourth token home, the game screen's layers give
// way to it, with the winner in the first place and the other playing seats after it in panel
// order. Shown once per match.
class FinalAnimation : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> CanvasesWhichShouldBeHidden;
    engine::Ref<engine::GameObject> CanvasWhichShouldBeShowed;
    // In seat order RED, GREEN, YELLOW, BLUE.
    std::vector<engine::Ref<PlayerHUD>> FourPlayerHUD;
    // First place first; each carries an image and has a label on its first child.
    std::vector<engine::Ref<engine::GameObject>> FourPlacesForShowingPlayers;
    bool IsFinalCanvasShowed = false;
    // Raised once, with the winner's colour, as the screen opens, its places filled and those of
    // seats that did not play hidden; for observers of the match and for the screen's layout.
    engine::Event<TokenColors> Shown;

    // Safe to call again: only the first call does anything.
    void ShowFinalCanvas(TokenColors ColorOfWinner);
    // "Player_HUD (1)" … "(4)" for RED, GREEN, YELLOW, BLUE; the empty text for anything else.
    static std::string ColorToNameOfPlayerHUD(TokenColors color);
    void ShowDataAboutOnePlayer(engine::GameObject& placeForShowingPlayer,
                                const PlayerHUD& playerData);

  private:
    void SwapScreens();
    void FillPlaces(TokenColors ColorOfWinner);
    void ShowWinner(const engine::Ref<engine::GameObject>& firstPlace,
                    std::vector<engine::Ref<PlayerHUD>>& panels, TokenColors ColorOfWinner);
    void FillPlaceOrHide(engine::GameObject& place, const engine::Ref<PlayerHUD>& panel);
};

}  // namespace game
