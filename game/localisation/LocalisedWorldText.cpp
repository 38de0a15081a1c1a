/*
 * Start runs the shared TranslateOwnLabel for WorldLabel, with its current text as key.
 */
#include "game/localisation/LocalisedWorldText.h"

#include "engine/canvas/WorldLabel.h"
#include "game/localisation/TranslatingOwnLabel.h"

namespace game {

void LocalisedWorldText::Start() {
    TranslateOwnLabel<engine::WorldLabel>(*this);
}

}  // namespace game
