/*
 * Awake, the end of an edit and the loss of focus all lead to one check, which writes the authored
 * text when the field's text is empty. A text of spaces only counts as filled.
 */
#include "game/setup/ForbiddingPlacingEmptyStringToInputField.h"

namespace game {

void ForbiddingPlacingEmptyStringToInputField::Awake() {
    ThisInputField = GetComponent<engine::InputFieldBase>();
    if (!ThisInputField) {
        return;
    }
    // The handler is held by the field and not by this component, so it checks its reference
    // before each call.
    ThisInputField->onEndEdit.AddListener([guard = engine::Ref(this)](const std::string& text) {
        if (guard) {
            guard->CheckIfValueIsEmpty(text);
        }
    });
    CheckIfValueIsEmpty();
}

void ForbiddingPlacingEmptyStringToInputField::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        CheckIfValueIsEmpty();
    }
}

void ForbiddingPlacingEmptyStringToInputField::CheckIfValueIsEmpty() {
    if (ThisInputField) {
        CheckIfValueIsEmpty(ThisInputField->text());
    }
}

void ForbiddingPlacingEmptyStringToInputField::CheckIfValueIsEmpty(const std::string& text) {
    if (text.empty() && ThisInputField) {
        ThisInputField->SetText(TextInsteadOfEmptyField);
    }
}

}  // namespace game
