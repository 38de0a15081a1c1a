/*
 * Mirrors a seat panel's name, avatar and player-or-bot icon into other widgets, or switches off
 * the listed objects when there is no panel to copy.
 */
#include "game/presentation/Matching.h"

namespace game {

namespace {
void ShowPictureOf(const engine::Ref<engine::Image>& target,
                   const engine::Ref<engine::Image>& source) {
    if (!target) {
        return;
    }
    // White is the neutral tint: the sprite shows in its own colours, and the source's tint is not
    // carried over.
    target->color = engine::Color::White();
    target->sprite = source ? source->sprite : engine::Sprite();
}
}  // namespace

void Matching::CopyData() const {
    // Counts a panel as absent also when one of its parents is inactive.
    if (DataWhichWillBeCopied && DataWhichWillBeCopied->gameObject().activeInHierarchy()) {
        CopyFrom(*DataWhichWillBeCopied);
    } else {
        DisableObjects();
    }
}

void Matching::CopyFrom(const PlayerHUD& source) const {
    if (TextForPlayerName) {
        TextForPlayerName->SetText(source.playerNameLabel ? source.playerNameLabel->text() : "");
    }
    ShowPictureOf(ImageForPlayerAvatar, source.playerImage);
    ShowPictureOf(ImageForShowingIsItRealPlayerOrBot, source.imageWhichShowsIsItRealPlayerOrBot);
}

void Matching::DisableObjects() const {
    for (const auto& object : ObjectsWhichShouldBeDisabledIfNoData) {
        if (object) {
            object->SetActive(false);
        }
    }
}

}  // namespace game
