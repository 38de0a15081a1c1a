/*
 * Hands the own rich label's text to the given label, and does nothing when either is missing.
 */
#include "game/setup/CopyingRichUIText.h"

#include "engine/canvas/RichLabel.h"

namespace game {

void CopyingRichUIText::CopyText(engine::LabelBase* label) const {
    const auto* own = GetComponent<engine::RichLabel>();
    if (own != nullptr && label != nullptr) {
        label->SetText(own->text());
    }
}

}  // namespace game
