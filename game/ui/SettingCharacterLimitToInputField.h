#pragma once

#include "engine/core/Component.h"

namespace game {

// At creation, sets the character limit of the plain and of the rich input field on its own
// object, whichever are there.
class SettingCharacterLimitToInputField : public engine::Component {
  public:
    int LimitToBeSet = 0;

    void Awake() override;
};

}  // namespace game
