/*
 * Lets a label with several lines use a key written on one line: "A", line feed, "B" is looked up
 * as "A\B".
 */
#include "game/localisation/LocalisedMultilineUIText.h"

#include <algorithm>

#include "engine/canvas/Label.h"
#include "game/localisation/Localisation.h"

namespace game {

void LocalisedMultilineUIText::Start() {
    auto* label = GetComponent<engine::Label>();
    if (label == nullptr) {
        return;
    }
    std::string key = label->text();
    std::replace(key.begin(), key.end(), '\n', '\\');
    std::string translation = Localisation::GetString(key, &gameObject());
    // An unknown key comes back unchanged, and this step then gives it its line feeds back.
    std::replace(translation.begin(), translation.end(), '\\', '\n');
    label->SetText(std::move(translation));
}

}  // namespace game
