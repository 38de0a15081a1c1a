#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/SavedMatch.h"

namespace game {

class GettingSpriteByNameIfItIsInRegister;
class MenuController;
class PlayerParameters;

// The menu's offer to carry on the saved match: its button is shown only while a saved match
// exists that fits the board. Pressing it seats the saved match's players again and opens the
// game scene with that match.
class ContinuingSavedMatch : public engine::Component {
  public:
    engine::Ref<engine::GameObject> ContinueButton;
    SavedMatch::SquareFits SquareFits;
    std::vector<PlayerParameters*> SeatRecords;
    engine::Ref<GettingSpriteByNameIfItIsInRegister> Pictures;
    engine::Ref<game::MenuController> MenuController;

    void Start() override;
    // Bound to the button.
    void Continue();

  private:
    void SeatThePlayers(const SavedMatch& match) const;

    std::optional<SavedMatch> saved_;
};

}  // namespace game
