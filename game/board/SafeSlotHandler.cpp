/*
 * Keeps a slot's pictures in step with the tokens below it and passes each change on to the
 * square's handler, which in turn calls Arrange to place the slot.
 */
#include "game/board/SafeSlotHandler.h"

#include <algorithm>

#include "engine/canvas/Graphic.h"
#include "game/board/TokenController.h"

namespace game {

bool SafeSlotHandler::IsShown() const {
    auto pictures = gameObject().GetComponents<engine::Graphic>();
    // True as soon as one picture is enabled; a slot without pictures counts as hidden.
    return std::any_of(pictures.begin(), pictures.end(),
                       [](engine::Graphic* picture) { return picture->enabled(); });
}

void SafeSlotHandler::Arrange(bool shared) {
    transform().SetAnchoredPosition(shared ? sharedPlace : engine::Vec2{});
}

void SafeSlotHandler::Awake() {
    Show(HoldsToken());
}

void SafeSlotHandler::OnTransformChildrenChanged() {
    Show(HoldsToken());
    // The square recounts all its slots, since this change can move the others too.
    if (safeSquareHandler) {
        safeSquareHandler->SetSlotDialog();
    }
}

bool SafeSlotHandler::HoldsToken() const {
    return TokenController::AnyTokenBelow(gameObject());
}

void SafeSlotHandler::Show(bool shown) {
    for (engine::Graphic* picture : gameObject().GetComponents<engine::Graphic>()) {
        picture->SetEnabled(shown);
    }
}

}  // namespace game
