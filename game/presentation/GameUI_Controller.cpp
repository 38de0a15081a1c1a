/*
 * Connects the match screen's buttons to panel and scene actions and listens on the event bus for
 * bonus turns and the game's end. Awake subscribes, Start attaches the button handlers, and
 * OnDestroy takes back the bus subscriptions.
 */
#include "game/presentation/GameUI_Controller.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfig.h"
#include "game/scenes/PauseState.h"

namespace game {

namespace {
// An unset button is skipped, so a scene may leave some of them out.
void AddPressHandler(const engine::Ref<engine::Button>& button, GameUI_Controller* controller,
                     void (GameUI_Controller::*handler)()) {
    if (button) {
        button->onClick.AddListener(controller, handler);
    }
}
}  // namespace

void GameUI_Controller::Awake() {
    Instance = this;
    if (EventManager* bus = EventManager::Instance()) {
        bus->StartListening(EventTypes::TURN_BONUS, this, &GameUI_Controller::TurnBonus);
        bus->StartListening(EventTypes::GAME_END, this, &GameUI_Controller::GameEnd);
    }
}

void GameUI_Controller::Start() {
    AddPressHandler(pause, this, &GameUI_Controller::OpenPausePanel);
    for (const auto& button : home) {
        AddPressHandler(button, this, &GameUI_Controller::GoHome);
    }
    for (const auto& button : resume) {
        AddPressHandler(button, this, &GameUI_Controller::ContinueGame);
    }
}

void GameUI_Controller::OnDestroy() {
    // The bus is looked up again and checked, since there may be none at this point.
    if (EventManager* bus = EventManager::Instance()) {
        bus->StopListening(EventTypes::TURN_BONUS, this, &GameUI_Controller::TurnBonus);
        bus->StopListening(EventTypes::GAME_END, this, &GameUI_Controller::GameEnd);
    }
}

void GameUI_Controller::TurnBonus() {
    if (!gameoverPanel) {
        engine::LogWarning("No game-over panel to place the bonus label beside", this);
        return;
    }
    // The label becomes a sibling of the panel, not its child, so it does not depend on the panel
    // being active.
    inGameLabelTemplate.Instantiate(gameoverPanel->parent());
}

void GameUI_Controller::GameEnd(const std::any& /*ranks*/) {}

void GameUI_Controller::OpenPausePanel() {
    if (pausePanel) {
        pausePanel->SetActive(true);
    }
}

void GameUI_Controller::ContinueGame() {
    // Comes before the panel check, so the flag is cleared even when no pause panel is set.
    PauseState::SetIsPaused(false);
    if (pausePanel) {
        pausePanel->SetActive(false);
    }
}

void GameUI_Controller::GoHome() {
    engine::SceneManager::LoadScene(GameConfig::MenuScene);
}

}  // namespace game
