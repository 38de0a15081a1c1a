/*
 * Translates between a switch's on/off state and its stored integer, under either convention.
 */
#include "game/audio/StoredSwitch.h"

#include "engine/io/SettingsStore.h"

namespace game {

bool StoredSwitch::IsStored() const {
    return engine::SettingsStore::Instance().HasKey(key_);
}

bool StoredSwitch::IsOn(bool whenAbsent) const {
    if (!IsStored()) {
        return whenAbsent;
    }
    return engine::SettingsStore::Instance().GetInt(key_) == OnValue();
}

void StoredSwitch::Store(bool on) const {
    // 1 - OnValue() swaps 0 and 1: off is 1 under ZeroIsOn, 0 under OneIsOn.
    engine::SettingsStore::Instance().SetInt(key_, on ? OnValue() : 1 - OnValue());
}

}  // namespace game
