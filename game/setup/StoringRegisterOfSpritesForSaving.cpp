/*
 * Rebuilds the name list from scratch, in picture order, so repeated calls add no duplicates.
 */
#include "game/setup/StoringRegisterOfSpritesForSaving.h"

namespace game {

void StoringRegisterOfSpritesForSaving::RebuildNames() {
    Names.clear();
    for (const auto& picture : pictures_) {
        Names.push_back(picture.name());
    }
}

}  // namespace game
