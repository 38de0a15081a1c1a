#pragma once

#include "engine/core/Component.h"

namespace game::Velloc {

// The timed splash: three seconds of game time after its first frame it opens the next scene of
// the build order.
class SplashScreen : public engine::Component {
  public:
    static constexpr float kSecondsShown = 3.0f;

    void Start() override;

  private:
    engine::Routine OpenNextSceneLater();
};

}  // namespace game::Velloc
