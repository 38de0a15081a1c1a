/*
 * Turns the Escape key into one step back through the menu: the first open layer in a fixed order
 * is closed, and when none is open the quit prompt is toggled.
 */
#include "game/scenes/BackButtonInMenuScene.h"

#include "engine/canvas/Input.h"
#include "game/scenes/ClickHandlers.h"

namespace game {

namespace {
bool IsAnyPageOpen(const engine::Ref<FlippingPages>& help) {
    // An unset help object counts as closed.
    return help && help->IsAtLeastOneFlippingPageOpened();
}
}  // namespace

void BackButtonInMenuScene::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && ShouldBackButtonWork) {
        GoBack();
    }
}

void BackButtonInMenuScene::GoBack() {
    // The pickers and help pages are tested before the settings screen, so with a picker open over
    // the settings the first press closes the picker and the next one leaves the settings.
    if (IsActiveInScene(SelectingAvatarOnSettingsScreen)) {
        SelectingAvatarOnSettingsScreen->SetActive(false);
    } else if (IsActiveInScene(SelectingAvatarOnSelectingSceen)) {
        SelectingAvatarOnSelectingSceen->SetActive(false);
    } else if (IsAnyPageOpen(HelpOnSettingsScreen)) {
        // Runs the close button's own handlers, so the key does whatever a click on it would.
        InvokeClickHandlers(CloseButtonOnHelpScreenOnSettingsScreen);
    } else if (IsAnyPageOpen(HelpOnSelectingSceen)) {
        InvokeClickHandlers(CloseButtonOnHelpScreenOnSelectingSceen);
    } else if (IsActiveInScene(SettingsScreen)) {
        InvokeClickHandlers(SaveButtonOnSettingsScreen);
    } else {
        ToggleQuitPrompt();
    }
}

void BackButtonInMenuScene::ToggleQuitPrompt() {
    if (CanvasWithPropositionToQuit) {
        CanvasWithPropositionToQuit->SetActive(!CanvasWithPropositionToQuit->activeSelf());
    }
}

}  // namespace game
