/*
 * Checks how a list of seat kinds fills the seat records, and how the human and bot counts in
 * GameConfig follow from them. The tests either seat a match or count the records as they stand,
 * then compare names, pictures and counts. The records are shared state, so the fixture restores
 * the authored profiles around each test.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "content/profiles/Profiles.h"
#include "content/profiles/Seating.h"
#include "game/core/GameConfig.h"
#include "game/localisation/DeviceLanguageSource.h"

namespace {

using content::SeatKind;
using game::GameConfig;

class SeatingTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The count test depends on this: it seats nobody itself and expects the authored one
        // human and one bot.
        content::RestoreAuthoredProfiles();
    }
    void TearDown() override {
        content::RestoreAuthoredProfiles();
        GameFixture::TearDown();
    }
    // Counts from 0 while record names count from 1, so index 1 is "Seat2".
    static const game::PlayerParameters& Seat(int index) { return *content::SeatRecords()[index]; }
};

TEST_F(SeatingTest, SeatsTakeNumberedHumansAndTheBotProfilesInTurn) {
    content::SeatTheMatch({SeatKind::Human, SeatKind::Bot, SeatKind::Human});

    EXPECT_EQ(Seat(0).ProfileName, "Player 1");
    EXPECT_EQ(Seat(0).ProfileImage, content::AvatarChoices()[0]);
    EXPECT_FALSE(Seat(0).IsBot);
    EXPECT_EQ(Seat(1).ProfileName, content::BotProfiles()[0]->ProfileName);
    EXPECT_EQ(Seat(1).ProfileImage, content::BotProfiles()[0]->ProfileImage);
    EXPECT_TRUE(Seat(1).IsBot);
    // Humans are numbered among themselves: the bot in between takes no number, so the third seat
    // is "Player 2".
    EXPECT_EQ(Seat(2).ProfileName, "Player 2");
    EXPECT_NE(Seat(2).ProfileImage, Seat(0).ProfileImage);
    EXPECT_TRUE(Seat(3).IsEmpty());
    // Counts humans only, 2 of the 3 seats taken; the bot is counted separately.
    EXPECT_EQ(GameConfig::NumberOfPlayers, 2);
    EXPECT_EQ(GameConfig::NumberOfBots, 1);
    EXPECT_EQ(Seat(1).recordName(), "Seat2") << "the records themselves stay in place";
}

TEST_F(SeatingTest, SeatedBotsAreNamedInTheCurrentLanguage) {
    game::DeviceLanguageSource::SetOverride(game::DeviceLanguage::German);
    content::SeatTheMatch({SeatKind::Bot, SeatKind::Bot, SeatKind::Human});

    EXPECT_EQ(Seat(0).ProfileName, "Bot Bolzen");
    EXPECT_EQ(Seat(1).ProfileName, "Glückswürfel");
    EXPECT_EQ(Seat(2).ProfileName, "Spieler 1") << "a numbered person, as on a first run";
    EXPECT_EQ(content::BotProfiles()[0]->ProfileName, "Bot Bolt")
        << "the profile itself keeps its key";
}

TEST_F(SeatingTest, TheCountsCanBeTakenFromTheSeatsAsTheyStand) {
    content::CountSeatedPlayers();
    EXPECT_EQ(GameConfig::NumberOfPlayers, 1) << "a first run seats one human";
    EXPECT_EQ(GameConfig::NumberOfBots, 1) << "and one bot";
}

}  // namespace
