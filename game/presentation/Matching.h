#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/LabelBase.h"
#include "engine/core/Ref.h"
#include "game/presentation/PlayerHUD.h"

namespace game {

// Copies one real seat panel into its picture on the help screen, or hides that picture's
// parts when the seat panel is not shown.
struct Matching {
    engine::Ref<PlayerHUD> DataWhichWillBeCopied;
    engine::Ref<engine::LabelBase> TextForPlayerName;
    engine::Ref<engine::Image> ImageForPlayerAvatar;
    engine::Ref<engine::Image> ImageForShowingIsItRealPlayerOrBot;
    std::vector<engine::Ref<engine::GameObject>> ObjectsWhichShouldBeDisabledIfNoData;

    void CopyData() const;

  private:
    void CopyFrom(const PlayerHUD& source) const;
    void DisableObjects() const;
};

}  // namespace game
