/*
 * Awake subscribes WriteName to the end of an edit, and WriteName stores the text, even an empty
 * one, in whichever record is set at that moment.
 */
#include "game/setup/InputFieldForEditingNameOfThePlayer.h"

namespace game {

void InputFieldForEditingNameOfThePlayer::Awake() {
    ThisInputField = GetComponent<engine::InputFieldBase>();
    // The flag keeps the handler from being added twice.
    if (!IsItFirstExecuting || !ThisInputField) {
        return;
    }
    IsItFirstExecuting = false;
    ThisInputField->onEndEdit.AddListener(this, &InputFieldForEditingNameOfThePlayer::WriteName);
}

void InputFieldForEditingNameOfThePlayer::WriteName(const std::string& editedText) {
    if (PlayerWhichIsEditedWIthThisInputField != nullptr) {
        PlayerWhichIsEditedWIthThisInputField->ProfileName = editedText;
    }
}

}  // namespace game
