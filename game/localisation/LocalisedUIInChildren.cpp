/*
 * Goes through the listed labels in Awake, using each one's current text as its key.
 */
#include "game/localisation/LocalisedUIInChildren.h"

#include "engine/core/Log.h"
#include "game/localisation/Localisation.h"

namespace game {

void LocalisedUIInChildren::Awake() {
    if (texts.empty()) {
        engine::Log("Не выставлен текст!", &gameObject());
    }
    for (const engine::Ref<engine::Label>& label : texts) {
        // An empty reference is skipped and the labels after it are still translated.
        if (label) {
            label->SetText(Localisation::GetString(label->text(), label.get()));
        }
    }
}

}  // namespace game
