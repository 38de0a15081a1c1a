/*
 * Hides a seat panel at start when its avatar still equals the placeholder sprite; a panel without
 * an avatar image logs a warning and is left as it is.
 */
#include "game/presentation/HidingDefaultHUD.h"

#include "engine/canvas/Image.h"
#include "engine/core/Log.h"
#include "game/presentation/PanelLayout.h"

namespace game {

void HidingDefaultHUD::Start() {
    engine::Image* avatar = PanelLayout::AvatarImage(gameObject());
    if (avatar == nullptr) {
        engine::LogWarning("This seat panel has no avatar image where the layout expects it", this);
        return;
    }
    if (avatar->sprite == DefaultProfileImage) {
        gameObject().SetActive(false);
    }
}

}  // namespace game
