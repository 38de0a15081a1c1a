/*
 * Keeps an on/off state in a StoredSwitch and shows it as a sprite; reading and storing must use
 * the same convention to agree.
 */
#include "game/audio/PictureSwitch.h"

#include "game/audio/StoredSwitch.h"

namespace game {

bool PictureSwitch::StoredStateOrOn() const {
    return StoredSwitch(KeyForStoredSettings, StoredSwitch::Convention::OneIsOn).IsOn(true);
}

void PictureSwitch::ShowAndStore(bool on) {
    if (TumblerImage) {
        TumblerImage->sprite = on ? TurnedOnSprite : TurnedOffSprite;
    }
    StoredSwitch(KeyForStoredSettings, StoredSwitch::Convention::OneIsOn).Store(on);
}

}  // namespace game
