/*
 * Stores a snapshot of the match on turn events and clears it when the match ends.
 */
#include "game/core/MatchSaving.h"

#include "game/core/EventManager.h"
#include "game/core/SavedMatch.h"
#include "game/core/SinglePlayerOfflineController.h"
#include "game/presentation/FinalAnimation.h"

namespace game {

void MatchSaving::Start() {
    if (!controller) {
        return;
    }
    // A resumed match keeps its stored text until the next save, whereas a fresh one drops the
    // previous match.
    if (!controller->matchToResume) {
        SavedMatch::Clear();
    }
    controller->TurnUpdated.AddListener(this, &MatchSaving::TurnDecided);
    if (finalScreen) {
        finalScreen->Shown.AddListener(this, &MatchSaving::FinalScreenShown);
    }
    if (EventManager* bus = EventManager::Instance()) {
        bus->StartListening(EventTypes::GAME_END, this, &MatchSaving::GameEnd);
    }
}

void MatchSaving::Update() {
    // TurnOf is set once play has begun; the flag limits this first save to a single frame.
    if (!begun_ && controller && controller->TurnOf) {
        begun_ = true;
        Save();
    }
}

void MatchSaving::OnDestroy() {
    if (EventManager* bus = EventManager::Instance()) {
        bus->StopListening(EventTypes::GAME_END, this, &MatchSaving::GameEnd);
    }
}

void MatchSaving::TurnDecided(TokenColors /*color*/) {
    Save();
}

void MatchSaving::GameEnd(const std::any& /*ranks*/) {
    // A disabled component leaves the stored match alone, even if the event still reaches it.
    if (isActiveAndEnabled()) {
        SavedMatch::Clear();
    }
}

void MatchSaving::FinalScreenShown(TokenColors /*winner*/) {
    if (isActiveAndEnabled()) {
        SavedMatch::Clear();
    }
}

void MatchSaving::Save() {
    if (!isActiveAndEnabled() || !controller) {
        return;
    }
    // Once the final screen is up the match is over for the players.
    if (finalScreen && finalScreen->IsFinalCanvasShowed) {
        // A turn decided after the final screen opened must not bring the match back into the
        // store.
        SavedMatch::Clear();
        return;
    }
    SavedMatch::Of(*controller, seatRecords).Store();
}

}  // namespace game
