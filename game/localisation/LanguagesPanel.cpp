/*
 * Walks the language values in order and adds a button for each one that passes both file checks.
 */
#include "game/localisation/LanguagesPanel.h"

#include "engine/core/Log.h"
#include "game/localisation/LanguageSelectionButton.h"
#include "game/localisation/Localisation.h"

namespace game {

void LanguagesPanel::Start() {
    // Relies on the enumeration running from 0 to kDeviceLanguageCount - 1 without gaps.
    for (int32_t value = 0; value < kDeviceLanguageCount; ++value) {
        auto language = static_cast<DeviceLanguage>(value);
        // Both tests are needed: LoadProblem also reports none for a language that has no file.
        if (Localisation::IsAvailable(language) && !Localisation::LoadProblem(language)) {
            AddButton(language);
        }
    }
}

void LanguagesPanel::AddButton(DeviceLanguage language) {
    engine::GameObject* root = buttonTemplate.Instantiate(&gameObject());
    auto* button = root->GetComponent<LanguageSelectionButton>();
    if (button == nullptr) {
        engine::LogError("The language button template '" + buttonTemplate.name +
                             "' has no LanguageSelectionButton",
                         this);
        return;
    }
    button->Init(language);
}

}  // namespace game
