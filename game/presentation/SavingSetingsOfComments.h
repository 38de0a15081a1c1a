#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/audio/StoredSwitch.h"

namespace game {

class ButtonWithDifferentFunctional;

// Keeps the player's commentary choice in the settings store (1 on, 0 off, absent: never chosen,
// which counts as on). The commentary stripe reads the choice before every comment; switching
// off also takes away a comment on screen. What else the switch does on screen (its picture) is
// the scene's wiring of the button's odd- and even-press actions; this component stores the
// choice and replays the off actions when the stored choice is off.
class SavingSetingsOfComments : public engine::Component {
  public:
    static constexpr const char* kSettingsKey = "KeyInPlayerPrefsForSavingSettingsOfComments";

    engine::Ref<ButtonWithDifferentFunctional> ButtonForComments;

    void Awake() override;

  private:
    void StoreCommentaryOn();
    void StoreCommentaryOff();
    void ApplyStoredChoice();

    StoredSwitch storedChoice_{kSettingsKey, StoredSwitch::Convention::OneIsOn};
};

}  // namespace game
