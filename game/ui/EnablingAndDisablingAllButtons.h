#pragma once

#include <vector>

#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

// Makes every button that is up at the moment non-interactable, and later interactable again.
// Buttons are told apart by the picture of their target image.
class EnablingAndDisablingAllButtons : public engine::Component {
  public:
    std::vector<engine::Sprite> SpritesOfButtonsWhichShouldNotBeDisabled;
    // These show the usual disabled tint; the others look unchanged while disabled.
    std::vector<engine::Sprite> SpritesOfButtonsWhichShouldNotChangeDisabledColor;
    std::vector<engine::Ref<engine::Button>> AllActiveButtons;

    // Only the buttons on active objects now; the ones found are remembered for ShowAllButtons.
    void HideAllButtons();
    void ShowAllButtons();

  private:
    bool ShouldNotBeDisabled(const engine::Button& button) const;
};

}  // namespace game
