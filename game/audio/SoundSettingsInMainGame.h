#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/canvas/Toggle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The game scene's music toggle: enables or disables the service's music source directly and
// keeps its state under the settings panel's key "IsBG_Music" (0 for on).
class SoundSettingsInMainGame : public engine::Component {
  public:
    engine::Ref<engine::Toggle> MusicToggle;
    engine::Ref<engine::AudioSource> Music;  // the source on the object "SoundHandler"

    void Awake() override;

  private:
    void ChangeStatusOfMusic(bool shouldMusicPlay);
};

}  // namespace game
