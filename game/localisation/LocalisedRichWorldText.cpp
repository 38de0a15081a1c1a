/*
 * Start runs the shared TranslateOwnLabel for RichWorldLabel, with its current text as key.
 */
#include "game/localisation/LocalisedRichWorldText.h"

#include "engine/canvas/RichWorldLabel.h"
#include "game/localisation/TranslatingOwnLabel.h"

namespace game {

void LocalisedRichWorldText::Start() {
    TranslateOwnLabel<engine::RichWorldLabel>(*this);
}

}  // namespace game
