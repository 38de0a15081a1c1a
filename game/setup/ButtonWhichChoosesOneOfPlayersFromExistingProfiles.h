#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/LabelBase.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/setup/PlayerParameters.h"

namespace game {

class ChoosingPlayersFromExistingProfiles;

// A seat of the selection screen: a press opens the chooser for this seat.
class ButtonWhichChoosesOneOfPlayersFromExistingProfiles : public engine::Component {
  public:
    engine::Sprite PlayerSprite;
    engine::Sprite BotSprite;
    engine::Ref<game::ChoosingPlayersFromExistingProfiles> ChoosingPlayersFromExistingProfiles;
    PlayerParameters* FileForSavingChosenProfile = nullptr;  // this seat's record
    engine::Ref<engine::Image> ImageWithAvatarOfChosenPlayer;
    engine::Ref<engine::LabelBase> TextWithNameOfChosenPlayer;
    engine::Ref<engine::Image> ShowingIfChosenPlayerIsBot;
    engine::Ref<engine::Image> ButtonForRemovingThisPlayer;  // the remove button's image

    void Awake() override;

    void ShowChosenPlayer();

  private:
    void OpenChooser();
};

}  // namespace game
