#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/setup/StoringRegisterOfSpritesForSaving.h"

namespace game {

// Turns stored picture names back into pictures through the register.
class GettingSpriteByNameIfItIsInRegister : public engine::Component {
  public:
    game::StoringRegisterOfSpritesForSaving* StoringRegisterOfSpritesForSaving =
        nullptr;  // authored

    void Awake() override;
    // None for "null", for an unknown name, and when no register is set; with duplicate names
    // the later picture wins.
    engine::Sprite GetSpriteByNameOrReturnNullIfNotFound(const std::string& name) const;
};

}  // namespace game
