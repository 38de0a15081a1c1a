/*
 * Finds a square's token slot handler and remembers it, searching again once the remembered one is
 * gone, inactive or moved elsewhere.
 */
#include "game/board/Square.h"

#include "game/board/TokenSlotHandler.h"

namespace game {

TokenSlotHandler* Square::TokenSlot() {
    if (TokenSlotHandler* kept = tokenSlot_.get()) {
        engine::GameObject& place = kept->gameObject();
        if (place.activeInHierarchy() && place.IsChildOf(&gameObject())) {
            return kept;
        }
    }
    TokenSlotHandler* found = gameObject().GetComponentInChildren<TokenSlotHandler>();
    // A failed search stores null, so the next call searches again.
    tokenSlot_ = found;
    return found;
}

}  // namespace game
