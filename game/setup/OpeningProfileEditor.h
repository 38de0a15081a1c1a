#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/setup/ChoosingAvatar.h"
#include "game/setup/DisplayingSpriteAndNameOfPlayer.h"
#include "game/setup/InputFieldForEditingNameOfThePlayer.h"
#include "game/setup/PlayerAndBotButtons.h"
#include "game/setup/PlayerParameters.h"
#include "game/setup/SettingsOfPlayer.h"

namespace game {

// Opens the profile editor for one profile: points every part of the editor at the record and
// swaps the selection screen for the editor. A seat holds a copy of a profile, so a seat that
// held the profile as it was when the editor opened takes the edited values on save.
class OpeningProfileEditor : public engine::Component {
  public:
    engine::Ref<game::SettingsOfPlayer> SettingsOfPlayer;
    engine::Ref<game::ChoosingAvatar> ChoosingAvatar;
    engine::Ref<DisplayingSpriteAndNameOfPlayer> DisplayOfEditedPlayer;
    engine::Ref<InputFieldForEditingNameOfThePlayer> NameInput;
    engine::Ref<game::PlayerAndBotButtons> PlayerAndBotButtons;
    engine::Ref<engine::GameObject> PlayerSettingsPanel;
    engine::Ref<engine::GameObject> PlayerSelectionPanel;
    std::vector<PlayerParameters*> Seats;  // the seat records

    void OpenFor(PlayerParameters* profile);
    // Bound to the save button, after the editor has applied its values to the record; only a
    // complete profile is carried.
    void CarryEditsIntoSeats();

  private:
    void PointEditorAt(PlayerParameters* profile);

    PlayerParameters* edited_ = nullptr;
    engine::Sprite pictureWhenOpened_;
    std::string nameWhenOpened_;
};

}  // namespace game
