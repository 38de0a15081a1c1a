/*
 * Updates the canvases first, then runs the shared TranslateOwnLabel for Label.
 */
#include "game/localisation/LocalisedUIText.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "game/localisation/TranslatingOwnLabel.h"

namespace game {

void LocalisedUIText::Start() {
    engine::Canvas::ForceUpdateCanvases();
    TranslateOwnLabel<engine::Label>(*this);
}

}  // namespace game
