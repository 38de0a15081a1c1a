/*
 * Checks that log work is skipped when nothing would read the result. A level counts as wanted
 * while stderr output is on and the level reaches the stderr minimum, or while a capture is
 * running. The tests switch these two readers on and off on the one shared Logger, then observe
 * the outcome through Wants, the captured entries and a part that counts its conversions to text.
 * Because that Logger outlives each test, the fixture puts the stderr settings back afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "EngineFixture.h"

using engine::Logger;
using engine::LogLevel;

namespace {

class LogLevelTest : public testing_support::EngineFixture {
  protected:
    void TearDown() override {
        Logger::Instance().SetMinimumStderrLevel(LogLevel::Info);
        Logger::Instance().SetStderrEnabled(false);
        EngineFixture::TearDown();
    }
};

TEST_F(LogLevelTest, AnEntryIsWantedOnlyWhereSomethingReadsIt) {
    Logger& log = Logger::Instance();
    log.StopCapture();
    log.SetStderrEnabled(true);
    log.SetMinimumStderrLevel(LogLevel::Error);
    EXPECT_FALSE(log.Wants(LogLevel::Info));
    EXPECT_FALSE(log.Wants(LogLevel::Warning));
    EXPECT_TRUE(log.Wants(LogLevel::Error));
    log.SetStderrEnabled(false);
    EXPECT_FALSE(log.Wants(LogLevel::Error));

    log.StartCapture();
    EXPECT_TRUE(log.Wants(LogLevel::Info)) << "a capture reads every level";
    engine::Log("kept for the capture");
    EXPECT_TRUE(Logged("kept for the capture"));
}

// A part that counts how often its text is asked for.
struct CountedPart {
    int* reads;
    operator std::string_view() const {
        ++*reads;
        return "counted";
    }
};

TEST_F(LogLevelTest, AJoinedEntryIsBuiltOnlyWhenSomethingReadsIt) {
    Logger& log = Logger::Instance();
    int reads = 0;
    log.StopCapture();
    log.SetStderrEnabled(false);
    // With both readers off, the count must stay at 0: the level check has to come before any part
    // is turned into text.
    engine::LogJoined(nullptr, "unread ", CountedPart{&reads});
    EXPECT_EQ(reads, 0);

    log.StartCapture();
    const std::string name = "Red";
    engine::LogJoined(nullptr, "Dice Rolled : ", 6, ", turn of ", name, " ", CountedPart{&reads},
                      " ", -12L);
    EXPECT_EQ(reads, 1);
    ASSERT_FALSE(log.Captured().empty());
    EXPECT_EQ(log.Captured().back().text, "Dice Rolled : 6, turn of Red counted -12");
    EXPECT_EQ(log.Captured().back().level, LogLevel::Info);
}

}  // namespace
