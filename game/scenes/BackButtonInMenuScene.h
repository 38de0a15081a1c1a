#pragma once

#include "engine/canvas/Button.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/FlippingPages.h"

namespace game {

// The menu's back key: closes the open pop-up, the top one first (avatar choosers, then help
// pages), then saves and leaves the profile editor, and otherwise shows or hides the quit prompt.
class BackButtonInMenuScene : public engine::Component {
  public:
    engine::Ref<engine::GameObject> CanvasWithPropositionToQuit;
    engine::Ref<engine::GameObject> SelectingAvatarOnSettingsScreen;
    engine::Ref<FlippingPages> HelpOnSettingsScreen;
    engine::Ref<engine::Button> CloseButtonOnHelpScreenOnSettingsScreen;
    engine::Ref<engine::GameObject> SelectingAvatarOnSelectingSceen;
    engine::Ref<FlippingPages> HelpOnSelectingSceen;
    engine::Ref<engine::Button> CloseButtonOnHelpScreenOnSelectingSceen;
    engine::Ref<engine::GameObject> SettingsScreen;
    engine::Ref<engine::Button> SaveButtonOnSettingsScreen;
    // Off while the tutorial is open.
    bool ShouldBackButtonWork = true;

    void Update() override;

  private:
    void GoBack();
    void ToggleQuitPrompt();
};

}  // namespace game
