#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/dice/NewDice.h"

namespace engine {
class HeadlessMixer;
}

namespace game {
class DiceController;
class ChangingPositionOfTheDiceWhenThrowing;
}  // namespace game

namespace dice_tests {

// Hears DICE_ROLLED_COMPLETE on the bus and notes when it came.
class DiceResultListener : public engine::Component {
  public:
    struct Announcement {
        int32_t value = 0;
        double realTime = 0.0;
        float timeScale = 0.0f;
    };
    std::vector<Announcement> heard;

    void Awake() override;
    void OnDestroy() override;
    void DiceRolled(const std::any& value);
};

// One seat's panel laid out as the die expects: header (human-or-bot image as its fourth
// child), dice panel with the flight markers, throw control, name, throw button.
struct SeatPanel {
    engine::GameObject* root = nullptr;
    engine::GameObject* dicePanel = nullptr;
    engine::GameObject* throwControl = nullptr;
    engine::GameObject* throwButton = nullptr;
    engine::GameObject* start = nullptr;
    // The landing rectangle, in world units.
    float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
};

// A scene holding what the die relies on: the "BG" button, the widget group, the "DiceSound"
// player, a human and a bot seat, and the die itself in the human seat's dice panel.
class DiceFixture : public testing_support::GameFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Gives the die pictures it can be timed by: `tumbling` pictures "tumble k", and for face n a
    // sequence of `faceSequence` pictures, "settle k" … ending on "face n".
    void UsePictures(size_t tumbling, size_t faceSequence, float secondsPerPicture);
    // Hands the die to a seat and runs a frame so that the seat's panel configures it.
    void GiveDiceTo(const SeatPanel& seat);
    void HidePanel(const SeatPanel& seat);
    // Runs `frameSeconds` frames until `count` values in all have been announced (or 10 s passed).
    bool RunUntilAnnounced(size_t count, double frameSeconds = 1.0 / 64);
    std::string ShownPicture() const;
    size_t DiceSoundsPlayed() const;

    static engine::Sprite Picture(const std::string& name) {
        return engine::Sprite(name, {64, 64});
    }

    engine::HeadlessMixer* mixer = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* background = nullptr;
    SeatPanel human;
    SeatPanel bot;
    engine::GameObject* diceObject = nullptr;
    game::DiceController* controller = nullptr;
    game::NewDice* dice = nullptr;
    game::ChangingPositionOfTheDiceWhenThrowing* flight = nullptr;
    DiceResultListener* listener = nullptr;

  private:
    SeatPanel BuildSeat(const std::string& name, const std::string& playerOrBotPicture,
                        engine::Vec2 origin);
};

}  // namespace dice_tests
