/*
 * Hides the first list, then shows the second and enables the behaviours last, skipping entries
 * that are not set. An object in both object lists ends up shown, because hiding comes first.
 */
#include "game/setup/PlayButton.h"

#include "engine/core/GameObject.h"

namespace game {

void PlayButton::StartMainGame() {
    for (auto& object : ObjectsWhichShouldBeHidden) {
        if (object) {
            object->SetActive(false);
        }
    }
    for (auto& object : ObjectsWhichShouldBeShowed) {
        if (object) {
            object->SetActive(true);
        }
    }
    for (auto& behaviour : BehavioursWhichShouldBeEnabled) {
        if (behaviour) {
            behaviour->SetEnabled(true);
        }
    }
}

}  // namespace game
