/*
 * Clears a seat's record on a press and brings the seat's display and this button into line with
 * it. The button only hides itself here; the seat's chooser button or the avatar grid shows it
 * again once a player is picked.
 */
#include "game/setup/ButtonForRemovingPlayer.h"

#include "game/setup/DisplayingSpriteAndNameOfPlayer.h"
#include "game/setup/ImageOpacity.h"
#include "game/setup/RulesButton.h"

namespace game {

namespace {
constexpr size_t kAvatarChildOfSeat = 2;
}  // namespace

void ButtonForRemovingPlayer::Awake() {
    ThisImage = GetComponent<engine::Image>();
    ThisButton = GetComponent<engine::Button>();
    engine::GameObject* seat = gameObject().parent();
    // An image set beforehand wins; the lookup by child position is a fallback, so reordering the
    // seat's children changes what it finds.
    if (!ImageWithAvatarOfThisPlayer && seat != nullptr) {
        if (engine::GameObject* avatar = seat->GetChild(kAvatarChildOfSeat)) {
            ImageWithAvatarOfThisPlayer = avatar->GetComponent<engine::Image>();
        }
    }
    if (ThisButton) {
        ThisButton->onClick.AddListener(this, &ButtonForRemovingPlayer::RemovePlayer);
    }
}

void ButtonForRemovingPlayer::OnEnable() {
    if (PlayerToBeRemoved != nullptr && PlayerToBeRemoved->IsEmpty()) {
        ShowAsTouchable(ThisImage.get(), false);
    }
}

void ButtonForRemovingPlayer::Update() {
    // While help is open, the avatar's opacity is left as it is.
    if (RulesButtonOfThisScreen && RulesButtonOfThisScreen->IsHelpScreenEnabled()) {
        return;
    }
    MatchAlphaToPicture(ImageWithAvatarOfThisPlayer.get());
}

void ButtonForRemovingPlayer::RemovePlayer() {
    // A seat without a picture counts as having nobody to remove, so a press there changes
    // nothing.
    if (!ImageWithAvatarOfThisPlayer || ImageWithAvatarOfThisPlayer->sprite.empty() ||
        PlayerToBeRemoved == nullptr) {
        return;
    }
    // The record must be emptied before the display is refreshed, or the display would be
    // refreshed from the old player.
    PlayerToBeRemoved->Empty();
    RefreshSeatDisplay();
    ShowAsTouchable(ThisImage.get(), false);
}

void ButtonForRemovingPlayer::RefreshSeatDisplay() {
    engine::GameObject* seat = gameObject().parent();
    auto* display =
        seat != nullptr ? seat->GetComponent<DisplayingSpriteAndNameOfPlayer>() : nullptr;
    if (display != nullptr) {
        // Switching off first makes the second call a real change of state, which restarts the
        // display.
        display->SetEnabled(false);
        display->SetEnabled(true);
    }
}

}  // namespace game
