/*
 * Locks the buttons found in the world and unlocks the same ones later. HideAllButtons rebuilds
 * the shared list that ShowAllButtons walks, so it has to run first; buttons created in between
 * are not touched.
 */
#include "game/ui/EnablingAndDisablingAllButtons.h"

#include <algorithm>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/core/World.h"

namespace game {

namespace {
// A button whose target graphic is missing or is not an Image yields a default sprite, which is
// then compared like any other picture.
engine::Sprite PictureOf(const engine::Button& button) {
    const auto* image = dynamic_cast<const engine::Image*>(button.targetGraphic.get());
    return image != nullptr ? image->sprite : engine::Sprite{};
}

bool Contains(const std::vector<engine::Sprite>& pictures, const engine::Sprite& picture) {
    return std::find(pictures.begin(), pictures.end(), picture) != pictures.end();
}
}  // namespace

bool EnablingAndDisablingAllButtons::ShouldNotBeDisabled(const engine::Button& button) const {
    return Contains(SpritesOfButtonsWhichShouldNotBeDisabled, PictureOf(button));
}

void EnablingAndDisablingAllButtons::HideAllButtons() {
    AllActiveButtons.clear();
    for (engine::Button* button : engine::World::Instance().FindObjectsOfType<engine::Button>()) {
        // Exempt buttons are remembered too; ShowAllButtons filters them out by testing their
        // picture again.
        AllActiveButtons.emplace_back(button);
        if (ShouldNotBeDisabled(*button)) {
            continue;
        }
        if (!Contains(SpritesOfButtonsWhichShouldNotChangeDisabledColor, PictureOf(*button))) {
            // Set before the button is disabled, and not put back by ShowAllButtons.
            button->colors.disabledColor = engine::Color::White();
        }
        button->SetInteractable(false);
    }
}

void EnablingAndDisablingAllButtons::ShowAllButtons() {
    for (const auto& button : AllActiveButtons) {
        if (button && !ShouldNotBeDisabled(*button)) {
            button->SetInteractable(true);
        }
    }
}

}  // namespace game
