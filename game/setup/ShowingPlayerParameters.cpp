/*
 * Copies one value from the record to the given element at the moment of the call; without a
 * record or element, nothing changes.
 */
#include "game/setup/ShowingPlayerParameters.h"

namespace game {

void ShowingPlayerParameters::ShowSprite(engine::Image* image) const {
    if (image != nullptr && PlayerParametersToBeShown != nullptr) {
        image->sprite = PlayerParametersToBeShown->ProfileImage;
    }
}

void ShowingPlayerParameters::ShowText(engine::LabelBase* label) const {
    if (label != nullptr && PlayerParametersToBeShown != nullptr) {
        label->SetText(PlayerParametersToBeShown->ProfileName);
    }
}

}  // namespace game
