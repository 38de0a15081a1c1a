#pragma once

#include "engine/core/Component.h"
#include "game/localisation/Localisation.h"

namespace game {

// Sets the text of the component's own label of kind L to its translation, looked up with the
// component's object as context. Returns the label, or none (and does nothing) when the object
// has no label of that kind.
template <class L>
L* TranslateOwnLabel(const engine::Component& component) {
    L* label = component.GetComponent<L>();
    if (label != nullptr) {
        label->SetText(Localisation::GetString(label->text(), &component.gameObject()));
    }
    return label;
}

}  // namespace game
