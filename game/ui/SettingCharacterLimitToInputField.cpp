/*
 * Applies the limit in Awake only, so a later change of LimitToBeSet does not reach the fields;
 * each kind is looked up independently.
 */
#include "game/ui/SettingCharacterLimitToInputField.h"

#include "engine/canvas/InputField.h"
#include "engine/canvas/RichInputField.h"

namespace game {

void SettingCharacterLimitToInputField::Awake() {
    if (auto* field = GetComponent<engine::InputField>()) {
        field->SetCharacterLimit(LimitToBeSet);
    }
    if (auto* richField = GetComponent<engine::RichInputField>()) {
        richField->SetCharacterLimit(LimitToBeSet);
    }
}

}  // namespace game
