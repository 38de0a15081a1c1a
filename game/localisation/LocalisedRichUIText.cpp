/*
 * Start runs the shared TranslateOwnLabel for RichLabel, with its current text as key.
 */
#include "game/localisation/LocalisedRichUIText.h"

#include "engine/canvas/RichLabel.h"
#include "game/localisation/TranslatingOwnLabel.h"

namespace game {

void LocalisedRichUIText::Start() {
    TranslateOwnLabel<engine::RichLabel>(*this);
}

}  // namespace game
