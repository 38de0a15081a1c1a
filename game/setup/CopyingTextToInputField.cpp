/*
 * Replaces the input field's text with the label's, provided both are present.
 */
#include "game/setup/CopyingTextToInputField.h"

namespace game {

void CopyingTextToInputField::CopyFromText(const engine::LabelBase* label) {
    if (label != nullptr && ThisInputField) {
        ThisInputField->SetText(label->text());
    }
}

}  // namespace game
