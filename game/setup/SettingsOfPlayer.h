#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/InputFieldBase.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/setup/PlayerAndBotButtons.h"
#include "game/setup/PlayerParameters.h"

namespace game {

// The profile editor's apply and erase, bound to its buttons.
class SettingsOfPlayer : public engine::Component {
  public:
    static constexpr const char* kNameOfUnnamedPlayer = "Player";

    PlayerParameters* PlayerWhichIsSetNow = nullptr;  // set when the editor opens
    engine::Ref<engine::Image> SelectedProfileImage;
    engine::Ref<engine::InputFieldBase> SelectedName;
    // The selector's bot image: the record is a bot exactly while it is fully opaque.
    engine::Ref<engine::Image> ImageOfBotButton;
    engine::Ref<game::PlayerAndBotButtons> PlayerAndBotButtons;

    void ApplySelectedSettings();
    // Clears picture and name and shows the human choice; the bot flag stays until applied.
    void EraseDataAboutThePlayer();
};

}  // namespace game
