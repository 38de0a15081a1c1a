#pragma once

#include "engine/audio/AudioSource.h"
#include "game/audio/PictureSwitch.h"
#include "game/audio/SoundSettingKeys.h"

namespace game {

// The music switch: enables or disables a music source (an enabled source that plays on
// enable starts again).
class TurningMusicOnOff : public PictureSwitch {
  public:
    TurningMusicOnOff() : PictureSwitch(SoundSettingKeys::IsMusicEnabled) {}

    engine::Ref<engine::AudioSource> Music;
    bool IsMusicTurnedOnNow = true;

    void Start() override;
    void ChangeMusicState(bool shouldItBeTurnedOnOrOff);
    void TurnMusicToOppositeState();
};

}  // namespace game
