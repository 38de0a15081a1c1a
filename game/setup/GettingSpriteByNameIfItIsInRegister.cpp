/*
 * Awake has the register rebuild its names; a lookup then pairs names and pictures by their index.
 */
#include "game/setup/GettingSpriteByNameIfItIsInRegister.h"

namespace game {

void GettingSpriteByNameIfItIsInRegister::Awake() {
    if (StoringRegisterOfSpritesForSaving != nullptr) {
        StoringRegisterOfSpritesForSaving->RebuildNames();
    }
}

engine::Sprite GettingSpriteByNameIfItIsInRegister::GetSpriteByNameOrReturnNullIfNotFound(
    const std::string& name) const {
    engine::Sprite found;
    if (name == "null" || StoringRegisterOfSpritesForSaving == nullptr) {
        return found;
    }
    const auto& names = StoringRegisterOfSpritesForSaving->Names;
    const auto& pictures = StoringRegisterOfSpritesForSaving->RegisterOfSprites();
    // Stops at the shorter list, so a name without a picture is never matched. There is no early
    // exit: with the names a, b, a, looking up a returns the third picture.
    for (size_t i = 0; i < names.size() && i < pictures.size(); ++i) {
        if (names[i] == name) {
            found = pictures[i];
        }
    }
    return found;
}

}  // namespace game
