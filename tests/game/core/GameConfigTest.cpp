/*
 * Pins the start values of the static game settings, the unbounded sum of players and bots, and
 * the exact text logged for them. The settings are shared by the whole program, so a test that
 * changes them relies on their being reset before the next.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/core/GameConfig.h"

using game::GameConfig;

namespace {

class GameConfigTest : public testing_support::GameFixture {};

TEST_F(GameConfigTest, StartValuesGiveFourSeats) {
    EXPECT_EQ(GameConfig::NumberOfPlayers, 3);
    EXPECT_EQ(GameConfig::NumberOfBots, 1);
    EXPECT_EQ(GameConfig::TotalPlayingPlayers(), 4);
    EXPECT_EQ(GameConfig::GameScene, "Game");
    EXPECT_EQ(GameConfig::MenuScene, "Menu");
    EXPECT_EQ(GameConfig::currentGameMode, game::GameModes::SINGLE_OFFLINE);
}

TEST_F(GameConfigTest, TotalIsNotClamped) {
    // 4 + 3 gives 7, beyond the four seats of the start values, and 0 + 0 gives 0: the sum has
    // neither an upper nor a lower limit.
    GameConfig::NumberOfPlayers = 4;
    GameConfig::NumberOfBots = 3;
    EXPECT_EQ(GameConfig::TotalPlayingPlayers(), 7);
    GameConfig::NumberOfPlayers = 0;
    GameConfig::NumberOfBots = 0;
    EXPECT_EQ(GameConfig::TotalPlayingPlayers(), 0);
}

TEST_F(GameConfigTest, DisplayGameParametersLogsOneEntryBetweenTwoRules) {
    GameConfig::DisplayGameParameters();
    const auto& entries = LogEntries();
    ASSERT_EQ(entries.size(), 3u);
    std::string rule(68, '=');
    EXPECT_EQ(entries[0].text, rule);
    EXPECT_EQ(entries[1].text, "Number Of Players: 3\nMode: SINGLE_OFFLINE\nBots: 1");
    EXPECT_EQ(entries[2].text, rule);
}

}  // namespace
