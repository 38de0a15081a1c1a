#include "game/dice/ChangingPositionOfTheDiceWhenThrowing.h"

#include <algorithm>

#include "engine/canvas/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/audio/PlayingSound.h"
#include "game/dice/NewDice.h"
#include "game/dice/UniformMotionToAnotherPointByChangingPosition.h"

namespace game {

void ChangingPositionOfTheDiceWhenThrowing::Start() {
    ThisRectElement = &gameObject();
    UniformMotion = GetComponent<UniformMotionToAnotherPointByChangingPosition>();
    NewDice = GetComponent<game::NewDice>();
}

// The die is shown at every turn: the call's name is kept short enough to need no allocation.
void ChangingPositionOfTheDiceWhenThrowing::OnEnable() {
    Invoke([this] { ReturnToStrtingPosition(); }, kDelayOfReturningWhenEnabled, "ReturnToStart");
}

void ChangingPositionOfTheDiceWhenThrowing::ReturnToStrtingPosition() {
    if (StartingPosition) {
        transform().SetPosition(StartingPosition->transform().position());
    } else {
        engine::LogWarning("The die has no starting position: it has not entered a dice panel",
                           this);
    }
    if (gameObject().childCount() > 0) {
        if (auto* picture = gameObject().GetChild(0)->GetComponent<engine::Image>()) {
            picture->SetEnabled(true);
        }
    }
}

engine::Vec2 ChangingPositionOfTheDiceWhenThrowing::GenerateFinishPosition() const {
    if (!LeftBottomCorner || !LeftTopCorner || !RightBottomCorner) {
        engine::LogWarning("The die has no landing rectangle: it has not entered a dice panel",
                           this);
        return transform().position();
    }
    // A panel mirrored for right-to-left reading has its "right" corner on the left: the range
    // runs between the corners whichever way round they stand, so every throw draws the same
    // numbers and one seed plays one match in every language.
    engine::Vec2 leftBottom = LeftBottomCorner->transform().position();
    auto [left, right] = std::minmax({leftBottom.x, RightBottomCorner->transform().position().x});
    auto [bottom, top] = std::minmax({leftBottom.y, LeftTopCorner->transform().position().y});
    float x = engine::Random::Range(left, right);
    float y = engine::Random::Range(bottom, top);
    return {x, y};
}

void ChangingPositionOfTheDiceWhenThrowing::Move() {
    ReturnToStrtingPosition();
    engine::Vec2 finish = GenerateFinishPosition();
    Invoke([this] { PlayDiceSound(); }, kDelayOfDiceSound, "PlayDiceSound");
    if (UniformMotion && NewDice) {
        UniformMotion->MoveWithTime(finish - transform().position(), NewDice->GetTimeOfThrowing());
    }
}

void ChangingPositionOfTheDiceWhenThrowing::PlayDiceSound() {
    // Found once and kept: a search by name walks every object of the scene.
    if (!diceSoundPlayer_) {
        engine::GameObject* diceSound = engine::Find("DiceSound");
        diceSoundPlayer_ = diceSound != nullptr ? diceSound->GetComponent<PlayingSound>() : nullptr;
    }
    PlayingSound* player = diceSoundPlayer_.get();
    if (player == nullptr) {
        engine::LogWarning("No sound player on an object named \"DiceSound\"", this);
        return;
    }
    player->PlaySound();
}

}  // namespace game
