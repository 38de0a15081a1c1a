/*
 * Switches three seat displays between authored samples and the real seat records. Both directions
 * walk the list built by SampleSeats, which pairs a sample with its display, and skip a seat
 * without a display. The seat records themselves are not written here, so going back only means
 * reading them again.
 */
#include "game/setup/RulesButton.h"

#include "game/localisation/Localisation.h"
#include "game/setup/ShowingOrHidingCloseButton.h"

namespace game {

// Without the pages the help counts as closed.
bool RulesButton::IsHelpScreenEnabled() const {
    return FlippingPagesWithHelpBlocks &&
           FlippingPagesWithHelpBlocks->IsAtLeastOneFlippingPageOpened();
}

// The entries refer to this component's own fields, so use the list at once and do not keep it.
std::array<RulesButton::SampleSeat, 3> RulesButton::SampleSeats() const {
    return {{{SecondPlayerDataToBeShown, DisplayingSecondPlayer.get()},
             {ThirdPlayerDataToBeShown, DisplayingThirdPlayer.get()},
             {FourthPlayerDataToBeShown, DisplayingFourthPlayer.get()}}};
}

void RulesButton::DisplayDataForHelpScreen() {
    for (const SampleSeat& seat : SampleSeats()) {
        if (seat.display != nullptr) {
            seat.display->ShowSpecificData(seat.sample.ProfileImage,
                                           Localisation::GetString(seat.sample.Name, this),
                                           seat.sample.IsBot);
        }
    }
}

void RulesButton::DisplayRealData() {
    for (const SampleSeat& seat : SampleSeats()) {
        if (seat.display == nullptr) {
            continue;
        }
        seat.display->ShowRealData();
        engine::Image* removeImage = seat.display->ImageOfRemoveButton();
        auto* closeButton = removeImage != nullptr
                                ? removeImage->GetComponent<ShowingOrHidingCloseButton>()
                                : nullptr;
        // ShowOrHide decides from its own seat record, not from the sample just shown; a display
        // without a remove image or this component is passed over.
        if (closeButton != nullptr) {
            closeButton->ShowOrHide();
        }
    }
}

}  // namespace game
