#pragma once

#include "content/scenes/MenuKit.h"
#include "game/setup/ChoosingAvatar.h"

namespace content {

struct AvatarGrid {
    PopUp popUp;
    game::ChoosingAvatar* choosing = nullptr;
};

// The editor's avatar grid pop-up "SelectingAvatarPanel"; built hidden.
AvatarGrid BuildAvatarGrid(const Look& look);

}  // namespace content
