#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class TurningSoundOnOff;

// Plays one audio source unless the user has switched sound off. Sound counts as on while its
// switch's key holds nothing yet, unlike the service's effects.
class PlayingSound : public engine::Component {
  public:
    engine::Ref<engine::AudioSource> SoundToBePlayed;
    // The sound switch whose key decides; the first one in the loaded scenes when left unset.
    engine::Ref<TurningSoundOnOff> SoundTumbler;

    void Awake() override;
    // Starts the source from its beginning when sound is on.
    void PlaySound();
};

}  // namespace game
