#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

class NewDice;

// The match's one die as the turn controller and the throw buttons see it: moved into the dice
// panel of the seat on turn, switched between throwable and not, thrown.
class DiceController : public engine::Component {
  public:
    engine::Ref<NewDice> ThrowingDice;
    // The button of the scene object named "BG".
    engine::Ref<engine::Button> throwDice;
    // The first six children of the die's object; only the first is shown.
    std::vector<engine::Ref<engine::GameObject>> diceSprites;

    static constexpr size_t kDiceSpriteCount = 6;
    // The throw control shown for a human seat: this child of the die's grandparent.
    static constexpr size_t kThrowControlIndexInGrandparent = 2;

    void Awake() override;

    // A bot's throw and a human's throw are the same; the argument is not used.
    void Emulate(bool isBotTurn);
    void Toggle(bool status);
    // Makes the die a child of `dicePanel`, keeping its pose relative to its parent.
    void SetDicePanel(engine::GameObject* dicePanel);

  private:
    void TakeDiceSprites();
    engine::GameObject* ThrowControl() const;
};

}  // namespace game
