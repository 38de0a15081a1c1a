/*
 * Applies the stored state at start through the same ChangeMusicState that the toggle uses, so
 * both update the source and hand the state to ShowAndStore.
 */
#include "game/audio/TurningMusicOnOff.h"

namespace game {

void TurningMusicOnOff::Start() {
    IsMusicTurnedOnNow = StoredStateOrOn();
    ChangeMusicState(IsMusicTurnedOnNow);
}

void TurningMusicOnOff::ChangeMusicState(bool shouldItBeTurnedOnOrOff) {
    if (Music) {
        Music->SetEnabled(shouldItBeTurnedOnOrOff);
    }
    ShowAndStore(shouldItBeTurnedOnOrOff);
}

void TurningMusicOnOff::TurnMusicToOppositeState() {
    IsMusicTurnedOnNow = !IsMusicTurnedOnNow;
    ChangeMusicState(IsMusicTurnedOnNow);
}

}  // namespace game
