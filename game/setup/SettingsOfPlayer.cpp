/*
 * Copies the editor's widgets into the chosen record, or clears both. Nothing is applied without a
 * record and a name field, while erasing handles each part that is present.
 */
#include "game/setup/SettingsOfPlayer.h"

namespace game {

void SettingsOfPlayer::ApplySelectedSettings() {
    if (PlayerWhichIsSetNow == nullptr || !SelectedName) {
        return;
    }
    // The placeholder goes into the field first, so that field and record end up with the same
    // name.
    if (SelectedName->text().empty()) {
        SelectedName->SetText(kNameOfUnnamedPlayer);
    }
    PlayerWhichIsSetNow->ProfileImage =
        SelectedProfileImage ? SelectedProfileImage->sprite : engine::Sprite{};
    PlayerWhichIsSetNow->ProfileName = SelectedName->text();
    // The comparison is exact: any other alpha, or no image, makes the record a person.
    PlayerWhichIsSetNow->IsBot =
        ImageOfBotButton && ImageOfBotButton->color.a == PlayerAndBotButtons::kChosenAlpha;
}

void SettingsOfPlayer::EraseDataAboutThePlayer() {
    if (PlayerWhichIsSetNow != nullptr) {
        PlayerWhichIsSetNow->Empty();
    }
    if (SelectedProfileImage) {
        SelectedProfileImage->sprite = {};
    }
    if (SelectedName) {
        SelectedName->SetText("");
    }
    if (PlayerAndBotButtons) {
        PlayerAndBotButtons->SelectPlayer();
    }
}

}  // namespace game
