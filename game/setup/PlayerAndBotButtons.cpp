/*
 * Each selection sets the alpha of both images, so the previous choice need not be known.
 * CopyDataFromProfile picks the selection from a record's IsBot and only reads the record; a later
 * selection does not write back to it.
 */
#include "game/setup/PlayerAndBotButtons.h"

#include "game/setup/ImageOpacity.h"

namespace game {

void PlayerAndBotButtons::SelectPlayer() {
    SetTransparencyOfImage(ImageOfPlayerButton.get(), kChosenAlpha);
    SetTransparencyOfImage(ImageOfBotButton.get(), kNotChosenAlpha);
}

void PlayerAndBotButtons::SelectBot() {
    SetTransparencyOfImage(ImageOfPlayerButton.get(), kNotChosenAlpha);
    SetTransparencyOfImage(ImageOfBotButton.get(), kChosenAlpha);
}

void PlayerAndBotButtons::CopyDataFromProfile(const PlayerParameters* record) {
    // A missing record is shown as a human.
    if (record != nullptr && record->IsBot) {
        SelectBot();
    } else {
        SelectPlayer();
    }
}

void PlayerAndBotButtons::SetTransparencyOfImage(engine::Image* image, float alpha) {
    SetAlpha(image, alpha);
}

}  // namespace game
