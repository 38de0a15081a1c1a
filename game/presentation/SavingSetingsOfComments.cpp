#include "game/presentation/SavingSetingsOfComments.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/presentation/Comments.h"
#include "game/ui/ButtonWithDifferentFunctional.h"

namespace game {

void SavingSetingsOfComments::Awake() {
    if (!ButtonForComments) {
        engine::LogWarning("No commentary button to keep the choice of", this);
        return;
    }
    ButtonForComments->OnClickIfEvenTime.AddListener(this,
                                                     &SavingSetingsOfComments::StoreCommentaryOn);
    ButtonForComments->OnClickIfOddTime.AddListener(this,
                                                    &SavingSetingsOfComments::StoreCommentaryOff);
    ApplyStoredChoice();
}

void SavingSetingsOfComments::StoreCommentaryOn() {
    storedChoice_.Store(true);
}

void SavingSetingsOfComments::StoreCommentaryOff() {
    storedChoice_.Store(false);
    if (auto* comments = engine::FindObjectOfType<Comments>()) {
        comments->StopShowing();
    }
}

// The button starts as authored, its next press odd (switching off). A stored "off" replays the
// off actions now and flips the button so that its next press switches the commentary on.
void SavingSetingsOfComments::ApplyStoredChoice() {
    if (!storedChoice_.IsStored()) {
        StoreCommentaryOn();
        return;
    }
    if (!storedChoice_.IsOn(true)) {
        ButtonForComments->OnClickIfOddTime.Invoke();
        ButtonForComments->SetOddCounterToOpposite();
    }
}

}  // namespace game
