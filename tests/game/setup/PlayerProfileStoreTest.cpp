/*
 * These tests write player records to the settings store and read them back, one key per field,
 * made of the record name and a suffix such as _ProfileName. The first frame decides the
 * direction: without the marker key it only writes the marker, and with the marker set to 1 it
 * loads the records. Later saves come from losing focus or quitting. Pictures are stored by name,
 * so loading them needs the sprite lookup, which must know its register before anything is loaded.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/io/SettingsStore.h"
#include "game/setup/SavingPlayerParameters.h"

using engine::SettingsStore;
using engine::Sprite;
using game::PlayerParameters;

namespace {

class PlayerProfileStoreTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::GameObject* menu = engine::GameObject::Create("Profiles");
        lookup = menu->AddComponent<game::GettingSpriteByNameIfItIsInRegister>();
        lookup->StoringRegisterOfSpritesForSaving = &pictureRegister;
        lookup->Awake();  // rebuild names now that the register is set
        saver = menu->AddComponent<game::SavingPlayerParameters>();
        saver->GettingSpriteByNameIfItIsInRegister = lookup;
        // The saver gets the addresses of the fixture's own records, so a load changes ada, bot
        // and seat in place.
        saver->ProfilesToBeSaved = {&ada, &bot, &seat};
    }
    static SettingsStore& store() { return SettingsStore::Instance(); }

    // Two pictures share the name avatar_02 and differ in size, which lets a test tell which of
    // them the lookup returned.
    game::StoringRegisterOfSpritesForSaving pictureRegister{{Sprite("avatar_01", {256, 256}),
                                                             Sprite("avatar_02", {256, 256}),
                                                             Sprite("avatar_02", {128, 128})}};
    // The three records stand for a complete human, a complete bot and an empty seat. The first
    // string is the record name that begins the store keys.
    PlayerParameters ada{"Profile1", Sprite("avatar_01", {256, 256}), "Ada", false};
    PlayerParameters bot{"Bot1", Sprite("avatar_02", {256, 256}), "Bot Bolt", true};
    PlayerParameters seat{"Seat1", Sprite(), "", false};
    game::GettingSpriteByNameIfItIsInRegister* lookup = nullptr;
    game::SavingPlayerParameters* saver = nullptr;
};

TEST_F(PlayerProfileStoreTest, FirstStartWritesOnlyTheMarkerAndKeepsAuthoredValues) {
    Frame();
    EXPECT_EQ(store().GetInt("IsItTheFirstExecutingOfSavingProfiles"), 1);
    EXPECT_FALSE(store().HasKey("Profile1_ProfileName"));
    EXPECT_EQ(ada.ProfileName, "Ada");

    // The focus change is queued and takes effect in the next frame, where losing focus saves the
    // records.
    engine::World::Instance().QueueFocusChange(false);
    Frame();
    EXPECT_EQ(store().GetString("Profile1_ProfileImage"), "avatar_01");
    EXPECT_EQ(store().GetString("Profile1_ProfileName"), "Ada");
    EXPECT_EQ(store().GetInt("Bot1_IsBot"), 1);
    // A missing picture is stored as the word null and a missing name as an empty string. The bot
    // key is checked with HasKey because the point is that a false flag is written too.
    EXPECT_EQ(store().GetString("Seat1_ProfileImage"), "null");
    EXPECT_EQ(store().GetString("Seat1_ProfileName"), "");
    EXPECT_TRUE(store().HasKey("Seat1_IsBot"));
}

TEST_F(PlayerProfileStoreTest, ALaterStartReloadsEveryRecordFromTheStore) {
    // The marker and the stored values have to be in place before the first frame, which is when
    // the saver chooses to load.
    store().SetInt("IsItTheFirstExecutingOfSavingProfiles", 1);
    store().SetString("Profile1_ProfileImage", "avatar_02");
    store().SetString("Profile1_ProfileName", "Grace");
    store().SetInt("Profile1_IsBot", 2);
    Frame();
    EXPECT_EQ(ada.ProfileName, "Grace");
    EXPECT_EQ(ada.ProfileImage.nativeSize(), (engine::Vec2{128, 128}))
        << "with two pictures of one name the later one wins";
    EXPECT_FALSE(ada.IsBot) << "only a stored 1 means bot";
    // bot was authored with a picture, a name and the bot flag, so missing keys overwrite the
    // authored values instead of leaving them.
    EXPECT_TRUE(bot.IsEmpty()) << "missing keys load as an empty human record";
    EXPECT_FALSE(bot.IsBot);
}

TEST_F(PlayerProfileStoreTest, PicturesReadBackThroughTheRegister) {
    struct Case {
        const char* stored;
        const char* expected;
    };
    // The word null, an empty string, a name outside the register and a name in different case all
    // give an empty sprite, so matching is exact.
    for (Case c : {Case{"avatar_01", "avatar_01"}, Case{"null", ""}, Case{"", ""},
                   Case{"avatar_99", ""}, Case{"Avatar_01", ""}}) {
        EXPECT_EQ(saver->StringToSprite(c.stored).name(), c.expected) << c.stored;
    }
    EXPECT_EQ(game::SavingPlayerParameters::SpriteToString(Sprite()), "null");
}

TEST_F(PlayerProfileStoreTest, SaveThenLoadGivesBackEveryRecord) {
    saver->SavePlayerParameters();
    // The records are copied by value because the load writes into the originals. Then a different
    // field is changed in each one, so the name, the flag and the picture must all be restored;
    // for seat this means that the stored null clears a picture.
    PlayerParameters adaBefore = ada, botBefore = bot, seatBefore = seat;
    ada.ProfileName = "changed";
    bot.IsBot = false;
    seat.ProfileImage = Sprite("avatar_01", {256, 256});
    saver->LoadPlayerParameters();
    for (auto [loaded, before] : {std::pair{&ada, &adaBefore}, std::pair{&bot, &botBefore},
                                  std::pair{&seat, &seatBefore}}) {
        EXPECT_EQ(loaded->ProfileImage, before->ProfileImage) << loaded->recordName();
        EXPECT_EQ(loaded->ProfileName, before->ProfileName) << loaded->recordName();
        EXPECT_EQ(loaded->IsBot, before->IsBot) << loaded->recordName();
    }
}

TEST_F(PlayerProfileStoreTest, QuitSavesAndRegainingFocusDoesNot) {
    // This first frame handles regained focus and may write no profile key. Quit then saves at
    // once, with no further frame.
    engine::World::Instance().QueueFocusChange(true);
    Frame();
    EXPECT_FALSE(store().HasKey("Profile1_ProfileName"));
    engine::World::Instance().Quit();
    EXPECT_EQ(store().GetString("Profile1_ProfileName"), "Ada");
}

// Empty means that both picture and name are missing, complete means that both are there, and a
// record with just one of them is neither.
TEST_F(PlayerProfileStoreTest, EmptyAndCompleteAreTheTwoNamedStates) {
    PlayerParameters pictureOnly{"A", Sprite("avatar_01", {1, 1}), "", false};
    PlayerParameters nameOnly{"B", Sprite(), "Name", false};
    EXPECT_TRUE(ada.IsComplete());
    EXPECT_TRUE(seat.IsEmpty());
    for (const auto* neither : {&pictureOnly, &nameOnly}) {
        EXPECT_FALSE(neither->IsEmpty());
        EXPECT_FALSE(neither->IsComplete());
    }
}

}  // namespace
