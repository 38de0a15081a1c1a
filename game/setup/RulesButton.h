#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/setup/DisplayingSpriteAndNameOfPlayer.h"
#include "game/setup/PlayerParameters.h"
#include "game/ui/FlippingPages.h"

namespace game {

// The selection screen's help: while its pages are open, seats 2 to 4 show sample players.
class RulesButton : public engine::Component {
  public:
    PlayerParametersAsUsualClass SecondPlayerDataToBeShown;
    PlayerParametersAsUsualClass ThirdPlayerDataToBeShown;
    PlayerParametersAsUsualClass FourthPlayerDataToBeShown;
    engine::Ref<DisplayingSpriteAndNameOfPlayer> DisplayingSecondPlayer;
    engine::Ref<DisplayingSpriteAndNameOfPlayer> DisplayingThirdPlayer;
    engine::Ref<DisplayingSpriteAndNameOfPlayer> DisplayingFourthPlayer;
    engine::Ref<FlippingPages> FlippingPagesWithHelpBlocks;

    bool IsHelpScreenEnabled() const;
    // Bound to the help's open button: the samples, their names translated.
    void DisplayDataForHelpScreen();
    // Bound to the help's close button: the real seats again, with their remove buttons.
    void DisplayRealData();

  private:
    struct SampleSeat {
        const PlayerParametersAsUsualClass& sample;
        DisplayingSpriteAndNameOfPlayer* display;
    };
    std::array<SampleSeat, 3> SampleSeats() const;
};

}  // namespace game
