/*
 * Asks for the device language once, at start, and gives the two logos opposite active states from
 * that answer.
 */
#include "game/scenes/FrLogoActivator.h"

#include "game/localisation/DeviceLanguageSource.h"

namespace game {

void FrLogoActivator::Start() {
    bool french = DeviceLanguageSource::Current() == DeviceLanguage::French;
    if (fr_logo) {
        fr_logo->SetActive(french);
    }
    if (def_logo) {
        def_logo->SetActive(!french);
    }
}

}  // namespace game
