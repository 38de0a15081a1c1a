/*
 * Closes the profile editor in a fixed order: first the shown fields are completed, then the
 * panels are swapped. The order matters because FinishShownFields skips inactive fields, and those
 * under a hidden panel would be skipped too.
 */
#include "game/setup/SaveButtonOnPlayerSettingsScreen.h"

#include "engine/canvas/Button.h"

namespace game {

void SaveButtonOnPlayerSettingsScreen::Awake() {
    auto* button = GetComponent<engine::Button>();
    if (!IsItFirstExecuting || button == nullptr) {
        return;
    }
    // Cleared only once a button was found, so that Save is registered a single time.
    IsItFirstExecuting = false;
    button->onClick.AddListener(this, &SaveButtonOnPlayerSettingsScreen::Save);
}

void SaveButtonOnPlayerSettingsScreen::Save() {
    FinishShownFields();
    if (PlayerSettingsPanel) {
        PlayerSettingsPanel->SetActive(false);
    }
    if (PlayerSelectionPanel) {
        PlayerSelectionPanel->SetActive(true);
    }
}

void SaveButtonOnPlayerSettingsScreen::FinishShownFields() {
    for (const auto& guard : CheckingIfValueOfInputFieldsIsEmptyString) {
        if (!guard || !guard->gameObject().activeInHierarchy()) {
            continue;
        }
        // The check comes first so that the handlers receive the text it leaves in the field.
        guard->CheckIfValueIsEmpty();
        if (engine::InputFieldBase* field = guard->ThisInputField.get()) {
            field->onEndEdit.Invoke(std::string(field->text()));
        }
    }
}

}  // namespace game
