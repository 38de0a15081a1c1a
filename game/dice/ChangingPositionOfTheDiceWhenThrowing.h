#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace game {

class NewDice;
class PlayingSound;
class UniformMotionToAnotherPointByChangingPosition;

// The die's flight: from the start marker of the seat it was last handed to, in a straight line to
// a random point of that seat's landing rectangle, while the throw's pictures run.
class ChangingPositionOfTheDiceWhenThrowing : public engine::Component {
  public:
    // Markers written by the dice panel the die enters.
    engine::Ref<engine::GameObject> StartingPosition;
    engine::Ref<engine::GameObject> LeftBottomCorner;
    engine::Ref<engine::GameObject> LeftTopCorner;
    engine::Ref<engine::GameObject> RightBottomCorner;
    // Taken from the die's own object on the first frame.
    engine::Ref<game::UniformMotionToAnotherPointByChangingPosition> UniformMotion;
    engine::Ref<game::NewDice> NewDice;
    engine::Ref<engine::GameObject> ThisRectElement;

    void Start() override;
    void OnEnable() override;

    void Move();
    void ReturnToStrtingPosition();
    engine::Vec2 GenerateFinishPosition() const;
    void PlayDiceSound();

    static constexpr float kDelayOfReturningWhenEnabled = 0.05f;
    static constexpr float kDelayOfDiceSound = 0.08f;

  private:
    engine::Ref<PlayingSound> diceSoundPlayer_;
};

}  // namespace game
