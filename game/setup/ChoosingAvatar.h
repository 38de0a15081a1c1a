#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/setup/DisplayingSpriteAndNameOfPlayer.h"
#include "game/setup/PlayerParameters.h"

namespace game {

// The editor's avatar grid: a pick gives the edited record its picture at once, refreshes the
// record's display and closes the grid.
class ChoosingAvatar : public engine::Component {
  public:
    // Each with a button and an image showing one avatar.
    std::vector<engine::Ref<engine::GameObject>> ButtonsWithPossibleAvatars;
    bool IsItFirstExecuting = true;
    PlayerParameters* PlayerWhichIsSetNow = nullptr;  // set when the editor opens
    engine::Ref<DisplayingSpriteAndNameOfPlayer> DisplayingSpriteAndNameOfPlayerWhichIsEditedNow;

    void Awake() override;

    void MethodForButtonWithAvatarProposition(engine::Image* image);
};

}  // namespace game
