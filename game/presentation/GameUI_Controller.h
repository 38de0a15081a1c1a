#pragma once

#include <any>
#include <vector>

#include "engine/canvas/Button.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/presentation/PlayerHUD.h"
#include "game/presentation/PlayerRealColor.h"

namespace game {

// The match screen's controller: wires the pause, continue and home buttons and pops up a
// short-lived bonus label for every bonus turn granted.
class GameUI_Controller : public engine::Component {
  public:
    std::vector<PlayerRealColor> colors;
    engine::Ref<engine::Button> pause;
    std::vector<engine::Ref<engine::Button>> resume;
    std::vector<engine::Ref<engine::Button>> home;
    // Bonus labels appear under this object's parent.
    engine::Ref<engine::GameObject> gameoverPanel;
    engine::Template inGameLabelTemplate;
    engine::Ref<engine::GameObject> pausePanel;
    engine::Template playerRankLabelTemplate;
    engine::Ref<engine::GameObject> playerLabelsParent;
    std::vector<engine::Ref<PlayerHUD>> fourPlayerHUD;

    // The match screen controller created last.
    static inline engine::Ref<GameUI_Controller> Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void TurnBonus();
    // The rank table arrives here; the final screen is raised by the tokens instead.
    void GameEnd(const std::any& ranks);

    void OpenPausePanel();
    // Clears the paused flag (running what waited for it) and hides the panel. Setting the time
    // scale back is left to the scene's wiring of the same button.
    void ContinueGame();
    // Loads the menu scene; the pause state and the time scale are the menu's to reset.
    void GoHome();
};

}  // namespace game
