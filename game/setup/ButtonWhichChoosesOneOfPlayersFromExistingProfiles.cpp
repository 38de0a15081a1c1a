/*
 * Links one seat to the shared chooser. A press opens the chooser and hands it this seat's record
 * and a reference back to this component; after a pick the chooser fills the record and calls
 * ShowChosenPlayer to draw it.
 */
#include "game/setup/ButtonWhichChoosesOneOfPlayersFromExistingProfiles.h"

#include "engine/canvas/Button.h"
#include "game/setup/ChoosingPlayersFromExistingProfiles.h"
#include "game/setup/ImageOpacity.h"

namespace game {

using Self = ButtonWhichChoosesOneOfPlayersFromExistingProfiles;

void Self::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.AddListener(this, &Self::OpenChooser);
    }
}

void Self::OpenChooser() {
    game::ChoosingPlayersFromExistingProfiles* chooser = ChoosingPlayersFromExistingProfiles.get();
    if (chooser == nullptr) {
        return;
    }
    // Activating fills the chooser; the seat it fills is set after.
    chooser->gameObject().SetActive(true);
    // Both links are replaced on each opening, because one chooser can serve several seats and
    // would otherwise fill the one that opened it before.
    chooser->FileForSavingChosenProfile = FileForSavingChosenProfile;
    chooser->ButtonWhichChoosesOneOfPlayersFromExistingProfiles = this;
}

void Self::ShowChosenPlayer() {
    // The view is drawn from the seat's record, not from the picked profile, so the record must be
    // filled first.
    const PlayerParameters* seat = FileForSavingChosenProfile;
    if (seat == nullptr) {
        return;
    }
    if (ImageWithAvatarOfChosenPlayer) {
        ImageWithAvatarOfChosenPlayer->sprite = seat->ProfileImage;
    }
    if (TextWithNameOfChosenPlayer) {
        TextWithNameOfChosenPlayer->SetText(seat->ProfileName);
    }
    if (ShowingIfChosenPlayerIsBot) {
        ShowingIfChosenPlayerIsBot->sprite = seat->IsBot ? BotSprite : PlayerSprite;
    }
    MakeOpaqueWhite(ShowingIfChosenPlayerIsBot.get());
    // Removing a player hides this button, so a new pick has to bring it back.
    MakeOpaqueWhiteAndTouchable(ButtonForRemovingThisPlayer.get());
}

}  // namespace game
