#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/GameConfig.h"

namespace game {

// A row of the sound service's clip table.
struct Clip {
    AllSoundClips type = AllSoundClips::MENU_BG;
    engine::AudioClipPtr clip;
};

}  // namespace game
