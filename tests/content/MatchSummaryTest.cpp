/*
 * Feeds hand-made match records to a summary and checks its counts, wins and turn figures. Only
 * finished matches may count towards wins and turns, while the number of matches takes in all of
 * them. The second test covers a batch where nothing finished, so there is nothing to average.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/simulation/MatchSummary.h"

namespace {

content::MatchRecord Finished(const std::string& winner, int turns, bool atTheFinalScreen = false) {
    content::MatchRecord record;
    // The order is the same in all these records, so YELLOW holds start position 0, RED 1 and
    // GREEN 2.
    record.order = {"YELLOW", "RED", "GREEN"};
    record.winner = winner;
    record.turns = turns;
    record.ended = true;
    record.stoppedAtTheFinalScreen = atTheFinalScreen;
    return record;
}

TEST(MatchSummaryTest, CountsFinishedMatchesAndTheirTurns) {
    content::MatchSummary summary(3);
    summary.Add(Finished("RED", 100));
    summary.Add(Finished("YELLOW", 140, true));
    // Its 999 turns would show up in the mean, the spread and the maximum if it were counted.
    content::MatchRecord unfinished = Finished("GREEN", 999);
    unfinished.ended = false;
    summary.Add(unfinished);
    summary.Add(Finished("RED", 120));

    EXPECT_EQ(summary.matches(), 4);
    EXPECT_EQ(summary.finished(), 3);
    EXPECT_EQ(summary.stoppedAtTheFinalScreen(), 1);
    EXPECT_EQ(summary.WinsOf("RED"), 2);
    EXPECT_EQ(summary.WinsOf("YELLOW"), 1);
    EXPECT_EQ(summary.WinsOf("GREEN"), 0) << "an unfinished match has no winner";
    EXPECT_EQ(summary.winsByStartPosition(), (std::vector<int>{1, 2, 0}));
    EXPECT_DOUBLE_EQ(summary.MeanTurns(), 120.0);
    // The turns 100, 140 and 120 lie 20, 20 and 0 from the mean of 120. The squares add up to 800
    // and are divided by all 3 matches, not by 2.
    EXPECT_DOUBLE_EQ(summary.SpreadOfTurns(), std::sqrt(800.0 / 3.0));
    EXPECT_EQ(summary.FewestTurns(), 100);
    EXPECT_EQ(summary.MostTurns(), 140);
}

TEST(MatchSummaryTest, ABatchWithNothingFinishedHasNoTurns) {
    content::MatchSummary summary(2);
    content::MatchRecord unfinished;
    summary.Add(unfinished);
    EXPECT_EQ(summary.matches(), 1);
    EXPECT_EQ(summary.finished(), 0);
    EXPECT_EQ(summary.MeanTurns(), 0.0);
    EXPECT_EQ(summary.SpreadOfTurns(), 0.0);
    EXPECT_EQ(summary.FewestTurns(), 0);
    EXPECT_EQ(summary.MostTurns(), 0);
    EXPECT_EQ(summary.winsByStartPosition(), (std::vector<int>{0, 0}));
}

}  // namespace
