/*
 * Locks the input fields found in the world and remembers them, so that unlocking reaches exactly
 * those that still exist. Before any locking, ShowAllInputFields has an empty list and does
 * nothing.
 */
#include "game/ui/EnablingAndDisablingAllInputFields.h"

#include "engine/canvas/InputFieldBase.h"
#include "engine/core/World.h"

namespace game {

void EnablingAndDisablingAllInputFields::HideAllInputFields() {
    AllActiveInputFields.clear();
    for (engine::InputFieldBase* field :
         engine::World::Instance().FindObjectsOfType<engine::InputFieldBase>()) {
        AllActiveInputFields.emplace_back(field);
        // The white tint stays on the field after it is unlocked.
        field->colors.disabledColor = engine::Color::White();
        field->SetInteractable(false);
    }
}

void EnablingAndDisablingAllInputFields::ShowAllInputFields() {
    for (const auto& field : AllActiveInputFields) {
        if (field) {
            field->SetInteractable(true);
        }
    }
}

}  // namespace game
