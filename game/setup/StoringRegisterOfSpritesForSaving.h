#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Sprite.h"

namespace game {

// The picture register: every avatar that can end up in a stored record, so that a picture can
// be stored as its name and found again.
class StoringRegisterOfSpritesForSaving {
  public:
    explicit StoringRegisterOfSpritesForSaving(std::vector<engine::Sprite> pictures)
        : pictures_(std::move(pictures)) {}

    const std::vector<engine::Sprite>& RegisterOfSprites() const { return pictures_; }
    // Names[i] is the name of picture i once RebuildNames has run.
    std::vector<std::string> Names;
    void RebuildNames();

  private:
    std::vector<engine::Sprite> pictures_;
};

}  // namespace game
