#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/audio/PlayingSound.h"

namespace game {

// Makes the button on its object play a sound on every tap.
class ButtonWhichPlaysSoundOnClick : public engine::Component {
  public:
    engine::Ref<PlayingSound> SoundForThisButton;

    void Awake() override;

  private:
    void PlayClickSound();
};

}  // namespace game
