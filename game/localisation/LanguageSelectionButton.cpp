/*
 * Init binds the tap to SelectLanguage with the language captured by value; each call adds a
 * listener, so call it once per button.
 */
#include "game/localisation/LanguageSelectionButton.h"

#include "game/localisation/Localisation.h"
#include "game/scenes/NextScene.h"

namespace game {

void LanguageSelectionButton::Init(DeviceLanguage language) {
    if (buttonText) {
        buttonText->SetText(ToString(language));
    }
    if (button) {
        engine::Ref<LanguageSelectionButton> self(this);
        button->onClick.AddListener([self, language] {
            if (self) {
                self->SelectLanguage(language);
            }
        });
    }
}

void LanguageSelectionButton::SelectLanguage(DeviceLanguage language) {
    // LoadLanguage reads CurrentLanguage, so it is set first. If the load throws, the next scene
    // is not opened.
    Localisation::CurrentLanguage = language;
    Localisation::LoadLanguage();
    NextScene::Load();
}

}  // namespace game
