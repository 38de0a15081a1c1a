/*
 * Awake subscribes CopyPicture to the button on the same object. Each press reads the source
 * image's current picture, so one changed after Awake is copied as it is then.
 */
#include "game/setup/CopyingSpriteOfButtonToAnotherImageOnClick.h"

#include "engine/canvas/Button.h"

namespace game {

void CopyingSpriteOfButtonToAnotherImageOnClick::Awake() {
    if (!ImageOfThisButton) {
        ImageOfThisButton = GetComponent<engine::Image>();
    }
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.AddListener(this, &CopyingSpriteOfButtonToAnotherImageOnClick::CopyPicture);
    }
}

void CopyingSpriteOfButtonToAnotherImageOnClick::CopyPicture() {
    // With either image unset a press changes nothing.
    if (ImageOfThisButton && ImageWhichShouldGetSpriteOfThisButton) {
        ImageWhichShouldGetSpriteOfThisButton->sprite = ImageOfThisButton->sprite;
    }
}

}  // namespace game
