/*
 * Checks how bot names are put into the current language, first for the seats and then for the
 * stored bot profiles, and when the selection panel is reopened afterwards. Each test loads a
 * language and then activates a component holding pointers to the fixture's records, so the
 * results are read straight from those records. The reopening comes later than the renaming, so
 * tests let time pass before they count it.
 */
#include <gtest/gtest.h>

#include <string>

#include "../localisation/LanguageFolderFixture.h"
#include "SetupPictures.h"
#include "game/setup/TranslatingNames.h"
#include "game/ui/EnableDisableEvents.h"

using engine::GameObject;
using engine::Sprite;
using game::DeviceLanguage;
using game::PlayerParameters;
using setup_test::Picture;

namespace {

// Bot names in two languages, a selection panel that counts its reopenings, and the translation
// set up as the menu has it: seats by their current names, bot profiles by their pictures.
class TranslatingNamesTest : public localisation_test::LanguageFolderFixture {
  protected:
    void SetUp() override {
        LanguageFolderFixture::SetUp();
        WriteLanguage("English", {{"Bolt", "Bolt"}, {"Dice", "Dice"}});
        WriteLanguage("French", {{"Bolt", "Boulon"}, {"Dice", "Dé"}});
        WriteLanguage("German", {{"Bolt", "Bolzen"}, {"Dice", "Würfel"}});
        panel = GameObject::Create("PlayerSelectionPanel", canvas);
        panel->AddComponent<game::EnableDisableEvents>()->OnEnabled.AddListener(
            [this] { ++reopenings; });
        // Anything counted while the panel was being built is dropped, so the tests see only
        // reopenings caused by the translation.
        reopenings = 0;
    }

    // Every call builds a new component over the same records, so a second call starts from the
    // names the first one left. The object stays inactive until its lists are filled, because
    // activation sets it working; one frame is then enough for the names to change.
    void Translate() {
        GameObject* object = MakeInactive("Translating");
        translating = object->AddComponent<game::TranslatingNames>();
        translating->ProfilesWhichShouldBeTranslatedFromCurrentNames = {&seatBot, &seatHuman,
                                                                        &seatBotWithoutKey};
        translating->ProfilesWhichShouldBeTranslatedFromSpecificNamesWhichDependOnProfileImage = {
            &botWithoutPicture, &bolt, &dice};
        translating->PossibleProfileImages = {Picture("robot_1"), Picture("robot_2")};
        translating->NamesForAppropriateProfileImages = {"Bolt", "Dice"};
        object->SetActive(true);
        Frame();
    }

    // The stored name is no key in any of the languages, so only the picture can lead to Boulon or
    // Bolzen.
    PlayerParameters bolt{"Bot1", Picture("robot_1"), "stored name", true};
    PlayerParameters dice{"Bot2", Picture("robot_2"), "Dice", true};
    PlayerParameters botWithoutPicture{"Bot3", Sprite(), "Dice", true};
    PlayerParameters seatBot{"Seat1", Picture("robot_1"), "Bolt", true};
    PlayerParameters seatHuman{"Seat2", Picture("fox"), "Bolt", false};
    PlayerParameters seatBotWithoutKey{"Seat3", Picture("fox"), "Dice", true};
    GameObject* panel = nullptr;
    game::TranslatingNames* translating = nullptr;
    int reopenings = 0;
};

TEST_F(TranslatingNamesTest, BotsWithAPictureGetTheirNamesInTheCurrentLanguage) {
    Load(DeviceLanguage::French);
    Translate();
    EXPECT_EQ(seatBot.ProfileName, "Boulon");
    EXPECT_EQ(bolt.ProfileName, "Boulon") << "the key follows from the picture";
    EXPECT_EQ(dice.ProfileName, "Dé");
    EXPECT_EQ(seatHuman.ProfileName, "Bolt") << "humans keep their names";
    EXPECT_EQ(botWithoutPicture.ProfileName, "Dice");
    EXPECT_EQ(reopenings, 0);
    RunSeconds(0.15);
    EXPECT_EQ(reopenings, 1) << "the selection panel is reopened to show the names";
}

TEST_F(TranslatingNamesTest, AfterALanguageChangeSeatedBotsFollowByTheirPictures) {
    Load(DeviceLanguage::French);
    Translate();
    translating->gameObject().SetActive(false);
    Load(DeviceLanguage::German);
    Translate();
    EXPECT_EQ(bolt.ProfileName, "Bolzen");
    EXPECT_EQ(seatBot.ProfileName, "Bolzen") << "a translated name is no key, the picture is";
    // After French the name is Dé, which is no key in the German file, and fox is not among the
    // possible pictures, so the French name stays.
    EXPECT_EQ(seatBotWithoutKey.ProfileName, "Dé") << "without a picture key, by its name";
    EXPECT_EQ(seatHuman.ProfileName, "Bolt");
}

TEST_F(TranslatingNamesTest, APictureWithoutANameKeyStopsTheTranslationWithALoggedMessage) {
    Load(DeviceLanguage::French);
    dice.ProfileImage = Picture("robot_9");
    // The lists hold addresses, so the swap changes which record is met first: bolt now carries
    // Bot2 with robot_9, and dice carries Bot1 with robot_1.
    std::swap(bolt, dice);  // the unknown picture first
    Translate();
    RunSeconds(0.15);
    EXPECT_EQ(seatBot.ProfileName, "Boulon") << "names translated before the failure stay";
    EXPECT_EQ(bolt.ProfileName, "Dice");
    EXPECT_EQ(dice.ProfileName, "stored name") << "later records are not translated";
    EXPECT_TRUE(Logged("No name key for the picture 'robot_9' of the bot profile 'Bot2'"));
    EXPECT_EQ(reopenings, 0);
}

TEST_F(TranslatingNamesTest, ListsOfDifferentLengthsAreAnError) {
    Load(DeviceLanguage::French);
    GameObject* object = MakeInactive("Translating");
    auto* broken = object->AddComponent<game::TranslatingNames>();
    broken->ProfilesWhichShouldBeTranslatedFromCurrentNames = {&seatBot};
    // One picture against no names: the lengths 1 and 0 differ. The seat list is not translated
    // either, since seatBot keeps Bolt although French has Boulon.
    broken->PossibleProfileImages = {Picture("robot_1")};
    object->SetActive(true);
    RunSeconds(0.15);
    EXPECT_TRUE(
        Logged("Size of the lists with possible profile images and appropriate names "
               "must be equal",
               engine::LogLevel::Error));
    EXPECT_EQ(seatBot.ProfileName, "Bolt");
    EXPECT_EQ(reopenings, 0);
}

}  // namespace
