/*
 * Awake looks up the image on the same object; without one, SetAlpha changes nothing.
 */
#include "game/ui/SettingAlphaToImage.h"

#include "engine/canvas/Image.h"

namespace game {

void SettingAlphaToImage::Awake() {
    ThisImage = GetComponent<engine::Image>();
}

void SettingAlphaToImage::SetAlpha(float alphaToBeSet) {
    if (ThisImage) {
        ThisImage->color.a = alphaToBeSet;
    }
}

}  // namespace game
