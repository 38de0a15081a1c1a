/*
 * Connects the button on the same object, if there is one, to a PlayingSound, which itself decides
 * whether sound is on.
 */
#include "game/audio/ButtonWhichPlaysSoundOnClick.h"

#include "engine/canvas/Button.h"

namespace game {

void ButtonWhichPlaysSoundOnClick::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.AddListener(this, &ButtonWhichPlaysSoundOnClick::PlayClickSound);
    }
}

void ButtonWhichPlaysSoundOnClick::PlayClickSound() {
    if (SoundForThisButton) {
        SoundForThisButton->PlaySound();
    }
}

}  // namespace game
