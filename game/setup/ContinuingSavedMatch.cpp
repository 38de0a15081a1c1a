/*
 * Start loads the saved match into saved_, and whether one was found decides if the button shows.
 * Continue writes its seats into the shared seat records, hands the match over through
 * SavedMatch::Resuming and then asks the menu to load the game.
 */
#include "game/setup/ContinuingSavedMatch.h"

#include "engine/core/GameObject.h"
#include "game/scenes/MenuController.h"
#include "game/setup/GettingSpriteByNameIfItIsInRegister.h"
#include "game/setup/PlayerParameters.h"

namespace game {

void ContinuingSavedMatch::Start() {
    saved_ = SavedMatch::Load(SquareFits);
    if (ContinueButton) {
        ContinueButton->SetActive(saved_.has_value());
    }
}

void ContinuingSavedMatch::Continue() {
    if (!saved_ || !MenuController) {
        return;
    }
    // Reads saved_, so it has to come before the move below.
    SeatThePlayers(*saved_);
    SavedMatch::Resuming() = std::move(saved_);
    // A moved-from optional still counts as holding a value; this reset is what makes a second
    // press return early.
    saved_.reset();
    MenuController->LoadGame();
}

void ContinuingSavedMatch::SeatThePlayers(const SavedMatch& match) const {
    // The shorter list sets the end: records beyond the saved seats keep what they held.
    for (size_t i = 0; i < SeatRecords.size() && i < match.seats.size(); ++i) {
        const SavedMatch::Seat& seat = match.seats[i];
        PlayerParameters& record = *SeatRecords[i];
        // Only pictures of the register, as for stored profiles.
        record.ProfileImage = Pictures
                                  ? Pictures->GetSpriteByNameOrReturnNullIfNotFound(seat.picture)
                                  : engine::Sprite();
        record.ProfileName = seat.name;
        record.IsBot = seat.bot;
        record.IsSmartBot = seat.bot && seat.smart;
    }
}

}  // namespace game
