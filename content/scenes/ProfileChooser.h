#pragma once

#include "content/scenes/MenuKit.h"
#include "game/setup/ChoosingPlayersFromExistingProfiles.h"

namespace content {

struct ProfileChooser {
    PopUp popUp;
    game::ChoosingPlayersFromExistingProfiles* chooser = nullptr;
};

// The chooser pop-up "ChoosingPlayersPanel": complete human profiles first, then bot profiles.
// Built hidden.
ProfileChooser BuildProfileChooser(const Look& look);

}  // namespace content
