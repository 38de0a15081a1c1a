#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

// An effect player: plays one clip once on its own audio source, then removes its object after
// the clip's length of game time (so it stays while play is frozen).
class AudioClipHandler : public engine::Component {
  public:
    engine::Ref<engine::AudioSource> audioSourceComponent;

    void Awake() override;
    void PlayClip(const engine::AudioClipPtr& clip);

  private:
    engine::Routine RemoveAfter(float seconds);
};

}  // namespace game
