/*
 * Keeps an on/off flag and passes every change, the initial stored state included, through
 * ChangeSoundState to ShowAndStore; the flag is set first because the toggle derives the next
 * state from it.
 */
#include "game/audio/TurningSoundOnOff.h"

namespace game {

void TurningSoundOnOff::Start() {
    IsSoundTurnedOnNow = StoredStateOrOn();
    ChangeSoundState(IsSoundTurnedOnNow);
}

void TurningSoundOnOff::TurnSoundOn() {
    IsSoundTurnedOnNow = true;
    ChangeSoundState(IsSoundTurnedOnNow);
}

void TurningSoundOnOff::TurnSoundOff() {
    IsSoundTurnedOnNow = false;
    ChangeSoundState(IsSoundTurnedOnNow);
}

void TurningSoundOnOff::TurnSoundToOppositeState() {
    IsSoundTurnedOnNow = !IsSoundTurnedOnNow;
    ChangeSoundState(IsSoundTurnedOnNow);
}

void TurningSoundOnOff::ChangeSoundState(bool on) {
    ShowAndStore(on);
}

}  // namespace game
