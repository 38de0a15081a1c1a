/*
 * Translates the label when a key is set, then sets its shaping switches for the current language.
 */
#include "game/localisation/LocalisedRTLRichUIText.h"

#include "game/localisation/Localisation.h"

namespace game {

void LocalisedRTLRichUIText::Translate() {
    _text = GetComponent<RightToLeftRichLabel>();
    if (!_text) {
        return;
    }
    if (!_key.empty()) {
        _text->SetText(Localisation::GetString(_key, &gameObject()));
    }
    engine::RightToLeftOptions& switches = _text->switches;
    switches.preserveNumbers = true;
    switches.fixTags = true;
    switches.farsi = false;
    // Must follow GetString, whose first lookup may change CurrentLanguage by detecting the
    // device's language.
    switches.forceFix = Localisation::CurrentLanguage == DeviceLanguage::Arabic;
    if (switches.forceFix) {
        _text->alignment = _arabicAligment;
    }
}

}  // namespace game
