/*
 * Turns a back key press into a click on the button that fits the canvas now shown, so the key and
 * a tap run the same handlers. The update phase sleeps until the key event wakes it, and Update
 * puts it back to sleep.
 */
#include "game/scenes/PauseInGameScene.h"

#include "engine/core/SceneManager.h"
#include "game/core/GameConfig.h"
#include "game/scenes/ClickHandlers.h"

namespace game {

void PauseInGameScene::Awake() {
    engine::Input::KeyPressed().AddListener(this, &PauseInGameScene::KeyPressed);
    SetPhasesIdle(kUpdatePhase, true);
}

void PauseInGameScene::OnDestroy() {
    engine::Input::KeyPressed().RemoveListener(this, &PauseInGameScene::KeyPressed);
}

void PauseInGameScene::KeyPressed(engine::KeyCode key) {
    if (key == engine::KeyCode::Escape) {
        SetPhasesIdle(kUpdatePhase, false);
    }
}

void PauseInGameScene::Update() {
    SetPhasesIdle(kUpdatePhase, true);
    // The phase is already idle again here, so a press made while the key is switched off is
    // dropped, not kept for later.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && ShouldBackButtonWork) {
        Pause(true);
    }
}

void PauseInGameScene::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && RunsOnAndroid) {
        Pause(false);
    }
}

void PauseInGameScene::Pause(bool shouldResumeIfAlreadyPaused) {
    // The order matters: help is tested first so that the key closes it before it touches the
    // board's pause panel.
    if (IsActiveInScene(HelpCanvas) && shouldResumeIfAlreadyPaused) {
        InvokeClickHandlers(ButtonForClosingHelp);
    } else if (IsActiveInScene(WheelCanvas)) {
        engine::SceneManager::LoadScene(GameConfig::MenuScene, engine::LoadSceneMode::Single);
    } else if (!IsActiveInScene(BoardCanvas)) {
        return;
    } else if (!IsActiveInScene(PausePanel)) {
        InvokeClickHandlers(PauseButton);
    } else if (shouldResumeIfAlreadyPaused) {
        InvokeClickHandlers(ContinueButton);
    }
}

}  // namespace game
