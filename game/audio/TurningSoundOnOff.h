#pragma once

#include "game/audio/PictureSwitch.h"
#include "game/audio/SoundSettingKeys.h"

namespace game {

// The sound switch. Its stored key is what silences sound: the service's effects and every
// PlayingSound read it. It gates effects only: the sound service keeps running, so its music
// follows the music switch alone, whichever of the two starts first.
class TurningSoundOnOff : public PictureSwitch {
  public:
    TurningSoundOnOff() : PictureSwitch(SoundSettingKeys::IsSoundEnabled) {}

    bool IsSoundTurnedOnNow = true;

    void Start() override;
    void TurnSoundOn();
    void TurnSoundOff();
    void TurnSoundToOppositeState();

  private:
    void ChangeSoundState(bool on);
};

}  // namespace game
