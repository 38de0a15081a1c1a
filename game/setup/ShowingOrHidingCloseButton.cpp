/*
 * Derives the button's visibility from the seat record's picture; a missing record counts as no
 * picture. Call ShowOrHide again after the record changes, since nothing here watches it.
 */
#include "game/setup/ShowingOrHidingCloseButton.h"

#include "engine/canvas/Image.h"
#include "game/setup/ImageOpacity.h"

namespace game {

void ShowingOrHidingCloseButton::Start() {
    Invoke([this] { ShowOrHide(); }, 0.1f);
}

void ShowingOrHidingCloseButton::ShowOrHide() {
    bool hasPicture =
        ParametersOfThisPlayer != nullptr && !ParametersOfThisPlayer->ProfileImage.empty();
    ShowAsTouchable(GetComponent<engine::Image>(), hasPicture);
}

}  // namespace game
