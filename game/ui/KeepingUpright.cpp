/*
 * Resets the rotation in LateUpdate, overriding turns made earlier in the frame.
 */
#include "game/ui/KeepingUpright.h"

#include "engine/core/GameObject.h"

namespace game {

void KeepingUpright::LateUpdate() {
    gameObject().transform().SetRotation(0.0f);
}

}  // namespace game
