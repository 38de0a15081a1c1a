#pragma once

#include <vector>

#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/setup/PlayerParameters.h"

namespace game {

class ButtonWhichChoosesOneOfPlayersFromExistingProfiles;

// The chooser pop-up of the selection screen. Each time it is shown it offers the complete
// human profiles first and then the bot profiles of the remaining button places; a press copies
// the entry's profile into the seat that opened it. A profile already seated cannot be chosen.
class ChoosingPlayersFromExistingProfiles : public engine::Component {
  public:
    engine::Sprite PlayerSprite;
    engine::Sprite BotSprite;
    std::vector<PlayerParameters*> Bots;                   // authored records
    std::vector<PlayerParameters*> RealPlayers;            // authored records
    std::vector<PlayerParameters*> ParticipantsOfTheGame;  // the seat records
    // Each: a button and an image; its first child a label, its second child an image.
    std::vector<engine::Ref<engine::GameObject>> AllButtons;
    PlayerParameters* FileForSavingChosenProfile = nullptr;  // set by the seat button
    engine::Ref<game::ButtonWhichChoosesOneOfPlayersFromExistingProfiles>
        ButtonWhichChoosesOneOfPlayersFromExistingProfiles;

    void Awake() override;
    void OnEnable() override;

    // The profile button `index` was last filled with, or none.
    PlayerParameters* ProfileOfButton(size_t index) const;

  private:
    void FillButtons();
    void FillButton(size_t index, PlayerParameters* profile);
    bool IsSeated(const PlayerParameters& profile) const;
    static bool HoldsProfile(const PlayerParameters& seat, const PlayerParameters& profile);
    void ChooseProfileOfButton(size_t index);

    std::vector<PlayerParameters*> profileOfButton_;
};

}  // namespace game
