#include "game/ui/EffectCycler.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/ui/CyclicIndex.h"
#include "game/ui/LookingAtObject.h"
#include "game/ui/Tracking.h"

namespace game {

void EffectCycler::Start() {
    for (engine::Template& effect : listOfEffects) {
        effect.localScale = {scale, scale};
    }
    if (listOfEffects.empty()) {
        return;
    }
    InstantiateCurrentEffect();
    ++effectIndex;
    timeOfLastInstantiate = static_cast<float>(engine::Time::time());
}

void EffectCycler::Update() {
    if (listOfEffects.empty() ||
        engine::Time::time() < static_cast<double>(timeOfLastInstantiate + loopTimeLength)) {
        return;
    }
    ShowNextEffect();
}

void EffectCycler::ShowNextEffect() {
    if (instantiatedEffect) {
        engine::Destroy(instantiatedEffect.get());
    }
    InstantiateCurrentEffect();
    // The offset's only other part was depth, which the plane of the screen does not have.
    if (TrackingObject) {
        TrackingObject->SetTracking(ObjectToBeTracked.get(), instantiatedEffect.get(), {});
    }
    instantiatedEffect->AddComponent<LookingAtObject>()->ObjectToLookAt = ObjectToBeLookedAt;
    timeOfLastInstantiate = static_cast<float>(engine::Time::time());
    effectIndex =
        NextCyclicIndex(IndexInRange(effectIndex, listOfEffects.size()), listOfEffects.size());
}

// Beside the cycler in the hierarchy, so it is drawn in the cycler's layer, over its siblings.
void EffectCycler::InstantiateCurrentEffect() {
    const engine::Template& effect = listOfEffects[IndexInRange(effectIndex, listOfEffects.size())];
    instantiatedEffect = effect.Instantiate(gameObject().parent(), transform().position());
    instantiatedEffect->transform().SetRotation(transform().rotation());
}

}  // namespace game
