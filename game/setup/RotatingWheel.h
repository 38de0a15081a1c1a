#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/audio/PlayingSound.h"
#include "game/setup/UniformlyAcceleratedRotation.h"

namespace game {

// The colour wheel of the game scene: armed with the first colour's constants, it spins when Play
// is pressed, comes to rest on that colour, lights its highlight and swaps the views 1.5 s later.
class RotatingWheel : public engine::Component {
  public:
    static constexpr float kSecondsBeforeTheMatchView = 1.5f;

    engine::Ref<engine::GameObject> PlayButton;
    engine::Ref<engine::GameObject> HighlightingOfYellowPlayer;
    engine::Ref<engine::GameObject> HighlightingOfGreenPlayer;
    engine::Ref<engine::GameObject> HighlightingOfRedPlayer;
    engine::Ref<engine::GameObject> HighlightingOfBluePlayer;
    // The spinning sound; none spins silently.
    engine::Ref<PlayingSound> PlayingWheelSound;
    engine::Ref<game::UniformlyAcceleratedRotation> UniformlyAcceleratedRotation;

    void Awake() override;
    void RotateWheel(float angularAcceleration, float startingAngularSpeed,
                     engine::GameObject* highlight);
    void SelectRed();
    void SelectGreen();
    void SelectBlue();
    void SelectYellow();

  private:
    void Spin(float angularAcceleration, float startingAngularSpeed,
              engine::Ref<engine::GameObject> highlight);
    void StartTheMatch();
};

}  // namespace game
