/*
 * Checks the die as authored, with its own pictures instead of the test ones: that the pictures
 * have a size, that the face sequences fit the flight, and that real throws end on the announced
 * face. These tests guard the template's data, so they leave UsePictures alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "DiceFixture.h"
#include "engine/canvas/Image.h"
#include "engine/core/Time.h"
#include "game/dice/DiceController.h"
#include "game/dice/HidingTheDice.h"
#include "game/dice/NewDice.h"

namespace dice_tests {
namespace {

using DiceTemplateTest = DiceFixture;

TEST_F(DiceTemplateTest, EveryPictureOfTheDieIsDrawn) {
    EXPECT_EQ(diceObject->name(), "Dice(Clone)");
    ASSERT_FALSE(dice->SpritesForEveryThrowing.empty());
    // A copy, because the face sequences are appended to it and the die's own list must stay as
    // authored.
    std::vector<engine::Sprite> all = dice->SpritesForEveryThrowing;
    for (const auto& sequence : dice->SpritesForSpecificNumbers) {
        all.insert(all.end(), sequence.begin(), sequence.end());
    }
    for (const engine::Sprite& picture : all) {
        EXPECT_GT(picture.nativeSize().x, 0.0f) << "no picture '" << picture.name() << "'";
    }
}

TEST_F(DiceTemplateTest, FaceSequenceOfEveryValueEndsOnThatFaceAndLastsAsLongAsTheFlight) {
    // Fatal, since the loop indexes the list with face - 1 up to 5.
    ASSERT_EQ(dice->SpritesForSpecificNumbers.size(), 6u);
    for (size_t face = 1; face <= 6; ++face) {
        const auto& sequence = dice->SpritesForSpecificNumbers[face - 1];
        ASSERT_FALSE(sequence.empty()) << face;
        EXPECT_EQ(sequence.back().name(), "dice_" + std::to_string(face));
        // The flight is timed by the first face's sequence and ends as the face shows.
        EXPECT_EQ(sequence.size(), dice->SpritesForGetting1.size()) << face;
    }
    // With at least one picture per sequence, this keeps the flight from being shorter than one
    // fixed step.
    EXPECT_GE(dice->SpeedOfChangingSprites, engine::Time::fixedDeltaTime());
}

TEST_F(DiceTemplateTest, ThrowOfTheAuthoredDieEndsShowingTheAnnouncedFace) {
    auto* picture = diceObject->GetChild(0)->GetComponent<engine::Image>();
    EXPECT_EQ(dice->Dice.get(), picture) << "the first face object shows the throws";
    EXPECT_NE(diceObject->GetChild(0)->GetComponent<game::HidingTheDice>(), nullptr);
    // Several throws in a row also show that one throw's last picture does not linger into the
    // next result.
    for (int i = 0; i < 3; ++i) {
        controller->Emulate(false);
        ASSERT_TRUE(RunUntilAnnounced(listener->heard.size() + 1));
        EXPECT_EQ(ShownPicture(), "dice_" + std::to_string(listener->heard.back().value));
    }
}

}  // namespace
}  // namespace dice_tests
