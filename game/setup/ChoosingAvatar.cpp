/*
 * Connects the avatar buttons to one handler that writes the picked sprite into the edited record
 * and then restarts that record's display. The record and the display must be set before a pick
 * for it to have an effect.
 */
#include "game/setup/ChoosingAvatar.h"

#include "engine/canvas/Button.h"
#include "game/setup/ImageOpacity.h"

namespace game {

void ChoosingAvatar::Awake() {
    // The flag keeps a second run from adding the listeners again, which would handle one press
    // twice.
    if (!IsItFirstExecuting) {
        return;
    }
    IsItFirstExecuting = false;
    for (const auto& entry : ButtonsWithPossibleAvatars) {
        auto* button = entry ? entry->GetComponent<engine::Button>() : nullptr;
        if (button == nullptr) {
            continue;
        }
        button->onClick.AddListener(
            [grid = engine::Ref(this), image = engine::Ref(entry->GetComponent<engine::Image>())] {
                // Both references are checked at the press; an entry without an image does nothing
                // and leaves the grid open.
                if (grid && image) {
                    grid->MethodForButtonWithAvatarProposition(image.get());
                }
            });
    }
}

void ChoosingAvatar::MethodForButtonWithAvatarProposition(engine::Image* image) {
    if (PlayerWhichIsSetNow != nullptr && image != nullptr) {
        PlayerWhichIsSetNow->ProfileImage = image->sprite;
    }
    if (DisplayingSpriteAndNameOfPlayer* display =
            DisplayingSpriteAndNameOfPlayerWhichIsEditedNow.get()) {
        // The sprite is already in the record here, so the restarted display can pick it up.
        display->SetEnabled(false);
        display->SetEnabled(true);
        MakeOpaqueWhite(display->GetImageForIcon());
        MakeOpaqueWhiteAndTouchable(display->ImageOfRemoveButton());
    }
    gameObject().SetActive(false);
}

}  // namespace game
