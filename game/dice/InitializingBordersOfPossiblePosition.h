#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

// On a seat's dice panel: when the die arrives, hands it this seat's start marker and landing
// rectangle and, for a human seat, shows the throw button.
class InitializingBordersOfPossiblePosition : public engine::Component {
  public:
    engine::Ref<engine::GameObject> StartingPosition;
    engine::Ref<engine::GameObject> LeftBottomCorner;
    engine::Ref<engine::GameObject> LeftTopCorner;
    engine::Ref<engine::GameObject> RightBottomCorner;
    engine::Sprite BotSprite;
    engine::Ref<engine::GameObject> ObjectWithButtonForThrowingDice;
    engine::Ref<engine::Image> ImageWhichShowsIsItPlayerOrBot;
    bool IsItFirstTime = true;

    // Where the seat panel keeps them: children of the dice panel's parent.
    static constexpr size_t kThrowButtonIndex = 4;
    static constexpr size_t kHeaderIndex = 0;
    static constexpr size_t kPlayerOrBotImageIndexInHeader = 3;

    void Awake() override;
    void FixedUpdate() override;
    void OnDisable() override;

  private:
    bool DiceHasJustArrived() const;
    void ConfigureTheDice(engine::GameObject& dice);
};

}  // namespace game
