#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/LabelBase.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/localisation/DeviceLanguage.h"

namespace game {

// One button of the language screen: it shows the language's name and, when tapped, switches
// the texts to that language and opens the next scene of the build order.
class LanguageSelectionButton : public engine::Component {
  public:
    // Any label kind: a right-to-left label shows a name in Arabic letters shaped in every
    // language.
    engine::Ref<engine::LabelBase> buttonText;
    engine::Ref<engine::Button> button;

    void Init(DeviceLanguage language);
    void SelectLanguage(DeviceLanguage language);
};

}  // namespace game
