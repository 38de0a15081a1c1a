#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace game {

class Tracking;

// Shows a list of effects one after another, each for `loopTimeLength` seconds of game time. Every
// copy after the first follows `ObjectToBeTracked` and is turned towards `ObjectToBeLookedAt`.
class EffectCycler : public engine::Component {
  public:
    std::vector<engine::Template> listOfEffects;
    float loopTimeLength = 0.0f;
    float scale = 1.0f;
    engine::Ref<game::Tracking> TrackingObject;
    engine::Ref<engine::GameObject> ObjectToBeTracked;
    engine::Ref<engine::GameObject> ObjectToBeLookedAt;
    float timeOfLastInstantiate = 0.0f;
    engine::Ref<engine::GameObject> instantiatedEffect;
    int effectIndex = 0;

    void Start() override;
    void Update() override;

  private:
    void InstantiateCurrentEffect();
    void ShowNextEffect();
};

}  // namespace game
