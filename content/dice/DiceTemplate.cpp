/*
 * Assembles the die through a template callback: BuildDice sizes the root, creates the six face
 * children and then adds the components that throw, move and control the die. The first face's
 * image is handed to NewDice as the picture it works with, while the sprite names and the timing
 * come from DicePictures. NewDice has to exist before its sequences are filled and before the
 * controller is pointed at it.
 */
#include "content/dice/DiceTemplate.h"

#include <string>

#include "content/dice/DicePictures.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "game/dice/ChangingPositionOfTheDiceWhenThrowing.h"
#include "game/dice/DiceController.h"
#include "game/dice/HidingTheDice.h"
#include "game/dice/NewDice.h"
#include "game/dice/UniformMotionToAnotherPointByChangingPosition.h"

namespace content {

namespace {
constexpr float kDiceSize = 140.0f;

using FaceSequence = game::NewDice::Pictures game::NewDice::*;
// Pointers to members let a loop index choose the sequence: index 0 is SpritesForGetting1 and
// index 5 is SpritesForGetting6. The order has to match DicePictures::kFaces, because the two are
// paired by index.
constexpr std::array<FaceSequence, 6> kFaceSequences = {
    &game::NewDice::SpritesForGetting1, &game::NewDice::SpritesForGetting2,
    &game::NewDice::SpritesForGetting3, &game::NewDice::SpritesForGetting4,
    &game::NewDice::SpritesForGetting5, &game::NewDice::SpritesForGetting6};

engine::Sprite FacePicture(std::string_view name) {
    return engine::Sprite::Load(std::string(name));
}

// Still pictures of the six faces; the first also shows the throws.
engine::Image* AddFaces(engine::GameObject& dice) {
    engine::Image* first = nullptr;
    for (size_t i = 0; i < DicePictures::kFaces.size(); ++i) {
        auto* face = engine::GameObject::Create("Face " + std::to_string(i + 1), &dice);
        face->transform().Stretch();
        auto* image = face->AddComponent<engine::Image>();
        image->sprite = FacePicture(DicePictures::kFaces[i]);
        image->raycastTarget = false;
        if (first == nullptr) {
            first = image;
        }
    }
    // Hidden on every arrival until the die stands on its seat's starting point.
    first->gameObject().AddComponent<game::HidingTheDice>();
    return first;
}

void FillPictureSequences(game::NewDice& dice) {
    for (std::string_view name : DicePictures::kTumbling) {
        dice.SpritesForEveryThrowing.push_back(FacePicture(name));
    }
    for (size_t i = 0; i < kFaceSequences.size(); ++i) {
        // Each result is a sequence of two pictures, the settling one and then the face. For i =
        // 3, SpritesForGetting4 ends on kFaces[3].
        dice.*kFaceSequences[i] = {FacePicture(DicePictures::kSettling),
                                   FacePicture(DicePictures::kFaces[i])};
    }
    dice.SpeedOfChangingSprites = DicePictures::kSecondsPerPicture;
}

void BuildDice(engine::GameObject& root) {
    root.transform().SetSize({kDiceSize, kDiceSize});
    engine::Image* picture = AddFaces(root);
    auto* dice = root.AddComponent<game::NewDice>();
    dice->Dice = picture;
    FillPictureSequences(*dice);
    root.AddComponent<game::ChangingPositionOfTheDiceWhenThrowing>();
    root.AddComponent<game::UniformMotionToAnotherPointByChangingPosition>();
    root.AddComponent<game::DiceController>()->ThrowingDice = dice;
}
}  // namespace

engine::Template MakeDiceTemplate() {
    return engine::Template("Dice", BuildDice);
}

}  // namespace content
