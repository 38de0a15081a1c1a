#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Swaps the wheel view for the match view.
class PlayButton : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> ObjectsWhichShouldBeHidden;
    std::vector<engine::Ref<engine::GameObject>> ObjectsWhichShouldBeShowed;
    std::vector<engine::Ref<engine::Component>> BehavioursWhichShouldBeEnabled;

    void StartMainGame();
};

}  // namespace game
