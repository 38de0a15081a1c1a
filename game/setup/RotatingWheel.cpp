/*
 * Arms the Play button with a spin that ends in the match. A Select method hands one colour's
 * constants and highlight to RotateWheel, which only adds a click listener; the press runs Spin,
 * whose finish callback lights the highlight and schedules StartTheMatch. Select one colour once,
 * since each call adds a further listener.
 */
#include "game/setup/RotatingWheel.h"

#include "engine/canvas/Button.h"
#include "engine/core/GameObject.h"
#include "game/setup/PlayButton.h"

namespace game {

void RotatingWheel::Awake() {
    UniformlyAcceleratedRotation = GetComponent<game::UniformlyAcceleratedRotation>();
}

void RotatingWheel::RotateWheel(float angularAcceleration, float startingAngularSpeed,
                                engine::GameObject* highlight) {
    auto* button = PlayButton ? PlayButton->GetComponent<engine::Button>() : nullptr;
    if (button == nullptr) {
        return;
    }
    engine::Ref<engine::GameObject> remembered = highlight;
    button->onClick.AddListener([this, angularAcceleration, startingAngularSpeed, remembered] {
        Spin(angularAcceleration, startingAngularSpeed, remembered);
    });
}

void RotatingWheel::Spin(float angularAcceleration, float startingAngularSpeed,
                         engine::Ref<engine::GameObject> highlight) {
    if (PlayingWheelSound) {
        PlayingWheelSound->PlaySound();
    }
    if (!UniformlyAcceleratedRotation) {
        return;
    }
    // The speed starts below zero and rises, so the limit 0 is the point where the wheel stands
    // still.
    UniformlyAcceleratedRotation->StartRotating(
        angularAcceleration, startingAngularSpeed, 0.0f, Axis::Z, [this, highlight] {
            if (highlight) {
                highlight->SetActive(true);
            }
            Invoke([this] { StartTheMatch(); }, kSecondsBeforeTheMatchView);
        });
}

void RotatingWheel::StartTheMatch() {
    // The class name is qualified because the field PlayButton hides it here.
    if (auto* view = PlayButton ? PlayButton->GetComponent<game::PlayButton>() : nullptr) {
        view->StartMainGame();
    }
}

void RotatingWheel::SelectRed() {
    RotateWheel(0.14285715f, -20.0f, HighlightingOfRedPlayer.get());
}

void RotatingWheel::SelectGreen() {
    RotateWheel(0.1195f, -16.7332f, HighlightingOfGreenPlayer.get());
}

void RotatingWheel::SelectBlue() {
    RotateWheel(0.1f, -14.0f, HighlightingOfBluePlayer.get());
}

// The speed -17.5 gains 0.125 a step and reaches 0 after 140 steps; the wheel has then turned
// -2450 + 1233.75 = -1216.25 degrees from wherever it stood.
void RotatingWheel::SelectYellow() {
    RotateWheel(0.125f, -17.5f, HighlightingOfYellowPlayer.get());
}

}  // namespace game
