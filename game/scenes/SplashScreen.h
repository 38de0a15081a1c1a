#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

// Fades the splash images in and out one after the other, on fixed steps: each fades in, stays
// fully opaque for TimeOfPauseOnMinimalTransparency (at least one step) and fades out. Once the
// last one has faded out, OnFinishedShowingSplash is raised on every later fixed step.
class SplashScreen : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Image>> SplashImages;
    float Coefficient = 1.0f;  // change of opacity per second of fade
    float TimeOfPauseOnMinimalTransparency = 0.0f;
    engine::Event<> OnFinishedShowingSplash;

    float Alpha = 0.0f;
    int Sign = 1;
    bool WasSignChanged = false;
    bool IsPausedNow = false;
    int CounterForMeasuringTimeOfPause = 0;
    int NeededValueOfCounterForMeasuringTimeOfPause = 0;
    int IndexOfImageWhichIsShowedNow = 0;

    void Awake() override;
    void FixedUpdate() override;

  private:
    void CountPausedStep();
    void ApplyAlphaToCurrentImage() const;
    void FinishFadeOut();
};

}  // namespace game
