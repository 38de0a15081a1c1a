/*
 * Keeps the choice in the settings store alone and reads it afresh on each use, so the picture and
 * the seating follow the same value.
 */
#include "game/setup/SmartBotsSwitch.h"

#include "engine/io/SettingsStore.h"
#include "game/setup/PlayerParameters.h"

namespace game {

bool SmartBotsSwitch::IsOn() {
    return engine::SettingsStore::Instance().GetInt(kKey) == 1;
}

void SmartBotsSwitch::SeatBotsOfTheChosenKind(const std::vector<PlayerParameters*>& seats) {
    const bool smart = IsOn();
    for (PlayerParameters* seat : seats) {
        if (seat != nullptr) {
            // People get false, which also clears a flag left from when the seat held a bot.
            seat->IsSmartBot = seat->IsBot && smart;
        }
    }
}

void SmartBotsSwitch::OnEnable() {
    ShowStored();
}

void SmartBotsSwitch::Switch() {
    engine::SettingsStore::Instance().SetInt(kKey, IsOn() ? 0 : 1);
    ShowStored();
}

void SmartBotsSwitch::ShowStored() {
    if (Picture) {
        Picture->sprite = IsOn() ? SpriteWhenOn : SpriteWhenOff;
    }
}

}  // namespace game
